/*
 * Checks the reader of HTTP dates with texts it must turn into Unix seconds and texts it must
 * refuse. The result goes into an out parameter that is written only on success, so the cases
 * preset it to see whether it was touched.
 */
#include "sdk/http/HttpDate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TempoDrive::HttpDate;

TEST(HttpDateTest, ReadsTheThreeHttpFormsAsUnixSeconds) {
    struct Case {
        std::string text;
        int64_t seconds;
    };
    // The first three rows are one instant in three notations. In the +0800 row 08:00 is local
    // time, which makes it midnight UTC.
    for (const Case& c : {
             Case{"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
             Case{"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
             Case{"Sun Nov  6 08:49:37 1994", 784111777},
             Case{"Thu, 01 Jan 1970 00:00:00 GMT", 0},
             Case{"Tue, 14 Nov 2023 22:13:20 GMT", 1700000000},
             Case{"Thu, 29 Feb 2024 12:00:00 UTC", 1709208000},
             Case{"Wed, 01 Jan 2020 08:00:00 +0800", 1577836800},  // an offset, read back to UTC
             Case{"Monday, 01-Jan-35 00:00:00 GMT", 2051222400},   // two-digit years below 70 are 20xx
             Case{"sun, 6 nov 1994 08:49:37 gmt", 784111777},
         }) {
        int64_t seconds = -1;
        EXPECT_TRUE(HttpDate::Parse(c.text, seconds)) << c.text;
        EXPECT_EQ(seconds, c.seconds) << c.text;
    }
}

TEST(HttpDateTest, RefusesAnythingElseAndLeavesTheResultAlone) {
    // Among the misses are a missing or unknown zone, a day February does not have, hour 25, and a
    // two-digit year where four are needed.
    for (const std::string text :
         {"", "yesterday", "Sun, 06 Nov 1994 08:49:37", "Sun, 06 Nov 1994 08:49:37 CEST",
          "Sun, 31 Feb 1994 08:49:37 GMT", "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:00:00 GMT",
          "Sun, 06 Nov 94 08:49:37 GMT", "1700000000"}) {
        int64_t seconds = 42;
        EXPECT_FALSE(HttpDate::Parse(text, seconds)) << text;
        EXPECT_EQ(seconds, 42) << text;
    }
}

}  // namespace
