#include "sdk/archive/LocalHostCloudArchive.h"

#include "sdk/http/JsonMember.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

std::string LocalHostCloudArchive::ToJson() const {
    XJson::Json root = XJson::Json::object();
    for (const auto& [key, item] : Data)
        root[key] = XJson::Json{{"Key", item.Key}, {"Version", item.Version}, {"Content", item.Content}};
    return root.dump(-1, ' ', false, XJson::Json::error_handler_t::replace);
}

bool LocalHostCloudArchive::FromJson(const std::string& json, LocalHostCloudArchive& out,
                                     std::string& error) {
    try {
        const XJson::Json root = XJson::Parse(json);
        if (!root.is_object()) {
            error = "不是 JSON 对象";
            return false;
        }
        LocalHostCloudArchive parsed;
        for (const auto& [key, value] : root.items()) {
            DataItem item;
            item.Key = JsonMember(value, "Key", key);
            item.Version = JsonMember(value, "Version", int64_t{0});
            item.Content = JsonMember(value, "Content", std::string());
            parsed.Data[key] = std::move(item);
        }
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
