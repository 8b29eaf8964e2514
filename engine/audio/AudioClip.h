#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class AudioStreamReader;

// Audio to play, of two kinds. Short sounds are decoded whole: 16-bit PCM, channels interleaved, which
// is what the sound output plays; sample() reads it as float, full scale at +-1. Anything longer than
// kStreamAboveSeconds (a song) is streamed: the clip keeps the encoded file (a few MB where the decoded
// song would take 30) and each voice decodes it in chunks as it plays (OpenStream).
// MP3, WAV and OGG (Vorbis/Opus) are read; the format is recognised from the content, not the name.
// Clips are created and destroyed on the main thread (a playing source stops when its clip goes).
class AudioClip : public Asset {
public:
    // interleaved.size() must be a multiple of channels; channels >= 1, sampleRate >= 1. Floats are
    // clamped to +-1 and rounded to 16 bits.
    AudioClip(std::string name, const std::vector<float>& interleaved, int channels, int sampleRate);
    AudioClip(std::string name, std::vector<int16_t> interleaved, int channels, int sampleRate);
    // A streamed clip over an encoded file, as AudioStreamReader::Open read its format and length.
    AudioClip(std::string name, std::shared_ptr<const std::vector<uint8_t>> encoded, int channels,
              int sampleRate, int64_t frames);
    ~AudioClip() override;

    // Longer decodes are streamed.
    static constexpr double kStreamAboveSeconds = 10.0;

    // Null when the bytes are not a readable audio file: the reason goes to *error when given, else to
    // one error line naming the clip.
    static std::unique_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, const std::string& nameHint,
                                             std::string* error = nullptr);
    static std::unique_ptr<AudioClip> LoadFromFile(const std::string& path);

    using DecodeCallback = std::function<void(std::unique_ptr<AudioClip>)>;
    // Decodes on a background thread; callback runs on the main thread in a later frame's delivery
    // phase, with null (after the error line) on failure. Jobs are decoded one at a time in call order.
    static void DecodeAsync(std::vector<uint8_t> bytes, std::string nameHint, DecodeCallback callback);

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    bool streamed() const { return m_encoded != nullptr; }
    // A decoder of a streamed clip, at frame 0; null for a decoded one (or bytes that stopped reading).
    std::unique_ptr<AudioStreamReader> OpenStream() const;
    // Sample frames per channel.
    int samples() const {
        return m_encoded ? static_cast<int>(m_frames)
                         : static_cast<int>(m_pcm.size() / static_cast<size_t>(m_channels));
    }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(m_sampleRate); }
    // Interleaved frames: frame i, channel c is pcm()[i * channels() + c], full scale at +-32767.
    // Empty for a streamed clip.
    const std::vector<int16_t>& pcm() const { return m_pcm; }
    // Frame i, channel c as a float, full scale at +-1 (decoded clips only).
    float sample(int frame, int channel) const {
        return static_cast<float>(m_pcm[static_cast<size_t>(frame) * m_channels + channel]) *
               (1.0f / 32767.0f);
    }
    static int16_t ToPcm16(float s);

private:
    std::vector<int16_t> m_pcm;
    std::shared_ptr<const std::vector<uint8_t>> m_encoded;
    int64_t m_frames = 0;  // streamed clips
    int m_channels;
    int m_sampleRate;
};

}  // namespace Engine
