#include "sdk/http/HttpEndpoints.h"

#include "sdk/http/CachedSettings.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

HttpEndpoints HttpEndpoints::Current() {
    return CachedSettings<HttpEndpoints>::Current("网络地址");
}

void HttpEndpoints::SetOverride(HttpEndpoints endpoints) {
    CachedSettings<HttpEndpoints>::SetOverride(std::move(endpoints));
}

void HttpEndpoints::ClearOverride() {
    CachedSettings<HttpEndpoints>::Clear();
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
