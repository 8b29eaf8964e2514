#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameTimeHistogram.h"
#include "engine/core/Ref.h"
#include "race/state/GameState.h"

namespace TempoDrive {

// What a run did, written as JSON by --report (schema in README.md, "Command line"): one record per race
// (mode, songs, state changes with their clock times, score, stars, lives, pickups taken and missed, coins
// paid, outcome, PVP scores, effective distance), the analytics events in the order sent, the saved values
// at exit and every error line logged. Wall-clock figures go in "timing" only, so two runs with the same
// seed write the same report apart from it.
class PickupMissCounter;

class RunReport {
public:
    struct StateChange {
        std::string state;
        double time = 0.0;  // unscaled seconds of the run's clock
    };
    struct Song {
        std::string id;
        double seconds = 0.0;  // audio length at normal speed
        double speed = 1.0;
    };
    struct Revive {
        double time = 0.0;              // unscaled seconds
        int lives = 0;                  // right after the revive
        double invincibleSeconds = -1;  // game seconds the vehicle stayed invincible (-1: still)
        double invincibleFrom = 0.0;    // game time at the revive
    };
    struct ViewSeen {
        std::string view;
        double time = 0.0;
        bool racePaused = false;  // the race manager was paused when the view appeared
    };
    struct Race {
        int index = 0;  // from 1
        std::string mode;
        std::string song;      // the selected song when the load began
        std::string songName;  // its title and artist, as the song list shows them
        std::string songArtist;
        std::vector<Song> songs;
        std::vector<StateChange> states;
        int score = 0;
        int stars = 0;
        int lives = 0;
        int pickups = 0;
        int missed = 0;  // pickups that reached the recycle volume behind the vehicle
        // Lengths of the unbroken pickup streaks, in order (a miss ends one; crashes do not).
        std::vector<int> streaks;
        int crashes = 0;
        std::vector<double> crashTimes;  // clock time of each life lost
        int revives = 0;                 // revive views answered by a watched video
        int coins = 0;
        int vehicle = 0;                     // equipped vehicle when the coins were paid
        std::string outcome = "unfinished";  // win, loss, unfinished
        std::optional<int> pvpPlayer, pvpCompetitor;
        std::string pvpPlayerName, pvpCompetitorName;
        int pvpCompetitorHead = 0;
        int effectiveDistance = 0;
        bool settled = false;
        // Views opened during the race, in order.
        std::vector<ViewSeen> views;
        // The player's lane while the race ran, each time it changed: -1 left, 0 middle, 1 right.
        std::vector<std::pair<double, int>> lanes;
        // The gain the audio back end held for the race music's voice when last seen (-1: none).
        double musicGain = -1.0;
        // The sound output, the audio offset the race applied for it, and the median of song minus race
        // time over the beats passed (milliseconds), when last seen running.
        std::string audioDevice;
        int audioOffsetMs = 0;
        double beatLagMs = 0.0;
        std::vector<Revive> reviveRecords;
        // Music progress (0..1) of the song when the race last ran.
        float progress = 0.0f;
        // The last seen life count.
        int lastLife = -1;
    };

    RunReport();
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Hooks into the log and the frame. The owner forwards the state machine's changes to OnStateChange.
    void Begin();
    void OnStateChange(std::optional<GameState> from, GameState to);
    // Starts collecting error lines (Begin does too); called at process start, before the engine and the
    // save are set up, so errors of the start-up (a save moved aside) are counted.
    void CollectErrors();
    // Unhooks; the records stay.
    void End();

    const std::vector<Race>& races() const { return m_races; }
    int settledRaces() const;
    // Settled races whose settlement frame has passed (their figures are final).
    int finalRaces() const;
    int errorCount() const { return static_cast<int>(m_errors.size()); }
    const std::vector<std::string>& errors() const { return m_errors; }
    // Seconds of unscaled clock at the first entry of GameReadyState, or -1.
    double firstReadyTime() const { return m_firstReady; }

    // A run-level failure (a script action that could not be done); also an error line.
    void AddFailure(const std::string& text);
    const std::vector<std::string>& failures() const { return m_failures; }

    // The whole report. frames, seconds, seed, headless and exitReason describe the run.
    std::string ToJson(int64_t frames, double seconds, uint64_t seed, bool headless,
                       const std::string& exitReason, double wallSeconds) const;

    // Frame CPU time of the frames spent in GameRunningState, milliseconds (for the timing section).
    const FrameTimeHistogram& runningFrameCpuMs() const { return m_runningCpu; }

    // This frame is drawn with the glow (true) or without: running frames are timed per kind too, for
    // the timing section's glow comparison. Not called: no comparison.
    void MarkGlow(bool on);

    // Unscaled seconds at which the latest race entered its settlement, or -1.
    double lastSettlementTime() const { return m_lastSettlement; }

private:
    void OnFrameEnd();
    void TrackViews(Race& race);
    void Snapshot(Race& race);

    std::vector<Race> m_races;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_failures;
    std::vector<std::string> m_tips;  // toast texts, in order
    // Summarised as they come: a list per frame would grow with the run (an endless run has no end).
    FrameTimeHistogram m_runningCpu;
    // Main-thread CPU of each running frame: all of it, and all but the render phase (the back end's
    // GL calls and the driver work they do on this thread).
    FrameTimeHistogram m_runningMainCpu;
    FrameTimeHistogram m_runningGameCpu;
    // The beat lags the race's median was last taken over (race index, count): it changes only on a beat.
    int m_lagsRace = -1;
    size_t m_lagsCount = 0;
    double m_frameThreadStart = 0.0;
    double m_renderThreadStart = 0.0;
    // Wall milliseconds from the start of each running frame to the start of the next, and game CPU,
    // by kind ([1]: drawn with the glow) when MarkGlow is called.
    struct WallTotal {
        double ms = 0.0;
        int64_t frames = 0;
    };
    WallTotal m_runningWall[2];
    FrameTimeHistogram m_runningGameCpuByGlow[2];
    double m_frameWallStart = -1.0;
    bool m_lastFrameRunning = false;
    bool m_frameGlow = false, m_lastFrameGlow = false, m_glowMarked = false;
    int m_renderStartHook = 0;
    double m_firstReady = -1.0;
    double m_firstReadyWall = -1.0;
    double m_frameCpuStart = 0.0;
    bool m_inRunning = false;
    int m_logSink = 0;
    int m_frameHook = 0;
    int m_frameStartHook = 0;
    int m_pendingFinal = -1;  // race index whose settlement frame ends now
    int m_finalRaces = 0;
    double m_wallStart = 0.0;
    double m_lastSettlement = -1.0;
    std::vector<std::string> m_openViews;
    Engine::Ref<PickupMissCounter> m_missCounter;
};

}  // namespace TempoDrive
