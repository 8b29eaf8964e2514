#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An encoded audio file read a few frames at a time as 16-bit interleaved PCM, full scale +-32767.
// MP3, WAV and OGG (Vorbis/Opus) are read; the format is recognised from the content. One reader is
// used by one thread at a time; the bytes are shared and never written.
class AudioStreamReader {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

    virtual ~AudioStreamReader() = default;

    // Null when the bytes are not a readable audio file, with the reason in *error.
    static std::unique_ptr<AudioStreamReader> Open(Bytes bytes, std::string* error);

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    // Frames per channel the stream decodes to (counted from the file, not taken from its header).
    int64_t frames() const { return m_frames; }
    // Set at open when the file stops short of what its header announces (a cut download): what
    // decodes still plays.
    const std::string& warning() const { return m_warning; }

    // Decodes up to `count` frames from the read position into out (count * channels() samples) and
    // moves on; returns the frames written. Fewer than asked only at the end of the stream, or where the
    // data stops decoding: error() then says why and the stream ends there.
    virtual int Read(int16_t* out, int count) = 0;
    // Moves the read position to `frame` (clamped into the stream); false, with error(), when the
    // decoder cannot.
    virtual bool Seek(int64_t frame) = 0;
    int64_t position() const { return m_position; }
    const std::string& error() const { return m_error; }

protected:
    int m_channels = 0;
    int m_sampleRate = 0;
    int64_t m_frames = 0;
    int64_t m_position = 0;
    std::string m_error;
    std::string m_warning;
};

}  // namespace Engine
