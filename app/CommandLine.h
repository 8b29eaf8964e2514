#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TempoDrive {

// What the tempodrive executable was asked to do. Parsed strictly: an unknown option or a bad value is
// an error that names it, and the program exits with status 2.
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<int64_t> frames;         // stop after N frames
    std::optional<double> maxSeconds;      // stop after S seconds of (simulated) time
    uint64_t seed = 1;
    std::string dataDir;                   // persistent data path override
    std::vector<std::string> assetRoots;   // extra asset roots, searched first, in the given order
    std::optional<int64_t> clockUnixMillis;  // wall clock at start (headless), from --clock
    double frameSeconds = 1.0 / 60.0;      // simulated frame time
    std::string reportPath;

    // Returns an error text, or an empty string on success.
    static std::string Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
    // "2026-12-23T08:00:00Z" or "2026-12-23" (UTC) to Unix milliseconds.
    static std::optional<int64_t> ParseIsoTime(const std::string& text);
};

}  // namespace TempoDrive
