/*
 * Writes a small stereo WAV with libsndfile, loads it back through MonoSignal::Load and checks the
 * mono mix and the full-scale count.
 */
#include "MonoSignal.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(MonoSignalTest, LoadAveragesTheChannelsAndCountsFullScaleSamplesOfEither) {
    // The process id keeps test processes running at once from overwriting each other's file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("syncmeter-mono-" + std::to_string(getpid()) + ".wav"))
            .string();
    // Stereo, 16-bit: one frame clipped on the left, one on both sides, one just under full scale.
    const std::vector<int16_t> frames = {32767, 0, -32768, -32768, 32766, 32766, 1000, 3000};
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    sf_writef_short(file, frames.data(), 4);
    // Closing completes the WAV on disk, so it has to come before Load opens the path.
    sf_close(file);

    SyncMeter::MonoSignal signal;
    std::string error;
    ASSERT_TRUE(SyncMeter::MonoSignal::Load(path, signal, &error)) << error;
    std::filesystem::remove(path);
    // Counts channel samples, not frames: 32767 on the left of the first frame plus both -32768 in
    // the second make 3, while 32766 stays out.
    EXPECT_EQ(signal.fullScale, 3);
    ASSERT_EQ(signal.samples.size(), 4u);
    // The last frame averages to (1000 + 3000) / 2 = 2000.
    EXPECT_NEAR(signal.samples[3], 2000.0f / 32768.0f, 1e-6f);
}

}  // namespace
