#include "sdk/http/HttpEndpoints.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

std::optional<HttpEndpoints>& HttpEndpoints::Override() {
    static std::optional<HttpEndpoints> value;
    return value;
}

std::optional<HttpEndpoints>& HttpEndpoints::Loaded() {
    static std::optional<HttpEndpoints> value;
    return value;
}

HttpEndpoints HttpEndpoints::Current() {
    if (Override())
        return *Override();
    if (Loaded())
        return *Loaded();
    const auto* asset = Engine::Resources::Load<Engine::TextAsset>(kResourcePath);
    if (!asset) {
        Engine::Log::Error(std::string("网络地址配置缺失：") + kResourcePath);
        return {};
    }
    HttpEndpoints parsed;
    std::string error;
    if (!Parse(asset->text(), parsed, error)) {
        Engine::Log::Error(std::string("网络地址配置无法读取：") + kResourcePath + " " + error);
        return {};
    }
    Loaded() = parsed;
    return parsed;
}

void HttpEndpoints::SetOverride(HttpEndpoints endpoints) {
    Override() = std::move(endpoints);
}

void HttpEndpoints::ClearOverride() {
    Override().reset();
    Loaded().reset();
}

bool HttpEndpoints::Parse(const std::string& json, HttpEndpoints& out, std::string& error) {
    try {
        const XJson::Json root = XJson::Parse(json);
        if (!root.is_object()) {
            error = "不是 JSON 对象";
            return false;
        }
        HttpEndpoints parsed;
        auto text = [&](const char* key, std::string& field) {
            if (auto it = root.find(key); it != root.end() && !it->is_null())
                field = it->get<std::string>();
        };
        text("infoEndpoint", parsed.infoEndpoint);
        text("ipLookup", parsed.ipLookup);
        if (auto it = root.find("timeSites"); it != root.end() && !it->is_null())
            parsed.timeSites = it->get<std::vector<std::string>>();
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
