/*
 * Turns an HTTP date text into Unix seconds. Parse cuts the text into parts with Tokens, picks one
 * of three layouts by the number of parts, and reads each part with a strict helper that reports
 * failure by returning false. Assemble then checks the day against the month and adds up days,
 * clock and zone shift. The caller's result is written only there, after every check has passed.
 */
#include "sdk/http/HttpDate.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace TempoDrive {

namespace {

constexpr std::array<const char*, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                 "jul", "aug", "sep", "oct", "nov", "dec"};

std::vector<std::string> Tokens(std::string_view text) {
    // Blanks and commas separate the parts; "06-Nov-94" stays one part and is split by the caller.
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!current.empty())
                out.push_back(std::move(current));
            // A moved-from string has unspecified contents, so it is emptied before the next part.
            // Runs of separators add no empty parts, which lets "Nov  6" with two blanks split
            // cleanly.
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        out.push_back(std::move(current));
    return out;
}

// The digit limits fix the field width and, at four digits or fewer in the calls here, keep value
// far from overflow. Signs and blanks are refused.
bool Number(std::string_view text, size_t minDigits, size_t maxDigits, int64_t& out) {
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    int64_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

bool Month(std::string_view text, unsigned& month) {
    if (text.size() != 3)
        return false;
    std::string lower;
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (size_t i = 0; i < kMonths.size(); ++i) {
        if (lower == kMonths[i]) {
            month = static_cast<unsigned>(i + 1);
            return true;
        }
    }
    return false;
}

bool Clock(std::string_view text, int64_t& secondsOfDay) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return false;
    int64_t h = 0, m = 0, s = 0;
    if (!Number(text.substr(0, 2), 2, 2, h) || !Number(text.substr(3, 2), 2, 2, m) ||
        !Number(text.substr(6, 2), 2, 2, s))
        return false;
    if (h > 23 || m > 59 || s > 60)  // 60: a leap second
        return false;
    // 08:49:37 gives 28800 + 2940 + 37 = 31777. A second of 60 simply carries over: 23:59:60 gives
    // 86400, the next day's midnight.
    secondsOfDay = h * 3600 + m * 60 + s;
    return true;
}

// Seconds to add to a local reading to get UTC.
bool Zone(std::string_view text, int64_t& toUtc) {
    std::string upper;
    for (char c : text)
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (upper == "GMT" || upper == "UTC" || upper == "UT" || upper == "Z") {
        toUtc = 0;
        return true;
    }
    if (upper.size() == 5 && (upper[0] == '+' || upper[0] == '-')) {
        int64_t hh = 0, mm = 0;
        if (!Number(std::string_view(upper).substr(1, 2), 2, 2, hh) ||
            !Number(std::string_view(upper).substr(3, 2), 2, 2, mm) || hh > 23 || mm > 59)
            return false;
        const int64_t offset = hh * 3600 + mm * 60;
        // The sign flips because a zone ahead of UTC must be subtracted: "+0800" gives -28800.
        toUtc = upper[0] == '+' ? -offset : offset;
        return true;
    }
    return false;
}

// month must be 1..12, which Month guarantees, since it indexes kDays. 2000 is a leap year, 1900
// is not.
bool DayFits(int64_t year, unsigned month, int64_t day) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const unsigned last = month == 2 && leap ? 29 : kDays[month - 1];
    return day >= 1 && day <= last;
}

bool Assemble(int64_t year, unsigned month, int64_t day, int64_t secondsOfDay, int64_t toUtc,
              int64_t& unixSeconds) {
    if (!DayFits(year, month, day))
        return false;
    unixSeconds =
        HttpDate::DaysFromCivil(year, month, static_cast<unsigned>(day)) * 86400 + secondsOfDay + toUtc;
    return true;
}

}  // namespace

// Counts in years that start in March, so the leap day falls at the end and month lengths follow
// one formula. For 1994-11-06: era 4, yoe 394, doy 250, doe 144155, and 584388 + 144155 - 719468 =
// 9075 days.
int64_t HttpDate::DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down and keep
    // yoe within 0..399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    // March becomes month 0 and February month 11. Adding -3 to the unsigned month wraps around to
    // the right result.
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 is the count from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// "Sun, 06 Nov 1994 08:49:37 GMT" gives 9075 * 86400 + 31777 = 784111777. The layouts have 6, 4
// and 5 parts, so a text can match at most one.
bool HttpDate::Parse(std::string_view text, int64_t& unixSeconds) {
    const std::vector<std::string> t = Tokens(text);
    int64_t day = 0, year = 0, clock = 0, toUtc = 0;
    unsigned month = 0;

    // "Sun, 06 Nov 1994 08:49:37 GMT"
    if (t.size() == 6 && Number(t[1], 1, 2, day) && Month(t[2], month) && Number(t[3], 4, 4, year) &&
        Clock(t[4], clock) && Zone(t[5], toUtc))
        return Assemble(year, month, day, clock, toUtc, unixSeconds);

    // "Sunday, 06-Nov-94 08:49:37 GMT"; two-digit years below 70 are read as 20xx.
    if (t.size() == 4 && t[1].size() == 9 && t[1][2] == '-' && t[1][6] == '-') {
        const std::string_view d = t[1];
        if (Number(d.substr(0, 2), 2, 2, day) && Month(d.substr(3, 3), month) &&
            Number(d.substr(7, 2), 2, 2, year) && Clock(t[2], clock) && Zone(t[3], toUtc))
            return Assemble(year + (year < 70 ? 2000 : 1900), month, day, clock, toUtc, unixSeconds);
    }

    // "Sun Nov  6 08:49:37 1994" (always UTC)
    if (t.size() == 5 && Month(t[1], month) && Number(t[2], 1, 2, day) && Clock(t[3], clock) &&
        Number(t[4], 4, 4, year))
        return Assemble(year, month, day, clock, 0, unixSeconds);

    return false;
}

}  // namespace TempoDrive
