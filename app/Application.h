#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/KeyboardControls.h"
#include "engine/platform/FolderLock.h"
#include "framework/events/CallBack.h"
#include "sdk/host/SimulatedHostSettings.h"

namespace TempoDrive {

class AutoPlayer;
class WindowedRun;
class RunReport;
class ScriptPlayer;

// Sets up the engine for a window or a headless run, boots the launch scene and runs the main loop until
// the game quits, the races asked for are settled, a script quits or fails, or a --frames / --max-seconds
// limit is reached. Exit status: 0 done, 2 bad options or input files, 3 a script action that could not
// be done, 4 fewer races settled than --races asked for.
class Application {
public:
    explicit Application(CommandLine options);
    ~Application();
    // Start, Step until Done, Finish. Returns the process exit status.
    int Run();

    // The run in steps (benchmarks and tests drive it frame by frame): Start sets everything up and loads
    // the launch scene (false, with the reason printed, when an option's file is bad); Step runs one
    // frame; Done says whether the run should end and why; Finish writes the report and returns the exit
    // status.
    bool Start();
    void Step();
    bool Done(std::string& reason) const;
    // The --stall-at stall, once the race time reaches it.
    void StallOnce();
    void ApplyGlow();
    int Finish(const std::string& reason);
    int64_t frames() const { return m_frames; }
    RunReport& report() { return *m_report; }

    // Reads the files the options name (simulated SDK settings, input script); an error text naming the
    // option and the problem, or empty.
    std::string Prepare();

    // Folders searched for assets, first to last: --asset-root folders, generated content, built-in.
    static std::vector<std::string> DefaultAssetRoots();

    // Seconds after the last asked-for race reached its settlement before the run ends, so the result
    // view has opened and run its opening.
    static constexpr double kSettleGraceSeconds = 3.0;

private:
    // False (with the reason on stderr) when the data folder is in use by another game process.
    bool SetUpEngine();
    void InstallPlayers();
    void ApplyFirstRace();

    CommandLine m_options;
    SimulatedHostSettings m_sdkSettings;
    InputScript m_script;
    bool m_prepared = false;
    bool m_stalled = false;
    std::unique_ptr<RunReport> m_report;
    std::unique_ptr<AutoPlayer> m_autoplay;
    std::unique_ptr<ScriptPlayer> m_scriptPlayer;
    KeyboardControls m_keyboard;
    std::unique_ptr<WindowedRun> m_window;
    NimbusFramework::CallBack<> m_firstRace;
    bool m_firstRaceListening = false;
    Engine::FolderLock m_dataLock;  // held for the whole run
    bool m_unknownSong = false;     // --song named no song of the catalogue: exit 2
    int m_inputHook = 0;
    int64_t m_frames = 0;
    double m_wallStart = 0.0;
};

}  // namespace TempoDrive
