/*
 * Checks the lookup tables built from member-list macros. One list feeds both the enum declaration
 * and its names, so the two cannot drift apart. The tests go from value to name through
 * EnumMemberName and from text to value through Parse or TryParse, and also cover input outside
 * the list.
 */
#include "engine/core/EnumTable.h"

#include <gtest/gtest.h>

#include <iterator>

namespace EnumTableTestTypes {

// Gaps and a value below zero, as saved enumerations have them.
#define ENUM_TABLE_TEST_SHADE_MEMBERS(X) \
    X(Dark, -1)                          \
    X(None, 0)                           \
    X(Light, 5)                          \
    X(light_blue, 6)
enum class Shade { ENUM_TABLE_TEST_SHADE_MEMBERS(ENGINE_ENUM_MEMBER) };
ENGINE_ENUM_NAMES(Shade, ENUM_TABLE_TEST_SHADE_MEMBERS)

#define ENUM_TABLE_TEST_KIND_MEMBERS(X) X(A, 0) X(B, 1)
struct Holder {
    enum class Kind { ENUM_TABLE_TEST_KIND_MEMBERS(ENGINE_ENUM_MEMBER) };
};
// The last argument is the text returned for a value outside the list; Shade, declared without
// one, yields nullptr instead.
ENGINE_ENUM_NAMES_OR(Holder::Kind, ENUM_TABLE_TEST_KIND_MEMBERS, "?")

}  // namespace EnumTableTestTypes

namespace {

using EnumTableTestTypes::Holder;
using EnumTableTestTypes::Shade;
using Shades = Engine::EnumTable<Shade>;

TEST(EnumTableTest, NamesAndParsesEveryMemberBothWays) {
    const struct {
        Shade value;
        int number;
        const char* name;
    } cases[] = {{Shade::Dark, -1, "Dark"},
                 {Shade::None, 0, "None"},
                 {Shade::Light, 5, "Light"},
                 {Shade::light_blue, 6, "light_blue"}};
    // Makes a member added to the list without a matching case here fail the test.
    ASSERT_EQ(Shades::Rows().size(), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.value), c.number);
        EXPECT_STREQ(EnumMemberName(c.value), c.name);
        EXPECT_EQ(Shades::Parse(c.name), c.value) << c.name;
    }
    static_assert(Shades::Parse("Light") == Shade::Light, "usable in constant expressions");
}

TEST(EnumTableTest, UnlistedValuesAndUnknownTextsAreRefused) {
    EXPECT_EQ(EnumMemberName(static_cast<Shade>(3)), nullptr);
    EXPECT_STREQ(EnumMemberName(static_cast<Holder::Kind>(7)), "?");
    EXPECT_STREQ(EnumMemberName(Holder::Kind::B), "B");
    // Matching is exact: a different case, a trailing space or the member's number as text does
    // not parse.
    for (const char* text : {"", "light", "LIGHT", "Light ", "5"})
        EXPECT_FALSE(Shades::Parse(text).has_value()) << '"' << text << '"';

    // A failed TryParse leaves its output argument alone, so the earlier value Dark survives.
    Shade kept = Shade::Dark;
    EXPECT_FALSE(Shades::TryParse("Lightish", kept));
    EXPECT_EQ(kept, Shade::Dark);
    EXPECT_TRUE(Shades::TryParse("light_blue", kept));
    EXPECT_EQ(kept, Shade::light_blue);
}

}  // namespace
