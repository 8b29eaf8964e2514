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
    std::optional<int64_t> frames;     // stop after N frames
    std::optional<double> maxSeconds;  // stop after S seconds of (simulated) time
    uint64_t seed = 1;
    std::string dataDir;                     // persistent data path override
    std::vector<std::string> importPaths;    // --import: audio files or folders to import, then exit
    std::vector<std::string> assetRoots;     // extra asset roots, searched first, in the given order
    std::optional<int64_t> clockUnixMillis;  // wall clock at start (headless), from --clock
    double frameSeconds = 1.0 / 60.0;        // simulated frame time
    std::string reportPath;
    std::string screenshotPath;         // PNG of the drawn frame (window runs)
    std::string screenshotAt = "exit";  // when: frame numbers, seconds (2.5s), scene:NAME[+FRAMES], exit
    bool noFrameLimit = false;          // draw as fast as frames come (measurements)
    // Hidden, for sync measurements: once the race time reaches this many seconds, the main thread
    // stalls for stallSeconds (negative: never).
    double stallAt = -1.0;
    double stallSeconds = 0.5;
    bool noGlow = false;  // the render back end's glow pass stays off
    // Hidden, for measuring the glow's cost: the glow goes off and on every this many frames (0: it
    // does not), and the report times the frames of each kind.
    int glowAlternate = 0;

    // --- The headless player ---
    bool autoplay = false;
    std::string scriptPath;           // timed or state-triggered input, see InputScript
    std::optional<std::string> mode;  // default_song, infinite or pvp for the first race
    std::optional<std::string> song;  // song id selected before the first race
    std::optional<int> races;         // quit once this many races reached settlement
    double missRate = 0.0;            // autoplay: share of pickups let pass, 0..1
    int crashes = 0;                  // autoplay: obstacles driven into (-1: every one)
    double crashFrom = 0.0;           // autoplay: clock seconds before it starts crashing
    bool reviveAccept = false;        // autoplay: accept the revive video (else decline)
    std::optional<int> maxRevives;    // autoplay: accepted revives before declining
    double pauseHold = 0.5;           // autoplay: seconds a pause view stays open before Continue

    // --- The simulated native SDK ---
    std::string sdkSettingsPath;            // JSON settings file of the simulated host
    std::vector<std::string> sdkOverrides;  // "name=value" over the file

    // Returns an error text, or an empty string on success.
    static std::string Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
    // "2026-12-23T08:00:00Z" or "2026-12-23" (UTC) to Unix milliseconds.
    static std::optional<int64_t> ParseIsoTime(const std::string& text);
};

}  // namespace TempoDrive
