/*
 * Declares a stream reader that decodes an in-memory sound with libsndfile, created through Open
 * because the constructor is private.
 */
#pragma once

#include "engine/audio/AudioStreamReader.h"
#include "engine/audio/ByteCursor.h"

struct sf_private_tag;

namespace Engine {

// WAV, OGG and the other formats libsndfile reads, from memory.
class SndfileStreamReader : public AudioStreamReader {
public:
    static std::unique_ptr<SndfileStreamReader> Open(Bytes bytes, std::string* error);
    ~SndfileStreamReader() override;

    int Read(int16_t* out, int count) override;
    bool Seek(int64_t frame) override;

private:
    explicit SndfileStreamReader(Bytes bytes) : m_bytes(std::move(bytes)) {}
    Bytes m_bytes;
    // The open file reads through this member's address, so it must stay put until closing.
    ByteCursor m_cursor;
    sf_private_tag* m_file = nullptr;
    std::vector<float> m_floats;
};

}  // namespace Engine
