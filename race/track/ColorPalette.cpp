/*
 * Turns palette text into colour themes, with a built-in pair as the fallback. FromJson collects
 * entries in a local palette and hands it over once enough are valid; FromJsonOrDefault wraps it
 * for callers that need a usable palette whatever the text holds.
 */
#include "race/track/ColorPalette.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace TempoDrive {

namespace {

bool ReadColor(const nlohmann::json& entry, const char* key, glm::vec4& out) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_object())
        return false;
    const char* channels[] = {"r", "g", "b", "a"};
    glm::vec4 color(1.0f);
    for (int c = 0; c < 4; ++c) {
        auto v = it->find(channels[c]);
        if (v == it->end()) {
            // Alpha may be absent and then keeps the 1 that color starts with. An alpha that is
            // present but not a number still rejects the colour.
            if (c == 3)
                continue;
            return false;
        }
        if (!v->is_number())
            return false;
        color[c] = v->get<float>();
    }
    out = color;
    return true;
}

}  // namespace

bool ColorPalette::FromJson(const std::string& json, ColorPalette& out, std::string* error) {
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    // With exceptions switched off, bad text gives a discarded value instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded())
        return fail("调色板不是有效的JSON");
    // The contains test must come first, because operator[] on a const JSON object requires the
    // key to exist.
    if (!root.is_object() || !root.contains("colorConfigs") || !root["colorConfigs"].is_array())
        return fail("调色板缺少colorConfigs数组");

    ColorPalette parsed;
    int index = 0;
    for (const auto& entry : root["colorConfigs"]) {
        ColorConfig config;
        const bool ok = entry.is_object() && entry.contains("id") && entry["id"].is_number_integer() &&
                        ReadColor(entry, "sideDownColor", config.sideDownColor) &&
                        ReadColor(entry, "sideRoadColor", config.sideRoadColor) &&
                        ReadColor(entry, "bottomColor", config.bottomColor);
        if (ok) {
            config.id = entry["id"].get<int>();
            parsed.colorConfigs.push_back(config);
        } else {
            Engine::Log::Warning("调色板第" + std::to_string(index) + "项格式错误,已跳过");
        }
        // Skipped entries are counted too, so the logged number is the zero-based position in the
        // source array.
        ++index;
    }
    if (static_cast<int>(parsed.colorConfigs.size()) < kMinimumThemes)
        return fail("调色板主题不足" + std::to_string(kMinimumThemes) + "个(有效" +
                    std::to_string(parsed.colorConfigs.size()) + "个)");
    // Assigned last, so each failing return above leaves the caller's palette as it was.
    out = std::move(parsed);
    return true;
}

ColorPalette ColorPalette::FromJsonOrDefault(const std::string& json) {
    ColorPalette palette;
    std::string error;
    if (FromJson(json, palette, &error))
        return palette;
    Engine::Log::Error(std::string(kAddress) + ": " + error + ",使用默认调色板");
    return Default();
}

ColorPalette ColorPalette::Default() {
    ColorPalette palette;
    palette.colorConfigs.push_back(
        ColorConfig{0, {0.3f, 0.05f, 0.55f, 1.0f}, {0.95f, 0.2f, 0.78f, 1.0f}, {0.08f, 0.03f, 0.18f, 1.0f}});
    palette.colorConfigs.push_back(
        ColorConfig{1, {0.02f, 0.22f, 0.45f, 1.0f}, {0.1f, 0.88f, 0.95f, 1.0f}, {0.02f, 0.06f, 0.14f, 1.0f}});
    return palette;
}

}  // namespace TempoDrive
