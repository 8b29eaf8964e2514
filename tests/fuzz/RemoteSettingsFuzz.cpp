// The remote parameter set as the SDK hands it over: parsed, range-checked, applied and (when it passes)
// cached. The save stays in one open batch for the whole run, so nothing reaches the disk per input; the
// simulated host's analytics lines go to /dev/null and its call list is emptied per input, so a long run
// neither fills a disk nor grows. Each input starts from the cached set of one earlier answer; the
// packaged parameter list is read once, with the first input.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/save/SaveBatch.h"
#include "framework/save/SaveKit.h"
#include "sdk/host/SimulatedNativeHost.h"

using TempoDrive::OperationManager;

namespace {

// The run's scratch folder, removed at exit: made before the preference store opens, so it is destroyed
// after the store has closed its file.
struct ScratchFolder {
    std::filesystem::path path;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsole(false);
    static ScratchFolder scratch{std::filesystem::temp_directory_path() /
                                 ("tempodrive-fuzz-" + std::to_string(::getpid()))};
    const std::filesystem::path& dir = scratch.path;
    std::filesystem::create_directories(dir);
    Engine::Paths::SetPersistentDataPath(dir.string());
    TempoDrive::SimulatedNativeHost::Instance().settings().analyticsFile = "/dev/null";
    Engine::PreferenceStore::OpenInstance((dir / "prefs.sqlite").string());
    Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
    NimbusFramework::SaveKit::prefix = "TempoDrive_";
    // Never closed, and never destroyed: a batch ending at exit would write through a save kit that the
    // static destructors have already taken down.
    static auto* batch = new NimbusFramework::SaveBatch;
    (void)batch;
    TempoDrive::DBManager::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A set was received before, so no request goes to the SDK at the first use.
    TempoDrive::DBManager::userInfo()->operationConfig.setValue(R"({"rc_is_firebase": -1})");
    OperationManager::ResetForTests();
    TempoDrive::SimulatedNativeHost::Instance().ClearCalls();
    OperationManager::OnRequestRemoteConfigCompleted(std::string(reinterpret_cast<const char*>(data), size));
    // Every parameter the race depends on stays in its range whatever the answer said.
    const int speed = OperationManager::rc_vehicle_speed();
    const float density = OperationManager::rc_obstacle_density();
    const float ratio = OperationManager::rc_score_to_coin_ratio();
    if (speed < 10 || speed > 500 || !(density >= 0.0f && density <= 1.0f) || !std::isfinite(ratio) ||
        OperationManager::rc_level_lifenum() < 1)
        __builtin_trap();
    (void)OperationManager::GetVehicleAwardConfig();
    return 0;
}
