#include "race/timeline/MusicClockSync.h"

#include <gtest/gtest.h>

namespace TempoDrive {
namespace {

TEST(MusicClockSyncTest, CorrectionsSlewSmallErrorsAndResyncLargeOnes) {
    struct Case {
        const char* what;
        double error, frame, correction;
    };
    const Case cases[] = {
        {"within the slew: all of it", 0.0002, 1.0 / 60, 0.0002},
        {"ahead: bounded to 2 % of the frame", 0.010, 0.020, 0.0004},
        {"behind: bounded the same way", -0.010, 0.020, -0.0004},
        {"past 30 ms: the whole error at once", 0.5, 1.0 / 60, 0.5},
        {"past 30 ms backwards: the whole error", -0.045, 1.0 / 60, -0.045},
        {"no frame time yet: nothing below the threshold", 0.010, 0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MusicClockSync::Correction(c.error, c.frame), c.correction, 1e-12) << c.what;
}

TEST(MusicClockSyncTest, TheEstimateIsTheBestRecentLowerBound) {
    // The output mixes every 20 ms: each reading shows the song as of the last mix, read up to 15 ms later.
    // At pitch 1.5 the song moves 1.5 s per second.
    MusicClockSync sync;
    const double pitch = 1.5;
    auto songAt = [&](double wall) { return 10.0 + (wall - 100.0) * pitch; };
    const double lateness[] = {0.015, 0.004, 0.011, 0.0005, 0.009, 0.013};
    double wall = 100.0;
    for (double late : lateness) {
        sync.AddReading(wall + late, songAt(wall), pitch);
        wall += 0.020;
    }
    double heard = 0.0;
    ASSERT_TRUE(sync.Estimate(wall, &heard));
    // Short by the least lateness seen (0.5 ms of wall time), not by the average.
    EXPECT_NEAR(heard, songAt(wall) - 0.0005 * pitch, 1e-9);

    // A mixer held back 60 ms reads the song where it was: the earlier bounds still hold.
    sync.AddReading(wall + 0.060, songAt(wall) - 0.001, pitch);
    ASSERT_TRUE(sync.Estimate(wall, &heard));
    EXPECT_NEAR(heard, songAt(wall) - 0.0005 * pitch, 1e-9);

    // A seek back: the old readings no longer bound the song.
    sync.AddReading(wall + 0.001, 2.0, pitch);
    ASSERT_TRUE(sync.Estimate(wall + 0.001, &heard));
    EXPECT_NEAR(heard, 2.0, 1e-9);

    // Readings older than the window are dropped; a reset forgets all.
    sync.AddReading(wall + 1.0, 2.0 + 0.999 * pitch, pitch);
    ASSERT_TRUE(sync.Estimate(wall + 1.0, &heard));
    EXPECT_NEAR(heard, 2.0 + 0.999 * pitch, 1e-9);
    sync.Reset();
    EXPECT_FALSE(sync.Estimate(wall + 1.0, &heard));
}

}  // namespace
}  // namespace TempoDrive
