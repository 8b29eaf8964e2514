#include "race/track/KeyBeats.h"

#include <gtest/gtest.h>

#include "tests/race/track/TrackTestSupport.h"

using namespace TempoDrive;
using TrackTests::EvenBeats;

namespace {

TEST(KeyBeatsTest, WithoutAClimaxBeatTheMiddleBeatIsTheClimax) {
    // 100 beats 1 s apart: beat 50 is 20 s from beats 30 and 60, far outside the exclusion.
    const KeyBeats k = KeyBeats::Calculate(EvenBeats(100, 1000), 100.0f);
    EXPECT_EQ(k.climaxIndex, 50);
    EXPECT_EQ(k.thirtyPercentIndex, 30);
    EXPECT_EQ(k.sixtyPercentIndex, 60);
    EXPECT_FLOAT_EQ(k.climaxRatio, 0.5f);
    EXPECT_FLOAT_EQ(k.climaxNextRatio, 0.51f);
    EXPECT_TRUE(k.IsKeyBeat(30) && k.IsKeyBeat(50) && k.IsKeyBeat(60));
    EXPECT_FALSE(k.IsKeyBeat(0) || k.IsKeyBeat(49));
}

TEST(KeyBeatsTest, KeyBeatsWithin2500MsOfTheClimaxAreDropped) {
    struct Case {
        int gapMs;
        int thirty, sixty;
    };
    // Beat 30 lies 20 gaps before beat 50, beat 60 ten gaps after it; exactly 2500 ms away is kept.
    for (const Case& c :
         {Case{100, 0, 0}, Case{124, 0, 0}, Case{125, 30, 0}, Case{249, 30, 0}, Case{250, 30, 60}}) {
        const KeyBeats k = KeyBeats::Calculate(EvenBeats(100, c.gapMs), 100.0f);
        EXPECT_EQ(k.thirtyPercentIndex, c.thirty) << c.gapMs;
        EXPECT_EQ(k.sixtyPercentIndex, c.sixty) << c.gapMs;
        EXPECT_EQ(k.climaxIndex, 50);
    }
    // Only one side too close: climax at 40, 30 % beat 1 s before it, 60 % beat 20 s after.
    const KeyBeats k = KeyBeats::Calculate(EvenBeats(100, 1000, 0, {40}), 100.0f);
    EXPECT_EQ(k.climaxIndex, 40);
    EXPECT_EQ(k.thirtyPercentIndex, 30);  // 10 s away
    EXPECT_EQ(k.sixtyPercentIndex, 60);
    const KeyBeats near = KeyBeats::Calculate(EvenBeats(100, 1000, 0, {32}), 100.0f);
    EXPECT_EQ(near.thirtyPercentIndex, 0);
    EXPECT_EQ(near.sixtyPercentIndex, 60);
}

TEST(KeyBeatsTest, TheLastStartHighBeatIsTheClimax) {
    const KeyBeats k = KeyBeats::Calculate(EvenBeats(100, 1000, 0, {20, 70}), 100.0f);
    EXPECT_EQ(k.climaxIndex, 70);
    EXPECT_FLOAT_EQ(k.climaxRatio, 0.70f);
    EXPECT_FLOAT_EQ(k.climaxNextRatio, 0.71f);
}

TEST(KeyBeatsTest, WithoutABeatAfterTheClimaxTheNextRatioIsTheClimaxRatio) {
    // Climax on the last beat.
    KeyBeats k = KeyBeats::Calculate(EvenBeats(10, 1000, 0, {9}), 10.0f);
    EXPECT_EQ(k.climaxIndex, 9);
    EXPECT_FLOAT_EQ(k.climaxRatio, 0.9f);
    EXPECT_FLOAT_EQ(k.climaxNextRatio, 0.9f);
    // One beat: the middle is beat 0.
    k = KeyBeats::Calculate(EvenBeats(1, 1000, 4000), 10.0f);
    EXPECT_EQ(k.climaxIndex, 0);
    EXPECT_FLOAT_EQ(k.climaxRatio, 0.4f);
    EXPECT_FLOAT_EQ(k.climaxNextRatio, 0.4f);
    // No beat, or no song length: nothing is read and nothing divides by zero.
    k = KeyBeats::Calculate({}, 10.0f);
    EXPECT_EQ(k.climaxIndex, 0);
    EXPECT_EQ(k.climaxRatio, 0.0f);
    k = KeyBeats::Calculate(EvenBeats(10, 1000), 0.0f);
    EXPECT_EQ(k.climaxIndex, 5);
    EXPECT_EQ(k.climaxRatio, 0.0f);
    EXPECT_EQ(k.climaxNextRatio, 0.0f);
}

}  // namespace
