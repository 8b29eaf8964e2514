/*
 * Makes the test audio in memory: a 44-byte RIFF header followed by one 16-bit sine sample per
 * frame.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace H5AudioTest {

// A mono 16-bit PCM WAV file of a 440 Hz tone, as bytes.
inline std::string WavBytes(double seconds, int rate = 8000) {
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes. Half a second at 8000 Hz is 4000 frames, so 8036
    // goes here and the string ends up 8044 bytes long.
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(
            static_cast<int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate))));
    return out;
}

}  // namespace H5AudioTest
