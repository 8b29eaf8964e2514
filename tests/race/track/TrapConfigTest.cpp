/*
 * Parses trap tables written as text, with commas between entries and bars between the three
 * numbers of an entry, and checks both the values read and the handling of malformed entries.
 */
#include "race/track/TrapConfig.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

TEST(TrapConfigTest, ReadsTheDefaultTable) {
    const std::vector<TrapConfig> traps = TrapConfig::Parse("1|7|700,2|20|700,3|30|700,4|40|700");
    ASSERT_EQ(traps.size(), 4u);
    EXPECT_EQ(traps[1].trapNumber, 2);
    EXPECT_EQ(traps[1].minPlayCounter, 20);
    EXPECT_EQ(traps[1].minGapMs, 700);
}

TEST(TrapConfigTest, AnEntryThatIsNotThreeWholeNumbersIsSkippedWithALogLine) {
    TestSupport::LogCapture log;
    // The four bad entries have two fields, a letter, a fraction and five fields; the good ones at
    // either end show that parsing carries on past them.
    const std::vector<TrapConfig> traps = TrapConfig::Parse("1|7|700,2|20,3|x|700,4|40|7.5,5|1|2|3,6|2|300");
    ASSERT_EQ(traps.size(), 2u);
    EXPECT_EQ(traps[0].trapNumber, 1);
    EXPECT_EQ(traps[1].trapNumber, 6);
    EXPECT_EQ(log.Count("陷阱配置项格式错误,已忽略"), 4);
    EXPECT_TRUE(log.Contains("3|x|700"));
}

}  // namespace
