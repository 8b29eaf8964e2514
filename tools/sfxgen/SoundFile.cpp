/*
 * Stores rendered audio as WAV or MP3 through libsndfile and measures files by decoding them.
 * Write interleaves the two channels, writes a temporary file and renames it once it is complete;
 * it reports failure by exception. Probe reports failure in its result instead, so a caller can go
 * on to the next file.
 */
#include "SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace SfxGen {

void SoundFile::Write(const std::string& path, const StereoBuffer& audio, int sampleRate) {
    const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
    std::error_code ec;
    // The error code is not examined here: if the folder can't be made, opening the file fails and
    // reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string temp = path + ".part";
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    // The format comes from the target path, because the temporary name ends in ".part".
    info.format = mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (!file) {
        throw std::runtime_error(path + ": cannot be opened for writing: " + sf_strerror(nullptr));
    }
    if (mp3) {
        int mode = SF_BITRATE_MODE_VARIABLE;
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        double level = 0.2;  // 0 is the best quality
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
    // If the channels differ in length, the extra samples of the longer one are left out.
    const size_t frames = std::min(audio.left.size(), audio.right.size());
    std::vector<float> interleaved(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        interleaved[2 * i] = audio.left[i];
        interleaved[2 * i + 1] = audio.right[i];
    }
    const sf_count_t written = sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(frames));
    // The message must be fetched before sf_close, which ends the handle's life.
    const std::string error = sf_strerror(file);
    const int closed = sf_close(file);
    // Closing can fail even after a full write, so both results are tested before the file gets
    // its real name.
    if (written != static_cast<sf_count_t>(frames) || closed != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": writing failed: " + error);
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": cannot be moved into place: " + ec.message());
    }
}

SoundProbe SoundFile::Probe(const std::string& path) {
    SoundProbe probe;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        probe.error = sf_strerror(nullptr);
        return probe;
    }
    probe.sampleRate = info.samplerate;
    probe.channels = info.channels;
    if (info.channels < 1) {
        sf_close(file);
        probe.error = "no channels";
        return probe;
    }
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    sf_count_t got = 0;
    // Frames are counted as they decode rather than taken from the header, and reading in blocks
    // of 4096 frames keeps memory use independent of the file's length.
    while ((got = sf_readf_float(file, block.data(), 4096)) > 0) {
        probe.frames += got;
        for (sf_count_t i = 0; i < got * info.channels; ++i) {
            probe.peak = std::max(probe.peak, static_cast<double>(std::abs(block[static_cast<size_t>(i)])));
        }
    }
    // A read returns 0 at the end of the file and on an error alike, so the handle is asked which
    // it was before it is closed. Frames and peak measured up to an error stay in the result.
    const int error = sf_error(file);
    if (error != SF_ERR_NO_ERROR) {
        probe.error = sf_error_number(error);
    }
    sf_close(file);
    probe.ok = probe.error.empty();
    return probe;
}

}  // namespace SfxGen
