#pragma once

#include <cstdint>
#include <string>

// ID3v2.3 tags to put in front of an MP3's frames, for import tests.
namespace TestSongs {

// A tag with a UTF-16 title and artist and a front-cover picture frame of `picture` bytes (any bytes).
inline std::string Id3(const std::u16string& title, const std::u16string& artist,
                       const std::string& picture) {
    auto frame = [](const char* id, const std::string& body) {
        const uint32_t n = static_cast<uint32_t>(body.size());
        return std::string(id, 4) +
               std::string{static_cast<char>(n >> 24),
                           static_cast<char>(n >> 16),
                           static_cast<char>(n >> 8),
                           static_cast<char>(n),
                           '\0',
                           '\0'} +
               body;
    };
    auto utf16 = [](const std::u16string& text) {
        std::string out = "\x01\xff\xfe";
        for (char16_t c : text)
            out += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        return out + std::string(2, '\0');
    };
    const std::string frames = frame("TIT2", utf16(title)) + frame("TPE1", utf16(artist)) +
                               frame("APIC", std::string("\0image/png\0\x03\0", 13) + picture);
    const uint32_t size = static_cast<uint32_t>(frames.size());
    return std::string("ID3\x03\0\0", 6) +
           std::string{static_cast<char>((size >> 21) & 0x7F), static_cast<char>((size >> 14) & 0x7F),
                       static_cast<char>((size >> 7) & 0x7F), static_cast<char>(size & 0x7F)} +
           frames;
}

}  // namespace TestSongs
