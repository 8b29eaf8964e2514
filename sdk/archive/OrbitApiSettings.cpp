#include "sdk/archive/OrbitApiSettings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

std::optional<OrbitApiSettings>& OrbitApiSettings::Override() {
    static std::optional<OrbitApiSettings> value;
    return value;
}

std::optional<OrbitApiSettings>& OrbitApiSettings::Loaded() {
    static std::optional<OrbitApiSettings> value;
    return value;
}

OrbitApiSettings OrbitApiSettings::Current() {
    if (Override())
        return *Override();
    if (Loaded())
        return *Loaded();
    const auto* asset = Engine::Resources::Load<Engine::TextAsset>(kResourcePath);
    if (!asset) {
        Engine::Log::Error(std::string("Orbit API 配置缺失：") + kResourcePath);
        return {};
    }
    OrbitApiSettings parsed;
    std::string error;
    if (!Parse(asset->text(), parsed, error)) {
        Engine::Log::Error(std::string("Orbit API 配置无法读取：") + kResourcePath + " " + error);
        return {};
    }
    Loaded() = parsed;
    return parsed;
}

void OrbitApiSettings::SetOverride(OrbitApiSettings settings) {
    Override() = std::move(settings);
}

void OrbitApiSettings::ClearOverride() {
    Override().reset();
    Loaded().reset();
}

bool OrbitApiSettings::Parse(const std::string& json, OrbitApiSettings& out, std::string& error) {
    try {
        const XJson::Json root = XJson::Parse(json);
        if (!root.is_object()) {
            error = "不是 JSON 对象";
            return false;
        }
        OrbitApiSettings parsed;
        auto text = [&](const char* key, std::string& field) {
            if (auto it = root.find(key); it != root.end() && !it->is_null())
                field = it->get<std::string>();
        };
        text("archiveEndpoint", parsed.archiveEndpoint);
        text("userApiEndpoint", parsed.userApiEndpoint);
        text("developmentUserName", parsed.developmentUserName);
        text("developmentPassword", parsed.developmentPassword);
        out = std::move(parsed);
        return true;
    } catch (const XJsonError& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace TempoDrive
