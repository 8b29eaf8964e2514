/*
 * Checks a table of failure texts against the HTTP status read from each one. A number counts only
 * behind an HTTP marker and as a whole: "HTTP error 503" gives 503, while "HTTP/1.1 5000 odd"
 * gives nullopt, not 500.
 */
#include "sdk/archive/OrbitHttpStatus.h"

#include <gtest/gtest.h>

#include <optional>

namespace ArchiveTest {
namespace {

TEST(OrbitHttpStatusTest, ReadsTheStatusOnlyFromAStatusLine) {
    struct Case {
        const char* failure;
        std::optional<int> status;
    };
    const Case cases[] = {
        {"HTTP/1.1 500 Internal Server Error", 500},
        {"HTTP/2 404", 404},
        {"HTTP error 503", 503},
        {"Failed to connect to 127.0.0.1 port 1: Connection refused", std::nullopt},
        {"Operation timed out after 60000 milliseconds", std::nullopt},
        {"HTTP/1.1 5000 odd", std::nullopt},
        {"HTTP/1.1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TempoDrive::OrbitHttpStatus::FromFailure(c.failure), c.status) << c.failure;
}

}  // namespace
}  // namespace ArchiveTest
