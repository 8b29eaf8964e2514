/*
 * Encodes two separate float channels as one stereo MP3 through libsndfile, interleaving them
 * block by block. Everything goes to a ".part" file beside the target, which takes the final name
 * only after the encoder has closed without error. A failed write, close or rename deletes that
 * temporary file and throws.
 */
#include "Mp3Writer.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace SongSynth {

void Mp3Writer::Write(const std::string& path, const std::vector<float>& left,
                      const std::vector<float>& right, int sampleRate, double quality) {
    const std::string temp = path + ".part";
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (!file) {
        throw std::runtime_error(path + ": cannot open for MP3 encoding: " + sf_strerror(nullptr));
    }
    // Both encoder settings are made before the first frame is written, so they hold for the whole
    // song.
    int mode = SF_BITRATE_MODE_VARIABLE;
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &quality, sizeof quality);

    const size_t frames = std::min(left.size(), right.size());
    constexpr size_t kChunk = 1 << 15;
    std::vector<float> interleaved(kChunk * 2);
    for (size_t pos = 0; pos < frames; pos += kChunk) {
        // The last block may be short: 70000 frames go out as 32768, 32768 and 4464.
        const size_t n = std::min(kChunk, frames - pos);
        for (size_t i = 0; i < n; ++i) {
            interleaved[2 * i] = left[pos + i];
            interleaved[2 * i + 1] = right[pos + i];
        }
        // sf_writef_float counts frames, not single samples, so a complete write returns n and not
        // 2 * n.
        if (sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(n)) !=
            static_cast<sf_count_t>(n)) {
            // The message is copied first, because the handle is gone after sf_close.
            const std::string error = sf_strerror(file);
            sf_close(file);
            std::remove(temp.c_str());
            throw std::runtime_error(path + ": MP3 encoding failed: " + error);
        }
    }
    // Closing flushes what the encoder still holds, so an error can first show up here.
    if (sf_close(file) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": MP3 encoding failed on close");
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": cannot move the encoded song into place: " + ec.message());
    }
}

}  // namespace SongSynth
