/*
 * Gives each test a private temporary folder, a preference store inside it and cleared game-wide
 * registries. SetUp builds these on top of EngineFixture, and TearDown ends the runtime first and
 * deletes the folder last.
 */
#include "tests/support/GameFixture.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/platform/PreferenceStore.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/events/EventCenter.h"
#include "framework/save/SaveKit.h"

namespace TestSupport {

namespace {
void ResetGameStatics() {
    NimbusFramework::EventCenter::Clear();
    NimbusFramework::SingletonRegistry::ResetAll();
    NimbusFramework::SaveKit::ResetForTests();
}
}  // namespace

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    static std::atomic<int> counter{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tempodrive-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a run that ended before its TearDown may have left a folder of
    // this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    m_dir = dir.string();
    m_prefsPath = (dir / "prefs.sqlite").string();
    Engine::PreferenceStore::OpenInstance(m_prefsPath);
    ResetGameStatics();
}

void GameFixture::TearDown() {
    // Scene objects go first, while their listeners and services are still registered.
    EngineFixture::TearDown();
    ResetGameStatics();
    Engine::PreferenceStore::CloseInstance();
    // The store is closed before its file is deleted. The error_code overload reports a failed
    // removal there instead of throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void GameFixture::ReopenPreferences() {
    Engine::PreferenceStore::OpenInstance(m_prefsPath);
}

}  // namespace TestSupport
