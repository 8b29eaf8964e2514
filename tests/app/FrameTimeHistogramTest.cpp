/*
 * Checks that a histogram of fixed size gives nearly the same percentiles as sorting all the
 * values. The first test feeds the same draws to the histogram and to a plain vector and compares
 * the two at several quantiles. The second adds many values and checks that the memory does not
 * grow.
 */
#include "app/FrameTimeHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

using namespace TempoDrive;

namespace {

// Picks index floor(q * n), limited to the last one: with two values, q 0.5 gives index 1, the
// larger, and q 1.0 gives 2, cut to 1. The list must not be empty.
double SortedPick(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())))];
}

TEST(FrameTimeHistogramTest, PercentilesMatchASortOfEveryValueWithinTheBinWidth) {
    // The fixed seed makes each run draw the same values, so a failure can be repeated.
    std::mt19937 rng(7);
    struct Case {
        const char* name;
        std::function<double()> draw;
        int count;
    };
    std::lognormal_distribution<double> frames(std::log(0.03), 0.6);
    std::exponential_distribution<double> spikes(0.5);
    std::uniform_real_distribution<double> wide(0.0, 200.0);
    const std::vector<Case> cases = {
        {"typical frames", [&] { return frames(rng); }, 20000},
        {"frames with rare long stalls",
         [&] { return rng() % 100 == 0 ? 40.0 + spikes(rng) * 10.0 : frames(rng); }, 20000},
        {"zeros and a wide range", [&] { return rng() % 5 == 0 ? 0.0 : wide(rng); }, 5000},
        {"one value", [] { return 0.12; }, 1},
        {"two values", [&] { return frames(rng); }, 2},
    };
    for (const Case& c : cases) {
        FrameTimeHistogram h;
        std::vector<double> all;
        for (int i = 0; i < c.count; ++i) {
            all.push_back(c.draw());
            h.Add(all.back());
        }
        EXPECT_EQ(h.count(), c.count) << c.name;
        for (double q : {0.0, 0.5, 0.9, 0.99, 0.999, 1.0}) {
            const double exact = SortedPick(all, q);
            // The allowed error is relative: 0.00002 for a value of 0.04. The added 1e-12 leaves
            // room for rounding where the exact value is 0.
            EXPECT_NEAR(h.Percentile(q), exact, exact * 5e-4 + 1e-12) << c.name << " q " << q;
        }
    }
    EXPECT_EQ(FrameTimeHistogram().Percentile(0.5), 0.0);
}

TEST(FrameTimeHistogramTest, MemoryStaysTheSameHoweverManyFramesCome) {
    FrameTimeHistogram h;
    const size_t empty = h.bytes();
    EXPECT_LT(empty, 128u * 1024u);
    // Two hours at 60 frames a second, with values over the whole range and beyond it.
    for (int i = 0; i < 432000; ++i)
        h.Add(std::ldexp(1.0, i % 60 - 30));
    EXPECT_EQ(h.bytes(), empty);
    EXPECT_EQ(h.count(), 432000);
    // The exponents run from -30 to 29, so the largest value added is 2^29. It must come back
    // exactly, with no bin error.
    EXPECT_EQ(h.Percentile(1.0), std::ldexp(1.0, 29));
}

}  // namespace
