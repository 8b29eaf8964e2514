#pragma once

#include <cstdint>
#include <string_view>

namespace TempoDrive {

// Reads the "Date" header of an HTTP answer.
class HttpDate {
public:
    // The instant as whole seconds since 1970-01-01 00:00 UTC. Accepts the three forms HTTP allows
    // ("Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994")
    // with the zone GMT, UTC, UT, Z or a numeric offset ("+0800"); the weekday is not checked against
    // the date. False for anything else, out is left alone then.
    static bool Parse(std::string_view text, int64_t& unixSeconds);
    // Days since 1970-01-01 of a date of the proleptic Gregorian calendar (month 1..12).
    static int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day);
};

}  // namespace TempoDrive
