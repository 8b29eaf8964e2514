/*
 * Turns the argument list of the tempodrive executable into a CommandLine, checking each value as
 * it is read. Parse walks the arguments from left to right and stops at the first bad one with a
 * text naming it; what earlier options wrote to the output stays there. Numbers go through two
 * helpers that take a text only if it is a number to its last character, and the clock time goes
 * through ParseIsoTime, which rests on a count of calendar days. The rule that joins two options
 * is tested after the loop, so their order on the command line does not matter.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/platform/Screenshot.h"
#include "race/bootstrap/GameMode.h"

namespace TempoDrive {
namespace {

// Reads a whole number with from_chars, which skips no blanks, takes no plus sign and reports
// overflow in ec. The test on ptr refuses trailing text: "12x" stops at the x, short of e. An
// unsigned T also refuses a minus sign. After "12x" out already holds 12 although the result is
// false, so callers must pass a local and copy it on success.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

// A finite number written in full: "nan", "inf" and out-of-range texts are refused, so no range check
// below can be passed by a value that compares false with everything.
bool ParseDouble(const std::string& s, double& out) {
    // stod reports failure by throwing: invalid_argument for a text without a number, such as ""
    // or "abc", and out_of_range for one such as "1e999". The catch below turns both into a plain
    // false, so no exception leaves the parser.
    try {
        size_t used = 0;
        const double value = std::stod(s, &used);
        // used is the number of characters stod consumed: for "2.5s" it is 3 of 4, so the text is
        // refused. stod reads "nan" and "inf" without throwing, which is why isfinite is needed as
        // well.
        if (used != s.size() || !std::isfinite(value))
            return false;
        // Written only after both tests, so a refused text leaves the caller's value as it was.
        out = value;
        return true;
    } catch (...) {
        return false;
    }
}

// Longest run a limit may ask for, in seconds (a year): larger values are typing mistakes.
constexpr double kMaxRunSeconds = 365.0 * 24 * 3600;
// Shortest simulated frame: below a tenth of a millisecond a run of any length never finishes.
constexpr double kMinFrameSeconds = 1e-4;

// Days from 1970-01-01 to a Gregorian date. Years are counted from March, which puts the leap day
// at the very end of a year and leaves the month lengths before it the same in every year. For
// 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
// 719468 = 0.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // January and February belong to the year that began the March before.
    y -= m <= 2;
    // An era is 400 years, the period after which the calendar repeats, always 146097 days.
    // Integer division cuts toward zero, so a negative year is shifted by 399 first to round down
    // and keep yoe within 0..399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The month becomes 0 for March up to 11 for February, and (153 * month + 2) / 5 gives the
    // days before it: 0 for March, 31 for April, 61 for May. The -3 is added to an unsigned m and
    // wraps, which still gives the right result for m from 3 to 12.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // One leap day for every fourth year, less one for every hundredth. The 400-year rule needs no
    // term, because yoe never reaches 400.
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

// Accepts three shapes: a bare date (midnight), a date with a time, and the same with a closing Z.
// All three are read as UTC; any other shape or an out-of-range field gives nullopt.
std::optional<int64_t> CommandLine::ParseIsoTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // sscanf returns how many fields it filled, which tells the shapes apart: 3 for a bare date, 6
    // with a time, 7 when another character follows the seconds and lands in tail.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    // The field count alone is not enough, because the widths in the format are upper limits:
    // "2026-1-2" also fills three fields but has 8 characters, not 10. The length tests also stop
    // text after the Z.
    if (n == 3 && text.size() == 10) {
        h = mi = s = 0;
    } else if (!((n == 6 && text.size() == 19) || (n == 7 && tail == 'Z' && text.size() == 20))) {
        return std::nullopt;
    }
    // The month and day must be checked before the casts to unsigned below. The floor of 1970
    // keeps the day count from going negative.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 1970)
        return std::nullopt;
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // Days to hours to minutes, then to milliseconds, all in 64 bits because days is int64_t.
    // 1970-01-02T00:00:01 gives (1 * 24 * 60) * 60000 + 1000 = 86401000.
    return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL;
}

// Plain text with no link to Parse: an option added or changed there must be edited here too. The
// defaults it quotes repeat the initial values of the CommandLine members.
std::string CommandLine::Usage() {
    return "usage: tempodrive [options]\n"
           "  --headless            run without a window or sound, on a simulated clock\n"
           "  --frames N            stop after N frames\n"
           "  --max-seconds S       stop after S seconds of clock time (a paused race counts)\n"
           "  --seed N              seed of the random generator (default 1)\n"
           "  --data-dir DIR        where saves and the download cache live\n"
           "  --asset-root DIR      extra asset folder searched first (repeatable)\n"
           "  --import FILE|DIR ... import audio files (folders: every audio file in them) into the\n"
           "                        data folder's song library, then exit (5: some were not imported)\n"
           "  --clock TIME          wall clock at start, UTC (2026-12-23 or 2026-12-23T08:00:00Z)\n"
           "  --frame-time S        simulated frame time in seconds (default 1/60)\n"
           "  --report FILE         write a JSON summary of the run\n"
           "  --screenshot FILE     write a PNG of the drawn frame (several moments: FILE-1, FILE-2 ...)\n"
           "  --screenshot-at LIST  when: frame numbers, seconds (2.5s), scene:NAME[+FRAMES], exit (default "
           "exit)\n"
           "  --no-frame-limit      draw frames as fast as they come (measurements)\n"
           "  --no-glow             (window runs) draw without the glow pass (measurements)\n"
           "  --autoplay            play like a person: touch to start, steer, answer views\n"
           "  --miss RATE           autoplay lets this share of pickups pass (0..1, default 0)\n"
           "  --crash N|all         autoplay drives into the first N obstacles, or every one\n"
           "  --crash-from S        autoplay crashes only S seconds into the run or later\n"
           "  --revive accept|decline  autoplay's answer to the revive view (default decline)\n"
           "  --max-revives N       autoplay accepts at most N revives, then declines\n"
           "  --pause-hold S        autoplay presses Continue S seconds after a pause (default 0.5)\n"
           "  --script FILE         play the touches, drags and clicks of a JSON script\n"
           "  --mode MODE           default_song, infinite or pvp for the first race\n"
           "  --song ID             song selected for the first race\n"
           "  --races N             quit once N races reached their settlement\n"
           "  --sdk-settings FILE   JSON settings of the simulated native SDK\n"
           "  --sdk NAME=VALUE      one simulated SDK setting over the file (repeatable)\n"
           "  --version             print the version\n"
           "  --help                print this text\n";
}

// Expects a freshly made out, since members whose option is absent are not reset. When an option
// is repeated the last value wins, except for --import, --asset-root and --sdk, which add to their
// lists.
std::string CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the argument after the option and moves i onto it, so the loop's own ++i then
        // steps past it. At the end of the list it returns false and leaves i alone. Leading
        // dashes are not looked at, so "-5" reaches the range check of its option.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size())
                return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            // The tests run left to right: v is parsed only if there was a value, and n is
            // compared only if it parsed. The other numeric options follow the same pattern, with
            // a local that reaches out only after every test.
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return "--frames needs a whole number >= 0";
            out.frames = n;
        } else if (a == "--max-seconds") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s < 0 || s > kMaxRunSeconds)
                return "--max-seconds needs a number of seconds from 0 to 31536000";
            out.maxSeconds = s;
        } else if (a == "--seed") {
            uint64_t s = 0;
            // The number is unsigned, so "-1" already fails in ParseNumber and needs no range
            // test.
            if (!value(v) || !ParseNumber(v, s))
                return "--seed needs a whole number >= 0";
            out.seed = s;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty())
                return "--data-dir needs a folder";
            out.dataDir = v;
        } else if (a == "--import") {
            // Every following argument up to the next option is a file or folder.
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                out.importPaths.push_back(args[++i]);
            if (out.importPaths.empty())
                return "--import needs audio files or folders";
        } else if (a == "--asset-root") {
            if (!value(v) || v.empty())
                return "--asset-root needs a folder";
            out.assetRoots.push_back(v);
        } else if (a == "--clock") {
            if (!value(v))
                return "--clock needs a time such as 2026-12-23T08:00:00Z";
            auto t = ParseIsoTime(v);
            if (!t)
                return "--clock: '" + v + "' is not a UTC time such as 2026-12-23T08:00:00Z";
            out.clockUnixMillis = *t;
        } else if (a == "--frame-time") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s < kMinFrameSeconds || s > 0.5)
                return "--frame-time needs a number of seconds from 0.0001 to 0.5";
            out.frameSeconds = s;
        } else if (a == "--report") {
            if (!value(v) || v.empty())
                return "--report needs a file name";
            out.reportPath = v;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--miss") {
            double r = 0;
            if (!value(v) || !ParseDouble(v, r) || r < 0 || r > 1)
                return "--miss needs a share between 0 and 1";
            out.missRate = r;
        } else if (a == "--crash") {
            int n = 0;
            if (!value(v))
                return "--crash needs a number of obstacles or 'all'";
            // Every obstacle is stored as -1, but a typed "-1" is refused by the n < 0 test below,
            // so the word is the only way to ask for it.
            if (v == "all") {
                out.crashes = -1;
            } else if (!ParseNumber(v, n) || n < 0) {
                return "--crash needs a number of obstacles >= 0 or 'all', not '" + v + "'";
            } else {
                out.crashes = n;
            }
        } else if (a == "--crash-from") {
            double t = 0;
            if (!value(v) || !ParseDouble(v, t) || t < 0 || t > kMaxRunSeconds)
                return "--crash-from needs a number of seconds from 0 to 31536000";
            out.crashFrom = t;
        } else if (a == "--revive") {
            if (!value(v) || (v != "accept" && v != "decline"))
                return "--revive needs 'accept' or 'decline'";
            out.reviveAccept = v == "accept";
        } else if (a == "--max-revives") {
            int n = 0;
            // Zero is a real limit here and differs from leaving the option out, which keeps the
            // optional empty.
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return "--max-revives needs a whole number >= 0";
            out.maxRevives = n;
        } else if (a == "--pause-hold") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s < 0 || s > kMaxRunSeconds)
                return "--pause-hold needs a number of seconds from 0 to 31536000";
            out.pauseHold = s;
        } else if (a == "--script") {
            if (!value(v) || v.empty())
                return "--script needs a file name";
            out.scriptPath = v;
        } else if (a == "--mode") {
            // The enum table is asked only whether the name exists; what gets stored is the text,
            // not the enum value.
            if (!value(v) || !Engine::EnumTable<GameMode>::Parse(v))
                return "--mode needs default_song, infinite or pvp";
            out.mode = v;
        } else if (a == "--song") {
            if (!value(v) || v.empty())
                return "--song needs a song id";
            out.song = v;
        } else if (a == "--races") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1)
                return "--races needs a whole number >= 1";
            out.races = n;
        } else if (a == "--sdk-settings") {
            if (!value(v) || v.empty())
                return "--sdk-settings needs a file name";
            out.sdkSettingsPath = v;
        } else if (a == "--sdk") {
            // The name must not be empty, but the value may be: "a=" and "a=b=c" pass, "=b" does
            // not. front() is never reached on an empty text, because find has already returned
            // npos for it.
            if (!value(v) || v.find('=') == std::string::npos || v.front() == '=')
                return "--sdk needs NAME=VALUE";
            out.sdkOverrides.push_back(v);
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty())
                return "--screenshot needs a file name";
            out.screenshotPath = v;
        } else if (a == "--screenshot-at") {
            std::vector<Engine::Screenshot::Moment> moments;
            std::string why;
            // The moments are parsed here only to report a mistake at once; the list is dropped
            // and the text is kept. When the value is missing, why stays empty and the general
            // wording is used instead.
            if (!value(v) || !Engine::Screenshot::ParseMoments(v, moments, &why))
                return "--screenshot-at: " + (why.empty() ? std::string("needs a list of moments") : why);
            out.screenshotAt = v;
        } else if (a == "--no-frame-limit") {
            out.noFrameLimit = true;
        } else if (a == "--stall-at") {
            // Not in the usage text: a measuring aid, not a player's option.
            double s = 0;
            // A negative time is refused because a negative stallAt means that there is no stall.
            if (!value(v) || !ParseDouble(v, s) || s < 0)
                return "--stall-at needs a race time in seconds >= 0";
            out.stallAt = s;
        } else if (a == "--stall-seconds") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s <= 0 || s > 10)
                return "--stall-seconds needs a number of seconds above 0, at most 10";
            out.stallSeconds = s;
        } else if (a == "--no-glow") {
            out.noGlow = true;
        } else if (a == "--glow-alternate") {
            // Not in the usage text: a measuring aid.
            int64_t n = 0;
            // Zero is refused because it stands for no alternation, and the upper limit makes the
            // cast to int below lossless.
            if (!value(v) || !ParseNumber(v, n) || n < 1 || n > 3600)
                return "--glow-alternate needs a number of frames from 1 to 3600";
            out.glowAlternate = static_cast<int>(n);
        } else {
            return "unknown option '" + a + "' (see --help)";
        }
    }
    // Tested after the loop so that both orders of the two options are caught.
    if (out.headless && !out.screenshotPath.empty())
        return "--screenshot needs a window: drop --headless";
    return {};
}

}  // namespace TempoDrive
