/*
 * Checks a random pick that skips one value and a linear remap with a clamped fraction.
 */
#include "framework/extensions/EMathf.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using NimbusFramework::EMathf;

namespace {

TEST(EMathfTest, RandomExceptCoversEveryOtherValueAndNeverTheExcludedOne) {
    // A fixed seed and 500 draws make it practically certain that 3, 4 and 6 turn up, so the exact
    // set can be asserted.
    Engine::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int r = EMathf::GetRandomExcept(3, 7, 5);
        ASSERT_NE(r, 5);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 6}));
    EXPECT_EQ(EMathf::GetRandomExcept(4, 5, 4), 0);  // nothing left
    // The empty range [4, 4) gives the same 0 as a range emptied by the exclusion.
    EXPECT_EQ(EMathf::GetRandomExcept(4, 4, 9), 0);
    for (int i = 0; i < 50; ++i) {
        const int r = EMathf::GetRandomExcept(0, 3, 9);  // except outside the range
        EXPECT_TRUE(r >= 0 && r < 3);
    }
}

TEST(EMathfTest, ReMapClampsTheFraction) {
    EXPECT_FLOAT_EQ(EMathf::ReMap(0.25f, 10, 20), 12.5f);
    EXPECT_FLOAT_EQ(EMathf::ReMap(-1, 10, 20), 10);
    EXPECT_FLOAT_EQ(EMathf::ReMap(3, 10, 20), 20);
    EXPECT_FLOAT_EQ(EMathf::ReMap(0.5f, 20, 10), 15);
}

}  // namespace
