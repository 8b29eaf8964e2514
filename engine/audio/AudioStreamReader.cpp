/*
 * Chooses a decoder from the content: bytes that look like MP3 go to libmpg123 first, and
 * libsndfile takes what remains.
 */
#include "engine/audio/AudioStreamReader.h"

#include "engine/audio/Mp3StreamReader.h"
#include "engine/audio/SndfileStreamReader.h"

namespace Engine {

std::unique_ptr<AudioStreamReader> AudioStreamReader::Open(Bytes bytes, std::string* error) {
    if (!bytes || bytes->empty()) {
        if (error)
            *error = "no data";
        return nullptr;
    }
    std::string why;
    if (Mp3StreamReader::LooksLikeMp3(*bytes)) {
        if (auto r = Mp3StreamReader::Open(bytes, &why))
            return r;
    }
    // Anything else, and MP3 look-alikes libmpg123 refused, go to libsndfile.
    if (auto r = SndfileStreamReader::Open(bytes, error))
        return r;
    // Both decoders refused: the bytes started like MP3, so libmpg123's reason replaces
    // libsndfile's.
    if (error && !why.empty())
        *error = why;
    return nullptr;
}

}  // namespace Engine
