#pragma once

#include "engine/audio/AudioStreamReader.h"
#include "engine/audio/ByteCursor.h"

struct mpg123_handle_struct;

namespace Engine {

// MP3 through libmpg123 straight to 16 bits, gapless. Opening scans the frame headers (no decoding) for
// the exact length, so seeks are sample exact and a truncated file is known at once.
class Mp3StreamReader : public AudioStreamReader {
public:
    // Null, with *error, when the bytes hold no MPEG audio.
    static std::unique_ptr<Mp3StreamReader> Open(Bytes bytes, std::string* error);
    ~Mp3StreamReader() override;

    int Read(int16_t* out, int count) override;
    bool Seek(int64_t frame) override;

    // Whether the bytes start like an MPEG audio file (an ID3 tag or a frame sync).
    static bool LooksLikeMp3(const std::vector<uint8_t>& bytes);

private:
    explicit Mp3StreamReader(Bytes bytes);

    Bytes m_bytes;
    ByteCursor m_cursor;
    mpg123_handle_struct* m_handle = nullptr;
    bool m_failed = false;
};

}  // namespace Engine
