/*
 * Builds the configuration from JSON text, starting from the defaults and replacing one member at
 * a time. Instance() prefers the test override, then the resource, then plain defaults. Parse does
 * not stop at a bad member: it notes the problem, leaves the rest to be read, and Instance() logs
 * all notes as one line.
 */
#include "sdk/facade/AppConfigAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace TempoDrive {

namespace {

// Accepts a whole number within first..last or a member name. The range is checked before the
// cast, so 7 becomes AppChannel::WeChat while 11 is refused and leaves out untouched.
template <class E>
bool ReadEnum(const nlohmann::json& value, int first, int last, E& out) {
    if (value.is_number_integer()) {
        const int n = value.get<int>();
        if (n < first || n > last)
            return false;
        out = static_cast<E>(n);
        return true;
    }
    // Every named member lies in first..last.
    return value.is_string() && Engine::EnumTable<E>::TryParse(value.get<std::string>(), out);
}

// The one shared slot, returned by reference so that OverrideForTests can write it and Instance()
// can read it.
std::optional<AppConfigAsset>& Override() {
    static std::optional<AppConfigAsset> config;
    return config;
}

void Note(std::string* error, const std::string& text) {
    if (!error)
        return;
    // Separates only from earlier text: "a" and then "b" give "a; b".
    if (!error->empty())
        *error += "; ";
    *error += text;
}

}  // namespace

AppConfigAsset AppConfigAsset::Parse(const std::string& json, std::string* error) {
    AppConfigAsset config;
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Note(error, "不是JSON对象");
        return config;
    }
    // An absent member keeps its default without a note, while an empty string does replace it.
    // The note names the member but not its value, which keeps credentials out of the log.
    auto text = [&](const char* name, std::string& field) {
        if (auto it = root.find(name); it != root.end()) {
            if (it->is_string())
                field = it->get<std::string>();
            else
                Note(error, std::string(name) + " 应为文本");
        }
    };
    auto integer = [&](const char* name, int32_t& field) {
        if (auto it = root.find(name); it != root.end()) {
            if (it->is_number_integer())
                field = it->get<int32_t>();
            else
                Note(error, std::string(name) + " 应为整数");
        }
    };
    // The bounds repeat the lowest and highest AppChannel numbers; a member added as 11 would be
    // refused by number until the upper one is raised.
    if (auto it = root.find("CHANNEL"); it != root.end() && !ReadEnum(*it, 1, 10, config.CHANNEL))
        Note(error, "CHANNEL 不是已知的渠道");
    if (auto it = root.find("BUILD_TYPE"); it != root.end() && !ReadEnum(*it, 0, 4, config.BUILD_TYPE))
        Note(error, "BUILD_TYPE 不是已知的构建类型");
    text("BYTE_DANCE_VIDEO_AD_ID", config.BYTE_DANCE_VIDEO_AD_ID);
    text("BYTE_DANCE_INTERS_AD_ID", config.BYTE_DANCE_INTERS_AD_ID);
    text("VERSION", config.VERSION);
    text("BUILD_DATE_TIME", config.BUILD_DATE_TIME);
    integer("BYTE_DANCE_ANDROID_CHANNEL_ID", config.BYTE_DANCE_ANDROID_CHANNEL_ID);
    if (auto it = root.find("BYTE_DANCE_GE_IS_ON"); it != root.end()) {
        if (it->is_boolean())
            config.BYTE_DANCE_GE_IS_ON = it->get<bool>();
        else
            Note(error, "BYTE_DANCE_GE_IS_ON 应为布尔值");
    }
    text("BYTE_DANCE_GE_ACCESS_TOKEN", config.BYTE_DANCE_GE_ACCESS_TOKEN);
    text("BYTE_DANCE_GE_AES_KEY", config.BYTE_DANCE_GE_AES_KEY);
    integer("BYTE_DANCE_GE_VERSION", config.BYTE_DANCE_GE_VERSION);
    return config;
}

AppConfigAsset AppConfigAsset::Instance() {
    if (Override())
        return *Override();
    const Engine::TextAsset* asset = Engine::Resources::Load<Engine::TextAsset>(kResourcePath);
    if (!asset)
        return AppConfigAsset{};
    std::string error;
    AppConfigAsset config = Parse(asset->text(), &error);
    if (!error.empty())
        Engine::Log::Error(std::string(kResourcePath) + " 配置有误(其余项用默认值): " + error);
    return config;
}

void AppConfigAsset::OverrideForTests(std::optional<AppConfigAsset> config) {
    Override() = std::move(config);
}

}  // namespace TempoDrive
