/*
 * Provides the fixture that puts the static state of the SDK layer into a known start state before
 * each test and again afterwards. SetUp saves the asset root and data path before replacing them,
 * and TearDown puts them back. Tests then choose a channel or a whole config and step frames,
 * either as fast as possible or with real pauses for work done outside the frame loop.
 */
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "sdk/android/AndroidPlayer.h"
#include "sdk/bridge/CallBackHandler.h"
#include "sdk/bridge/SessionInvoker.h"
#include "sdk/channels/MiniGamePlatform.h"
#include "sdk/facade/AppConfigAsset.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/OrbitChannels.h"
#include "sdk/facade/SdkDeviceInfo.h"
#include "sdk/facade/SdkGameHooks.h"
#include "sdk/facade/SdkRuntimeFlags.h"
#include "sdk/host/SimulatedNativeHost.h"
#include "sdk/ios/IOSNative.h"
#include "tests/support/GameFixture.h"

namespace SdkTest {

// A game process with the SDK layer in its start state: the built-in assets of the source tree, a data
// folder of the test's own, the simulated host as the Android activity and nothing else installed.
class SdkFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Both old values must be read before they are overwritten, or TearDown would have nothing
        // to restore.
        m_previousRoot = Engine::AssetStore::builtInRoot();
        Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
        m_previousDataPath = Engine::Paths::persistentDataPath();
        Engine::Paths::SetPersistentDataPath(tempDir());
        ResetSdkStatics();
        TempoDrive::AndroidPlayer::SetCurrentActivity(&host());
    }

    void TearDown() override {
        // The base teardown runs while the host, hooks and paths of the test are still in place;
        // they are reset only after it.
        GameFixture::TearDown();
        ResetSdkStatics();
        TempoDrive::AndroidPlayer::SetCurrentActivity(nullptr);
        Engine::Log::ClearSecrets();
        Engine::AssetStore::SetBuiltInRoot(m_previousRoot);
        Engine::Paths::SetPersistentDataPath(m_previousDataPath);
    }

    // Runs before and after each test, so a test neither inherits overrides nor leaves any behind.
    // Handlers and hooks often capture locals of the test body, which makes clearing them at the
    // end necessary. A new static in the SDK layer that tests can change belongs here too.
    static void ResetSdkStatics() {
        using namespace TempoDrive;
        host().Reset();
        AppConfigAsset::OverrideForTests(std::nullopt);
        OrbitChannels::ResetForTests();
        IOSNative::SetCurrent(nullptr);
        MiniGamePlatform::SetCurrent(nullptr);
        NimbusSdk::platform = SdkPlatform::Desktop;
        NimbusSdk::LOG_MODE = false;
        NimbusSdk::UserPropertyIsEnable = true;
        NimbusSdk::OnVideoRewardSuccessEvent.Clear();
        NimbusSdk::OnIOSPauseGameEvent.Clear();
        SdkGameHooks::Reset();
        SdkRuntimeFlags::isDebug = false;
        SdkDeviceInfo::Reset();
        CallBackHandler::ClearAll();
        SessionInvoker::ResetForTests();
    }

    static TempoDrive::SimulatedNativeHost& host() { return TempoDrive::SimulatedNativeHost::Instance(); }

    static void UseChannel(TempoDrive::AppChannel channel) {
        TempoDrive::AppConfigAsset config;
        // The other fields keep their defaults. The override holds until ResetSdkStatics passes
        // nullopt.
        config.CHANNEL = channel;
        TempoDrive::AppConfigAsset::OverrideForTests(config);
    }
    static void UseConfig(const TempoDrive::AppConfigAsset& config) {
        TempoDrive::AppConfigAsset::OverrideForTests(config);
    }

    // Frames of 1/60 s until pred holds; false after maxFrames.
    bool FramesUntil(const std::function<bool()>& pred, int maxFrames = 600) {
        return Engine::Runtime::Instance().RunUntil(pred, maxFrames);
    }
    // Frames with real pauses, for answers that come over the network.
    bool WaitReal(const std::function<bool()>& pred, int maxFrames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default 2000 rounds sleep for at least 4 s in total and advance about 33 s of game time.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred())
                return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Covers a condition that became true in the very last frame.
        return pred();
    }

private:
    std::string m_previousRoot;
    std::string m_previousDataPath;
};

}  // namespace SdkTest
