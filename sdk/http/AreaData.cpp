/*
 * Converts AreaData to and from JSON. Reading goes through JsonMember, which resets an absent or
 * null text member to empty, while code takes a separate path through Extension because its type
 * on the wire varies.
 */
#include "sdk/http/AreaData.h"

#include <nlohmann/json.hpp>

#include "sdk/http/Extension.h"
#include "sdk/http/JsonMember.h"

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const AreaData& value) {
    json = nlohmann::ordered_json{{"country", value.country},   {"short_name", value.short_name},
                                  {"province", value.province}, {"city", value.city},
                                  {"area", value.area},         {"isp", value.isp},
                                  {"net", value.net},           {"ip", value.ip},
                                  {"code", value.code},         {"desc", value.desc}};
}

void from_json(const nlohmann::ordered_json& json, AreaData& value) {
    // Checked ahead of JsonMember's own object test so that the error names AreaData instead of
    // the first member read.
    if (!json.is_object())
        throw XJsonError(std::string("AreaData 应为 JSON 对象：") + json.type_name());
    value.country = JsonMember(json, "country", std::string());
    value.short_name = JsonMember(json, "short_name", std::string());
    value.province = JsonMember(json, "province", std::string());
    value.city = JsonMember(json, "city", std::string());
    value.area = JsonMember(json, "area", std::string());
    value.isp = JsonMember(json, "isp", std::string());
    value.net = JsonMember(json, "net", std::string());
    value.ip = JsonMember(json, "ip", std::string());
    // A plain get would throw on the text "200"; ToXInt gives 200 for both forms. When absent or
    // null, code keeps what value already held.
    if (auto it = json.find("code"); it != json.end() && !it->is_null())
        value.code = Extension::ToXInt(*it);
    value.desc = JsonMember(json, "desc", std::string());
}

}  // namespace TempoDrive
