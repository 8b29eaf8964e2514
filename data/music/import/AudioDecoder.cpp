/*
 * Turns an audio file into interleaved float samples through libsndfile, refusing files that are
 * unreadable, too short or too long. Probe does the cheap checks on file size and header; Decode
 * runs it first, then opens the file again and reads it in chunks. The header's length serves only
 * to refuse early and to size the buffer, while the frames actually read decide the result. The
 * caller's Audio is replaced only when the checks have passed.
 */
#include "data/music/import/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace TempoDrive {

namespace {

struct SndCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

std::string Seconds(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", s);
    return buffer;
}

}  // namespace

// With no channels frames() is 0, so the infinite scale is never applied. Averaging instead of
// summing keeps the result within the range of the inputs: 0.5 and -0.1 give 0.2.
std::vector<float> AudioDecoder::Audio::Mono() const {
    const size_t n = frames();
    std::vector<float> mono(n);
    const float scale = 1.0f / static_cast<float>(channels);
    for (size_t i = 0; i < n; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += interleaved[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        mono[i] = sum * scale;
    }
    return mono;
}

bool AudioDecoder::Probe(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "不是文件或无法读取";
        return false;
    }
    if (std::filesystem::file_size(path, ec) == 0) {
        error = "文件为空";
        return false;
    }
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        error = "不是可识别的音频文件";
        return false;
    }
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1) {
        error = "音频格式无效";
        return false;
    }
    if (info.samplerate < kMinSampleRate) {
        error = "采样率过低(" + std::to_string(info.samplerate) + " Hz,至少需要 " +
                std::to_string(kMinSampleRate) + " Hz)";
        return false;
    }
    // The header's length is only a hint (some files lie): the decoded frames decide, and reading stops
    // just past the limit so a huge file costs no more memory than the longest song allowed.
    const double claimed = static_cast<double>(info.frames) / info.samplerate;
    // A claim the file is too small to hold (less than 1 kB a second) is a lie; decoding decides.
    const auto bytes = static_cast<double>(std::filesystem::file_size(path, ec));
    // A header claiming 20 minutes (1200 s) exceeds the 900 s threshold and is refused here if the
    // file has at least 1,200,000 bytes; a smaller file goes on to be decoded. Claims from 600 s
    // up to 900 s also pass and are left to Decode.
    if (info.frames > 0 && claimed > kMaxSeconds * 1.5 && bytes >= claimed * 1000.0) {
        error = "太长(" + Seconds(claimed / 60.0) + " 分钟,最长 " + Seconds(kMaxSeconds / 60.0) + " 分钟)";
        return false;
    }
    return true;
}

bool AudioDecoder::Decode(const std::string& path, Audio& out, std::string& error) {
    if (!Probe(path, error))
        return false;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        error = "不是可识别的音频文件";
        return false;
    }
    const sf_count_t limit = static_cast<sf_count_t>(kMaxSeconds * info.samplerate) + 1;
    Audio audio;
    // Surround files keep their front pair: the game plays stereo.
    audio.channels = std::min(info.channels, 2);
    audio.sampleRate = info.samplerate;
    // Capping at the limit keeps a false header from reserving a huge buffer.
    if (info.frames > 0)
        audio.interleaved.reserve(static_cast<size_t>(std::min(info.frames, limit)) *
                                  static_cast<size_t>(audio.channels));
    constexpr sf_count_t kChunk = 65536;
    std::vector<float> chunk(static_cast<size_t>(kChunk * info.channels));
    sf_count_t total = 0;
    for (;;) {
        const sf_count_t got = sf_readf_float(file.get(), chunk.data(), kChunk);
        if (got <= 0)
            break;
        for (sf_count_t f = 0; f < got; ++f)
            for (int c = 0; c < audio.channels; ++c)
                audio.interleaved.push_back(chunk[static_cast<size_t>(f * info.channels + c)]);
        total += got;
        // Checked after a whole chunk is stored, so the buffer can run past the limit by at most
        // one chunk of 65536 frames.
        if (total > limit) {
            error = "太长(超过 " + Seconds(kMaxSeconds / 60.0) + " 分钟)";
            return false;
        }
    }
    if (total == 0) {
        error = "没有可解码的音频数据";
        return false;
    }
    // A float file can hold NaN or infinity, and a single one would spoil the sums it enters, such
    // as those in Mono; it is replaced by silence.
    for (float& s : audio.interleaved)
        if (!std::isfinite(s))
            s = 0.0f;
    if (audio.seconds() < kMinSeconds) {
        error = "太短(" + Seconds(audio.seconds()) + " 秒,至少 " + Seconds(kMinSeconds) + " 秒)";
        return false;
    }
    out = std::move(audio);
    return true;
}

}  // namespace TempoDrive
