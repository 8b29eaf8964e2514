#include "app/Application.h"
#include "BuildPaths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/AutoPlayer.h"
#include "app/RunReport.h"
#include "app/ScriptPlayer.h"
#include "app/window/WindowedRun.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RealClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILayoutLoader.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameMode.h"
#include "race/scenes/SceneBuilders.h"
#include "race/state/GameFSM.h"
#include "race/timeline/MusicMedia.h"
#include "screens/common/ScreenRegistry.h"
#include "sdk/host/SimulatedNativeHost.h"

namespace TempoDrive {

namespace {

// Whether an Application set up its engine before in this process.
bool g_gameRanBefore = false;

double WallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Application::Application(CommandLine options) : m_options(std::move(options)) {}

Application::~Application() = default;

std::vector<std::string> Application::DefaultAssetRoots() {
    std::vector<std::string> roots;
    if (const char* env = std::getenv("TEMPODRIVE_ASSETS"))
        roots.emplace_back(env);
    roots.emplace_back(TEMPODRIVE_GENERATED_ASSETS);
    roots.emplace_back(TEMPODRIVE_SOURCE_ASSETS);
    return roots;
}

std::string Application::Prepare() {
    m_prepared = true;
    std::string error;
    if (!m_options.sdkSettingsPath.empty() && !m_sdkSettings.LoadFile(m_options.sdkSettingsPath, &error))
        return "--sdk-settings " + m_options.sdkSettingsPath + ": " + error;
    if (!m_sdkSettings.ApplyOverrides(m_options.sdkOverrides, &error))
        return "--sdk: " + error;
    if (!m_options.scriptPath.empty()) {
        error = InputScript::Load(m_options.scriptPath, m_script);
        if (!error.empty())
            return "--script " + error;
    }
    return {};
}

bool Application::SetUpEngine() {
    std::unique_ptr<Engine::Clock> clock;
    if (m_options.headless) {
        auto sim = std::make_unique<Engine::SimulatedClock>(m_options.frameSeconds);
        if (m_options.clockUnixMillis)
            sim->setWallStart(*m_options.clockUnixMillis);
        clock = std::move(sim);
    } else {
        auto real = std::make_unique<Engine::RealClock>();
        if (m_options.clockUnixMillis)
            real->setWallOffsetMillis(*m_options.clockUnixMillis - real->UnixMillis());
        clock = std::move(real);
    }
    Engine::Runtime::Reset(std::move(clock));
    // A game that ran before in this process (benchmark repetitions) left singletons and listeners that
    // pointed into its runtime: they go with it, so this game starts as from a fresh process.
    if (g_gameRanBefore) {
        NimbusFramework::EventCenter::Clear();
        NimbusFramework::SingletonRegistry::ResetAll();
    }
    g_gameRanBefore = true;
    Engine::Random::Seed(m_options.seed);
    if (!m_options.dataDir.empty())
        Engine::Paths::SetPersistentDataPath(m_options.dataDir);
    Engine::Paths::EnsureDirectory(Engine::Paths::persistentDataPath());
    // One game process per save: a second one would pay its races over the first one's figures.
    std::string why;
    if (!m_dataLock.Acquire(Engine::Paths::persistentDataPath(), why)) {
        std::fprintf(stderr, "tempodrive: %s; close it or use another --data-dir\n", why.c_str());
        return false;
    }
    Engine::PreferenceStore::OpenInstance(Engine::Paths::persistentDataPath() + "/prefs.sqlite");

    // Asset roots, searched first to last: --asset-root folders, then the defaults.
    Engine::AssetStore::ClearRoots();
    for (const auto& root : m_options.assetRoots)
        Engine::AssetStore::AddRoot(root);
    for (const auto& root : DefaultAssetRoots())
        Engine::AssetStore::AddRoot(root);
    Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
    Engine::AudioModule::Install();
    // Without a window nothing draws, so no image needs its pixels unless something reads them.
    Engine::Texture2D::DeferDecoding(m_options.headless);
    Engine::UILayoutLoader::RegisterAssetLoader();
    Engine::AudioDevice::Init(m_options.headless);
    Engine::RenderSystem::Instance().Install();

    // The game: its screens, its scenes and the desktop stand-in of the native SDK.
    ScreenRegistry::RegisterAll();
    SceneBuilders::RegisterAll();
    SimulatedNativeHost::Instance().SetSettings(m_sdkSettings);
    return true;
}

void Application::ApplyFirstRace() {
    if (!m_options.mode && !m_options.song)
        return;
    // Registered before the launch scene exists, so it runs before the splash answers the same event.
    auto once = std::make_shared<bool>(false);
    m_firstRace = NimbusFramework::CallBack<>([this, once] {
        if (*once)
            return;
        *once = true;
        if (m_options.song) {
            MusicManager* catalogue = MusicManager::Instance();
            // A catalogue song or a guide song (the region's "{region}_Guide", or "Guide").
            if (!catalogue->FindMusic(*m_options.song)) {
                // A wrong value of an option: exit 2 before any race, instead of playing another song.
                std::fprintf(stderr, "tempodrive: --song '%s' is not a song of the catalogue\n",
                             m_options.song->c_str());
                m_unknownSong = true;
                Engine::Runtime::Instance().Quit();
                return;
            }
            catalogue->setCurrentSelectMusicId(*m_options.song);
        }
        if (m_options.mode)
            GameApp::Instance()->gameMode =
                Engine::EnumTable<GameMode>::Parse(*m_options.mode).value_or(GameMode::default_song);
    });
    NimbusFramework::EventCenter::AddListener(EventName::LoadingToGame, m_firstRace);
    m_firstRaceListening = true;
}

void Application::InstallPlayers() {
    if (!m_report)
        m_report = std::make_unique<RunReport>();
    m_report->Begin();
    if (!m_options.scriptPath.empty())
        m_scriptPlayer = std::make_unique<ScriptPlayer>(m_script, *m_report);
    if (m_options.autoplay) {
        AutoPlayer::Options o;
        o.missRate = m_options.missRate;
        o.crashes = m_options.crashes;
        o.crashFrom = m_options.crashFrom;
        o.reviveAccept = m_options.reviveAccept;
        o.maxRevives = m_options.maxRevives;
        o.mode = m_options.mode;
        o.races = m_options.races;
        o.pauseHold = m_options.pauseHold;
        m_autoplay = std::make_unique<AutoPlayer>(o, *m_report);
    }
    GameFSM::SetObserver([this](std::optional<GameState> from, GameState to) {
        m_report->OnStateChange(from, to);
        if (m_scriptPlayer)
            m_scriptPlayer->OnStateChange(to);
        if (m_autoplay)
            m_autoplay->OnStateChange(to);
    });
    // Input goes in before the frame's event-system phase dispatches it.
    m_inputHook = Engine::Runtime::Instance().AddHook(Engine::Phase::Input, [this] {
        // A window starts each frame's key edges as it pumps its events (earlier in this phase).
        if (!m_window)
            Engine::Input::BeginFrame();
        if (m_scriptPlayer)
            m_scriptPlayer->Update();
        if (m_autoplay)
            m_autoplay->Update();
        if (GameApp::started())
            m_keyboard.Update();
        StallOnce();
        ApplyGlow();
    });
}

// --no-glow keeps the glow pass off; --glow-alternate switches it every so many frames.
void Application::ApplyGlow() {
    bool on = !m_options.noGlow;
    if (m_options.glowAlternate > 0) {
        on = on && (m_frames / m_options.glowAlternate) % 2 == 0;
        m_report->MarkGlow(on);
    }
    Engine::RenderSystem::Instance().backend().setBloomAllowed(on);
}

void Application::StallOnce() {
    if (m_stalled || m_options.stallAt < 0.0)
        return;
    const MusicMedia* media = MusicMedia::Current();
    if (!media || media->PlayTime() < m_options.stallAt)
        return;
    m_stalled = true;
    Engine::Log::Info("tempodrive: stalling the main thread for " + std::to_string(m_options.stallSeconds) +
                      " s at race time " + std::to_string(media->PlayTime()) + " s");
    std::this_thread::sleep_for(std::chrono::duration<double>(m_options.stallSeconds));
}

bool Application::Done(std::string& reason) const {
    auto& runtime = Engine::Runtime::Instance();
    if (runtime.quitRequested()) {
        reason = "quit";
        return true;
    }
    if (m_scriptPlayer && m_scriptPlayer->failed()) {
        reason = "script-failed";
        return true;
    }
    if (m_scriptPlayer && m_scriptPlayer->quitRequested()) {
        reason = "script-quit";
        return true;
    }
    if (m_options.races && m_report->finalRaces() >= *m_options.races &&
        Engine::Time::unscaledTime() - m_report->lastSettlementTime() >= kSettleGraceSeconds) {
        reason = "races";
        return true;
    }
    if (m_options.frames && m_frames >= *m_options.frames) {
        reason = "frames";
        return true;
    }
    // Clock time, not game time: a paused race (time scale 0) must not hold the limit back.
    if (m_options.maxSeconds && Engine::Time::unscaledTime() >= *m_options.maxSeconds) {
        reason = "max-seconds";
        return true;
    }
    if (!m_window && !m_options.headless && !m_options.frames && !m_options.maxSeconds && !m_options.races) {
        // Nothing would ever end a windowless interactive run.
        Engine::Log::Warning("tempodrive: no window and no limit; use --headless with --autoplay or a limit");
        reason = "no-window";
        return true;
    }
    return false;
}

bool Application::Start() {
    m_wallStart = WallNow();
    if (!m_prepared) {
        if (std::string error = Prepare(); !error.empty()) {
            std::fprintf(stderr, "tempodrive: %s\n", error.c_str());
            return false;
        }
    }
    // Every error line from here on is in the report, the start-up's too.
    m_report = std::make_unique<RunReport>();
    m_report->CollectErrors();
    if (!SetUpEngine())
        return false;
    InstallPlayers();
    ApplyFirstRace();

    // A window when one is asked for and can be opened; otherwise the run goes on with the null back ends.
    if (!m_options.headless) {
        WindowedRunOptions window;
        window.screenshotPath = m_options.screenshotPath;
        window.screenshotAt = m_options.screenshotAt;
        window.vsync = window.limitFrameRate = !m_options.noFrameLimit;
        m_window = WindowedRun::Start(window);
        if (!m_window)
            Engine::Log::Warning("tempodrive: no window could be opened; running without one");
    }
    Engine::Runtime::Instance().scenes().LoadScene(SceneBuilders::kLaunch);
    Engine::Log::Info("tempodrive: launch scene loaded (" + std::string(m_window ? "window" : "headless") +
                      ", seed " + std::to_string(m_options.seed) + ")");
    return true;
}

void Application::Step() {
    Engine::Runtime::Instance().Tick();
    ++m_frames;
}

int Application::Run() {
    if (!Start())
        return 2;
    std::string reason;
    while (!Done(reason))
        Step();
    return Finish(reason);
}

int Application::Finish(const std::string& reason) {
    auto& runtime = Engine::Runtime::Instance();
    bool windowOk = true;
    if (m_window)
        windowOk = m_window->Finish();

    const double seconds = Engine::Time::unscaledTime();
    std::printf(
        "tempodrive: ran %lld frames, %.2f s, %d races settled, %zu components live, %d errors logged (%s)\n",
        static_cast<long long>(m_frames), seconds, m_report->finalRaces(), runtime.componentCount(),
        m_report->errorCount(), reason.c_str());
    Engine::PreferenceStore::Instance().Save();

    int status = 0;
    if (m_unknownSong) {
        status = 2;
    } else if (m_scriptPlayer && m_scriptPlayer->failed()) {
        for (const std::string& failure : m_report->failures())
            std::fprintf(stderr, "tempodrive: %s\n", failure.c_str());
        status = 3;
    } else if (m_options.races && m_report->finalRaces() < *m_options.races) {
        std::fprintf(stderr, "tempodrive: only %d of %d races reached their settlement (stopped: %s)\n",
                     m_report->finalRaces(), *m_options.races, reason.c_str());
        status = 4;
    } else if (!windowOk) {
        status = 1;
    }

    // A wrong option value is refused like the others: no run, no report.
    if (!m_options.reportPath.empty() && !m_unknownSong) {
        std::ofstream out(m_options.reportPath);
        if (out)
            out << m_report->ToJson(m_frames, seconds, m_options.seed, m_options.headless, reason,
                                    WallNow() - m_wallStart)
                << "\n";
        if (!out) {
            std::fprintf(stderr, "tempodrive: cannot write the report to %s\n", m_options.reportPath.c_str());
            if (status == 0)
                status = 1;
        }
    }

    GameFSM::SetObserver({});
    if (m_firstRaceListening)
        NimbusFramework::EventCenter::RemoveListener(EventName::LoadingToGame, m_firstRace);
    m_firstRaceListening = false;
    if (m_inputHook)
        runtime.RemoveHook(m_inputHook);
    m_inputHook = 0;
    m_report->End();
    m_window.reset();
    // The scenes go now, while the services their objects unhook from still exist (not at process exit).
    Engine::Runtime::Reset();
    Engine::AudioDevice::Shutdown();
    return status;
}

}  // namespace TempoDrive
