#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "engine/assets/AssetStore.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/save/SaveKit.h"
#include "tests/support/GameFixture.h"

namespace DataTests {

// A game process with the shipped built-in resources and the save prefix of the game. Restart() is a new
// start of the game on the same saved data.
class StoreFixture : public TestSupport::GameFixture {
protected:
    static std::string ShippedAssets() {
        return std::filesystem::weakly_canonical(std::filesystem::path(TEMPODRIVE_TEST_FIXTURES) / ".." /
                                                 ".." / "assets")
            .string();
    }

    void SetUp() override {
        GameFixture::SetUp();
        m_previousBuiltIn = Engine::AssetStore::builtInRoot();
        UseBuiltInRoot(ShippedAssets());
        NimbusFramework::SaveKit::prefix = "TempoDrive_";
    }

    void TearDown() override {
        GameFixture::TearDown();
        for (const std::string& root : m_addedRoots)
            Engine::AssetStore::RemoveRoot(root);
        Engine::AssetStore::SetBuiltInRoot(m_previousBuiltIn);
    }

    // Built-in resources come from root, which is also the first search root for the test's duration.
    void UseBuiltInRoot(const std::string& root) {
        const auto roots = Engine::AssetStore::roots();
        const std::string normal = std::filesystem::absolute(root).lexically_normal().string();
        if (std::find(roots.begin(), roots.end(), normal) == roots.end() &&
            std::find(m_addedRoots.begin(), m_addedRoots.end(), normal) == m_addedRoots.end())
            m_addedRoots.push_back(normal);
        Engine::AssetStore::Instance().Reset();
        Engine::AssetStore::SetBuiltInRoot(root);
        Engine::AssetStore::AddRoot(root, /*front=*/true);  // also first for loads by address
    }

    // A copy of the shipped resources under the test's folder, with one file replaced.
    std::string ResourcesWith(const std::string& relativePath, const std::string& contents) {
        const std::filesystem::path root = std::filesystem::path(tempDir()) / "resources";
        std::filesystem::create_directories(root);
        for (const char* folder : {"Config", "SO"})
            std::filesystem::copy(
                std::filesystem::path(ShippedAssets()) / folder, root / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::ofstream(root / relativePath, std::ios::binary | std::ios::trunc) << contents;
        return root.string();
    }

    // The game stops and starts again: memory is rebuilt from the saved data.
    void Restart() {
        NimbusFramework::SaveKit::Save();
        NimbusFramework::SingletonRegistry::ResetAll();
        ReopenPreferences();
        TempoDrive::DBManager::Init();
    }

private:
    std::string m_previousBuiltIn;
    std::vector<std::string> m_addedRoots;
};

}  // namespace DataTests
