/*
 * Checks the shipped .tpl layouts against the code and art they depend on. One test instantiates
 * them through the asset store and treats any error line in the log as a failure; the other reads
 * the same files as plain JSON, walks the node tree for sprite addresses and loads those from the
 * asset roots the fixture has added. Both get their list from ShippedLayouts, so a new layout is
 * covered without touching the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace ScreenTests {
namespace {

namespace fs = std::filesystem;

// Every shipped layout, by its address without the suffix ("UI/UIView/GameView").
std::vector<std::string> ShippedLayouts() {
    std::vector<std::string> addresses;
    const fs::path root(TEMPODRIVE_SOURCE_ASSETS);
    for (const auto& file : fs::recursive_directory_iterator(root))
        if (file.path().extension() == ".tpl") {
            fs::path address = file.path().lexically_relative(root);
            address.replace_extension();
            addresses.push_back(address.generic_string());
        }
    // Directory iteration has no defined order; sorting keeps the run and its failure output the
    // same everywhere.
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Case is ignored, so "sprite" and "iconSprite" both match. The length test must come first: for a
// shorter key, size() - 6 would wrap around.
bool NamesASprite(const std::string& key) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.size() >= 6 && lower.compare(lower.size() - 6, 6, "sprite") == 0;
}

// The sprite addresses in a component's settings: every string under a key ending in "sprite" (an
// Image's "sprite", a layout variant's "iconSprite"), at any depth.
void SpritesIn(const nlohmann::json& value, const std::string& where, std::vector<std::string>& out) {
    if (!value.is_structured())
        return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        // is_object() is tested before key() because key() throws on an array iterator. Elements
        // of an array have no key and are reached by the recursion only.
        if (it.value().is_string() && value.is_object() && NamesASprite(it.key()))
            out.push_back(where + ": " + it.key() + " = " + it.value().get<std::string>());
        SpritesIn(it.value(), where, out);
    }
}

// "node path: key = address" for every sprite the node's components and its descendants' name.
void SpriteAddresses(const nlohmann::json& node, const std::string& path, std::vector<std::string>& out) {
    for (const auto& component : node.value("components", nlohmann::json::array()))
        SpritesIn(component, path, out);
    for (const auto& child : node.value("children", nlohmann::json::array()))
        SpriteAddresses(child, path + "/" + child.value("name", "GameObject"), out);
}

class LayoutKeysTest : public ScreenFixture {};

TEST_F(LayoutKeysTest, EveryShippedLayoutBuildsWithKnownKeysOnly) {
    const std::vector<std::string> layouts = ShippedLayouts();
    // Guards against a list that is empty or far too short, with which the loop would pass without
    // checking much.
    ASSERT_GT(layouts.size(), 30u);
    for (const std::string& address : layouts) {
        SCOPED_TRACE(address);
        // A new capture per layout ties an error to the address in the trace. The lines are
        // checked before the release, so what the release logs is not judged.
        TestSupport::LogCapture log;
        Engine::GameObject* layout = Engine::AssetStore::Instance().Instantiate(address);
        ASSERT_NE(layout, nullptr);
        for (const auto& line : log.lines())
            EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
        Engine::AssetStore::Instance().ReleaseInstance(layout);
        Frames(1);
    }
}

TEST_F(LayoutKeysTest, EverySpriteALayoutNamesIsAmongTheGeneratedArt) {
    for (const std::string& address : ShippedLayouts()) {
        std::ifstream in(fs::path(TEMPODRIVE_SOURCE_ASSETS) / (address + ".tpl"));
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> sprites;
        SpriteAddresses(nlohmann::json::parse(text.str()), address, sprites);
        for (const std::string& entry : sprites) {
            // The search runs from the end because the address comes last:
            // "UI/UIView/GameView/Main: sprite = a/b" gives "a/b".
            const std::string sprite = entry.substr(entry.rfind(" = ") + 3);
            EXPECT_NE(Engine::AssetStore::Instance().LoadAsset<Engine::Sprite>(sprite), nullptr) << entry;
        }
    }
}

}  // namespace
}  // namespace ScreenTests
