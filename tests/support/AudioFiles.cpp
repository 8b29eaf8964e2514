/*
 * Makes test audio in two steps: Render samples a function of time into interleaved floats, and
 * Encode has libsndfile turn such samples into the bytes of an audio file. Encode goes through a
 * temporary file, which it reads back and then removes.
 */
#include "tests/support/AudioFiles.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace TestSupport {

std::vector<float> AudioFiles::Render(double seconds, int rate, int channels,
                                      const std::function<float(double t)>& signal) {
    // The cast drops a partial frame: 0.01 s at 22050 Hz is 220.5 and gives 220 frames.
    const auto frames = static_cast<size_t>(seconds * rate);
    std::vector<float> out(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i) {
        const float v = signal(static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = v;
    }
    return out;
}

std::vector<uint8_t> AudioFiles::Encode(int sfFormat, int channels, int rate,
                                        const std::vector<float>& frames) {
    // The process id keeps names apart between parallel test processes, the atomic counter between
    // calls within one.
    static std::atomic<int> counter{0};
    const auto path = std::filesystem::temp_directory_path() /
                      ("tempodrive-encode-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = sfFormat;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (!file)
        return {};
    // sf_writef_float counts frames, not samples: 8 floats in 2 channels are 4 frames.
    const auto count = static_cast<sf_count_t>(frames.size() / static_cast<size_t>(channels));
    EXPECT_EQ(sf_writef_float(file, frames.data(), count), count);
    // Closing completes the header and flushes the data, so it must come before the read.
    sf_close(file);
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace TestSupport
