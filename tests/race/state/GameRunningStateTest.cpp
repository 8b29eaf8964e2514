/*
 * Tests two static rules of the running state with tables and no running race: how the star count
 * advances with progress, and which beat indices report a milestone. Both are called with plain
 * numbers, so the thresholds and their order are pinned without a scene.
 */
#include "race/state/GameRunningState.h"

#include <gtest/gtest.h>

using namespace TempoDrive;

namespace {

TEST(GameRunningStateStars, AdvanceAtThirtySixtyAndNinetyNinePercentOneStepAtATime) {
    struct Case {
        int current;
        float progress;
        int expected;
    };
    const Case cases[] = {
        {0, 0.29f, 0},
        {0, 0.30f, 1},
        {1, 0.59f, 1},
        {1, 0.60f, 2},
        {2, 0.98f, 2},
        {2, 0.99f, 3},
        {3, 1.00f, 3},
        // At most one star per step, even when the progress jumps.
        {0, 1.00f, 1},
        {1, 1.00f, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameRunningState::NextStar(c.current, c.progress), c.expected)
            << "from " << c.current << " at " << c.progress;
}

TEST(GameRunningStateStars, ARaceFailingAtFiftyNinePercentEndsWithOneStar) {
    int star = 0;
    // The star count is fed back in at each step, as a race would do. It turns 1 near 0.30 and
    // stays there, since the loop ends short of the 0.60 needed for the second star.
    for (float p = 0.0f; p <= 0.59f; p += 0.01f)
        star = GameRunningState::NextStar(star, p);
    EXPECT_EQ(star, 1);
}

struct Milestones {
    int count;
    std::vector<std::pair<int, float>> expected;  // index, ratio
};

// With 10 beats the marks are 10/4 = 2, 10/2 = 5, 30/4 = 7 and the last index 9, all rounded down.
// With a single beat, index 0 is both first and last, and the start wins.
TEST(GameRunningStateMilestones, FirstMatchWinsInTheOrderStartQuarterHalfThreeQuartersEnd) {
    const Milestones cases[] = {
        // Index 3 of 4 is already the 75 % mark, so there is no 100 % report.
        {4, {{0, 0.0f}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}}},
        {10, {{0, 0.0f}, {2, 0.25f}, {5, 0.5f}, {7, 0.75f}, {9, 1.0f}}},
        {101, {{0, 0.0f}, {25, 0.25f}, {50, 0.5f}, {75, 0.75f}, {100, 1.0f}}},
        {1, {{0, 0.0f}}},
    };
    for (const Milestones& c : cases) {
        std::vector<std::pair<int, float>> got;
        for (int i = 0; i < c.count; ++i) {
            // Starts at a value that is no valid ratio, so a match that failed to write its result
            // would show up in the comparison.
            float ratio = -1.0f;
            SS_FirstMusic_Attr attribute{};
            if (GameRunningState::Milestone(i, c.count, ratio, attribute))
                got.emplace_back(i, ratio);
        }
        EXPECT_EQ(got, c.expected) << c.count << " beats";
    }
    float ratio = 0.0f;
    SS_FirstMusic_Attr attribute{};
    ASSERT_TRUE(GameRunningState::Milestone(9, 10, ratio, attribute));
    EXPECT_EQ(attribute, SS_FirstMusic_Attr::music_100);
    ASSERT_TRUE(GameRunningState::Milestone(0, 10, ratio, attribute));
    EXPECT_EQ(attribute, SS_FirstMusic_Attr::start_music);
}

}  // namespace
