/*
 * Checks an ordered key/value list whose Set calls chain and whose ToArray lays the pairs out flat
 * as key, value, key, value. MakeValue puts each value into a variant whose index marks its kind,
 * and ToText prints it.
 */
#include "sdk/bridge/KVItems.h"

#include <gtest/gtest.h>

#include "sdk/facade/EventLevel.h"

namespace {

using namespace TempoDrive;

TEST(KVItemsTest, KeepsInsertionOrderAndReplacesInPlace) {
    KVItems items;
    // Four calls leave three entries: the second "scene" overwrites gift03 in the first slot,
    // hence 6 flat elements.
    items.Set("scene", "gift03").Set(EventLevel::Level_3, 1).Set("num", 2).Set("scene", "gift05");
    ASSERT_EQ(items.Count(), 3u);
    const KVArray flat = items.ToArray();
    ASSERT_EQ(flat.size(), 6u);
    EXPECT_EQ(std::get<std::string>(flat[0]), "scene");
    EXPECT_EQ(std::get<std::string>(flat[1]), "gift05");
    EXPECT_EQ(std::get<std::string>(flat[2]), "Level_3");  // an enumeration key is its member name
    EXPECT_EQ(std::get<int32_t>(flat[3]), 1);
    EXPECT_EQ(std::get<std::string>(flat[4]), "num");

    EXPECT_TRUE(items.Remove("Level_3"));
    EXPECT_FALSE(items.Remove("Level_3"));
    EXPECT_EQ(items.Entries().front().first, "scene");
    EXPECT_EQ(items.Entries().back().first, "num");
}

TEST(KVItemsTest, ValuesKeepTheirKindAndPrintInTheirShortestForm) {
    struct Case {
        KVValue value;
        size_t kind;
        std::string text;
    };
    // 4000000000 exceeds the int32_t maximum of 2147483647, so it shares kind 1 with int64_t. A
    // float keeps its own kind, because 0.1f widened to double would print as 0.10000000149011612.
    for (const Case& c :
         {Case{KVItems::MakeValue(7), 0, "7"}, Case{KVItems::MakeValue(int16_t{-3}), 0, "-3"},
          Case{KVItems::MakeValue(int64_t{5000000000}), 1, "5000000000"},
          Case{KVItems::MakeValue(uint32_t{4000000000u}), 1, "4000000000"},
          Case{KVItems::MakeValue(0.1f), 2, "0.1"}, Case{KVItems::MakeValue(0.25), 3, "0.25"},
          Case{KVItems::MakeValue(true), 4, "true"}, Case{KVItems::MakeValue("text"), 5, "text"},
          Case{KVItems::MakeValue(EventLevel::Level_10), 5, "Level_10"}}) {
        EXPECT_EQ(c.value.index(), c.kind) << c.text;
        EXPECT_EQ(KVItems::ToText(c.value), c.text);
    }
}

}  // namespace
