#include "sdk/archive/OrbitApiSettings.h"

#include "sdk/http/CachedSettings.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

OrbitApiSettings OrbitApiSettings::Current() {
    return CachedSettings<OrbitApiSettings>::Current("Orbit API ");
}

void OrbitApiSettings::SetOverride(OrbitApiSettings settings) {
    CachedSettings<OrbitApiSettings>::SetOverride(std::move(settings));
}

void OrbitApiSettings::ClearOverride() {
    CachedSettings<OrbitApiSettings>::Clear();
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
