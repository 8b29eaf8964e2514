/*
 * Converts the device archive to and from the JSON text it is stored as, one object member per
 * slot.
 */
#include "sdk/archive/LocalHostCloudArchive.h"

#include "sdk/http/JsonMember.h"
#include "sdk/http/SettingsReader.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

std::string LocalHostCloudArchive::ToJson() const {
    XJson::Json root = XJson::Json::object();
    for (const auto& [key, item] : Data)
        root[key] = XJson::Json{{"Key", item.Key}, {"Version", item.Version}, {"Content", item.Content}};
    // Compact output; bytes that are not valid UTF-8 become the replacement character instead of
    // making dump throw.
    return root.dump(-1, ' ', false, XJson::Json::error_handler_t::replace);
}

bool LocalHostCloudArchive::FromJson(const std::string& json, LocalHostCloudArchive& out,
                                     std::string& error) {
    auto items = [](const SettingsReader& reader, LocalHostCloudArchive& parsed) {
        for (const auto& [key, value] : reader.root().items()) {
            DataItem item;
            // The map key stands in for an absent "Key": {"a": {"Version": 3}} gives slot "a" with
            // Key "a", version 3 and empty content.
            item.Key = JsonMember(value, "Key", key);
            item.Version = JsonMember(value, "Version", int64_t{0});
            item.Content = JsonMember(value, "Content", std::string());
            parsed.Data[key] = std::move(item);
        }
    };
    return SettingsReader::Read(json, out, error, items);
}

}  // namespace TempoDrive
