/*
 * Parses settings text and runs the record's field callback inside one try block, so syntax errors
 * and member type errors both end as false with a reason.
 */
#include "sdk/http/SettingsReader.h"

#include "sdk/http/JsonMember.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

void SettingsReader::Text(const char* key, std::string& field) const {
    // The current value goes in as the fallback, which is how a default survives.
    field = JsonMember(m_root, key, std::move(field));
}

void SettingsReader::TextList(const char* key, std::vector<std::string>& field) const {
    field = JsonMember(m_root, key, std::move(field));
}

bool SettingsReader::ReadObject(const std::string& json, std::string& error,
                                const std::function<void(const SettingsReader&)>& fields) {
    try {
        const XJson::Json root = XJson::Parse(json);
        if (!root.is_object()) {
            error = "不是 JSON 对象";
            return false;
        }
        fields(SettingsReader(root));
        return true;
    } catch (const XJsonError& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace TempoDrive
