/*
 * Checks the table that turns a count of won songs into an obstacle density. Parse reads
 * comma-separated "density|lv" entries, and Resolve takes the last step whose lv has been reached,
 * or the base density if there is none.
 */
#include "race/track/DiffFactor.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

constexpr const char* kDefaultTable = "0.02|3,0.1|5,0.9|7";

TEST(DiffFactorTest, TheDefaultTableStepsTheDensityByWonSongs) {
    const std::vector<DiffFactor> table = DiffFactor::Parse(kDefaultTable);
    ASSERT_EQ(table.size(), 3u);
    struct Case {
        int succTimes;
        float density;
    };
    // A step replaces the base even when it is lower: 3 wins turn 0.07 into 0.02. Past the last
    // step its density stays.
    for (const Case& c : {Case{0, 0.07f}, Case{2, 0.07f}, Case{3, 0.02f}, Case{4, 0.02f}, Case{5, 0.1f},
                          Case{6, 0.1f}, Case{7, 0.9f}, Case{40, 0.9f}})
        EXPECT_FLOAT_EQ(DiffFactor::Resolve(table, 0.07f, c.succTimes), c.density) << c.succTimes;
}

TEST(DiffFactorTest, LogsEveryApplicableStepAndTheResult) {
    const std::vector<DiffFactor> table = DiffFactor::Parse(kDefaultTable);
    TestSupport::LogCapture log;
    EXPECT_FLOAT_EQ(DiffFactor::Resolve(table, 0.07f, 5), 0.1f);
    // Five wins reach the steps at 3 and 5 but not the one at 7: two step lines and the result.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "_density 0.07 factors[i].density 0.02 i 0 sucTimes 5");
    EXPECT_EQ(log.lines()[1].text, "_density 0.1 factors[i].density 0.1 i 1 sucTimes 5");
    EXPECT_EQ(log.lines()[2].text, "最终 _density 0.1");
}

TEST(DiffFactorTest, EntriesThatDoNotParseAreSkippedAndLogged) {
    TestSupport::LogCapture log;
    // Five entries fail: a text density, a missing lv, a third field, a text lv and an empty
    // entry. The order of the good ones is kept.
    const std::vector<DiffFactor> table = DiffFactor::Parse("0.5|2, x|4,0.3,0.2|1|9,0.25|y,,0.4|6");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_FLOAT_EQ(table[0].density, 0.5f);
    EXPECT_EQ(table[0].lv, 2);
    EXPECT_FLOAT_EQ(table[1].density, 0.4f);
    EXPECT_EQ(table[1].lv, 6);
    EXPECT_EQ(log.Count("难度配置项格式错误"), 5);
    EXPECT_TRUE(log.Contains("density 0.4 lv 6"));
    // No usable step: the base density stands.
    EXPECT_FLOAT_EQ(DiffFactor::Resolve(DiffFactor::Parse("abc"), 0.07f, 50), 0.07f);
}

}  // namespace
