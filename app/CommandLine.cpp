#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>

namespace TempoDrive {
namespace {

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool ParseDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

std::optional<int64_t> CommandLine::ParseIsoTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    if (n == 3 && text.size() == 10) {
        h = mi = s = 0;
    } else if (!((n == 6 && text.size() == 19) || (n == 7 && tail == 'Z' && text.size() == 20))) {
        return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 1970) return std::nullopt;
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL;
}

std::string CommandLine::Usage() {
    return "usage: tempodrive [options]\n"
           "  --headless            run without a window or sound, on a simulated clock\n"
           "  --frames N            stop after N frames\n"
           "  --max-seconds S       stop after S seconds of game time\n"
           "  --seed N              seed of the random generator (default 1)\n"
           "  --data-dir DIR        where saves and the download cache live\n"
           "  --asset-root DIR      extra asset folder searched first (repeatable)\n"
           "  --clock TIME          wall clock at start, UTC (2026-12-23 or 2026-12-23T08:00:00Z)\n"
           "  --frame-time S        simulated frame time in seconds (default 1/60)\n"
           "  --report FILE         write a JSON summary of the run\n"
           "  --version             print the version\n"
           "  --help                print this text\n";
}

std::string CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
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
            if (!value(v) || !ParseNumber(v, n) || n < 0) return "--frames needs a whole number >= 0";
            out.frames = n;
        } else if (a == "--max-seconds") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s < 0) return "--max-seconds needs a number of seconds >= 0";
            out.maxSeconds = s;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !ParseNumber(v, s)) return "--seed needs a whole number >= 0";
            out.seed = s;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return "--data-dir needs a folder";
            out.dataDir = v;
        } else if (a == "--asset-root") {
            if (!value(v) || v.empty()) return "--asset-root needs a folder";
            out.assetRoots.push_back(v);
        } else if (a == "--clock") {
            if (!value(v)) return "--clock needs a time such as 2026-12-23T08:00:00Z";
            auto t = ParseIsoTime(v);
            if (!t) return "--clock: '" + v + "' is not a UTC time such as 2026-12-23T08:00:00Z";
            out.clockUnixMillis = *t;
        } else if (a == "--frame-time") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s <= 0 || s > 0.5)
                return "--frame-time needs a number of seconds in (0, 0.5]";
            out.frameSeconds = s;
        } else if (a == "--report") {
            if (!value(v) || v.empty()) return "--report needs a file name";
            out.reportPath = v;
        } else {
            return "unknown option '" + a + "' (see --help)";
        }
    }
    return {};
}

}  // namespace TempoDrive
