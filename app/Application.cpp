#include "app/Application.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILayoutLoader.h"
#include "engine/core/Random.h"
#include "engine/core/RealClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

namespace TempoDrive {

Application::Application(CommandLine options) : m_options(std::move(options)) {}

std::vector<std::string> Application::DefaultAssetRoots() {
    std::vector<std::string> roots;
    if (const char* env = std::getenv("TEMPODRIVE_ASSETS")) roots.emplace_back(env);
    roots.emplace_back(TEMPODRIVE_GENERATED_ASSETS);
    roots.emplace_back(TEMPODRIVE_SOURCE_ASSETS);
    return roots;
}

void Application::SetUpEngine() {
    std::unique_ptr<Engine::Clock> clock;
    if (m_options.headless) {
        auto sim = std::make_unique<Engine::SimulatedClock>(m_options.frameSeconds);
        if (m_options.clockUnixMillis) sim->setWallStart(*m_options.clockUnixMillis);
        clock = std::move(sim);
    } else {
        auto real = std::make_unique<Engine::RealClock>();
        if (m_options.clockUnixMillis) real->setWallOffsetMillis(*m_options.clockUnixMillis - real->UnixMillis());
        clock = std::move(real);
    }
    Engine::Runtime::Reset(std::move(clock));
    Engine::Random::Seed(m_options.seed);
    if (!m_options.dataDir.empty()) Engine::Paths::SetPersistentDataPath(m_options.dataDir);
    Engine::Paths::EnsureDirectory(Engine::Paths::persistentDataPath());
    Engine::PreferenceStore::OpenInstance(Engine::Paths::persistentDataPath() + "/prefs.sqlite");

    // Asset roots, searched first to last: --asset-root folders, then the defaults.
    Engine::AssetStore::ClearRoots();
    for (const auto& root : m_options.assetRoots) Engine::AssetStore::AddRoot(root);
    for (const auto& root : DefaultAssetRoots()) Engine::AssetStore::AddRoot(root);
    Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
    Engine::AudioModule::Install();
    Engine::UILayoutLoader::RegisterAssetLoader();
    Engine::AudioDevice::Init(m_options.headless);
    Engine::RenderSystem::Instance().Install();
}

int Application::Run() {
    SetUpEngine();
    int errors = 0;
    const int sink = Engine::Log::AddSink([&errors](Engine::LogLevel level, const std::string&) {
        if (level == Engine::LogLevel::Error) ++errors;
    });

    auto& runtime = Engine::Runtime::Instance();
    if (!Engine::SceneManager::HasBuilder("Launch"))
        Engine::SceneManager::RegisterBuilder("Launch", [](Engine::Scene&) {});
    runtime.scenes().LoadScene("Launch");
    Engine::Log::Info("tempodrive: launch scene loaded (" + std::string(m_options.headless ? "headless" : "window") +
                      ", seed " + std::to_string(m_options.seed) + ")");

    int64_t frames = 0;
    while (!runtime.quitRequested()) {
        if (m_options.frames && frames >= *m_options.frames) break;
        if (m_options.maxSeconds && Engine::Time::time() >= *m_options.maxSeconds) break;
        if (!m_options.headless && !m_options.frames && !m_options.maxSeconds) {
            // The window arrives with the front end; until then a windowed start runs one frame and says so.
            Engine::Log::Warning("tempodrive: no window back end in this build; use --headless");
            break;
        }
        runtime.Tick();
        ++frames;
    }
    const double seconds = Engine::Time::time();
    std::printf("tempodrive: ran %lld frames, %.2f s of game time, %zu components live, %d errors logged\n",
                static_cast<long long>(frames), seconds, runtime.componentCount(), errors);
    WriteReport(frames, seconds, errors);
    Engine::Log::RemoveSink(sink);
    Engine::PreferenceStore::Instance().Save();
    Engine::AudioDevice::Shutdown();
    return 0;
}

void Application::WriteReport(int64_t frames, double seconds, int errors) const {
    if (m_options.reportPath.empty()) return;
    nlohmann::ordered_json report;
    report["seed"] = m_options.seed;
    report["headless"] = m_options.headless;
    report["frames"] = frames;
    report["seconds"] = seconds;
    report["errors"] = errors;
    std::ofstream out(m_options.reportPath);
    if (!out) {
        Engine::Log::Error("tempodrive: cannot write the report to " + m_options.reportPath);
        return;
    }
    out << report.dump(2) << "\n";
}

}  // namespace TempoDrive
