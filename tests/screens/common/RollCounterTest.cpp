/*
 * Tests the number format of RollCounter by itself and then its animation on a real label, with
 * engine frames driving the roll. Format needs no engine, so its test uses no fixture.
 */
#include "screens/common/RollCounter.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace ScreenTests {
namespace {

using TempoDrive::RollCounter;

TEST(RollCounterFormatTest, GroupsThousandsWithCommas) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // 999 and 1000 lie on either side of the first comma. INT64_MIN has no positive counterpart in
    // 64 bits, so simply negating it would overflow.
    for (const Case c :
         {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12345, "12,345"},
          Case{1000000, "1,000,000"}, Case{-4321, "-4,321"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(RollCounter::Format(c.value), c.text) << c.value;
}

class RollCounterTest : public TestSupport::EngineFixture {};

TEST_F(RollCounterTest, ALabelCountsUpFromZeroAndEndsOnItsValueInHalfASecond) {
    auto* label = Engine::GameObject::CreateUI("Label")->AddComponent<Engine::Text>();
    label->setText("old");
    RollCounter::Roll(label, 25000);
    Frames(15);  // about 0.25 s
    const std::string half = label->text();
    EXPECT_NE(half, "0");
    EXPECT_NE(half, "25,000");
    // That makes 35 frames, about 0.58 s, which is past the half second.
    Frames(20);
    EXPECT_EQ(label->text(), "25,000");
    EXPECT_EQ(RollCounter::Roll(nullptr, 3), nullptr);
}

}  // namespace
}  // namespace ScreenTests
