/*
 * Wraps an ordered JSON value that FromJson admits only when its top level is an object.
 */
#include "sdk/http/XJsonObject.h"

namespace TempoDrive {

const XJsonObject::Value* XJsonObject::Find(const std::string& key) const {
    auto it = m_json.find(key);
    // Points into the stored members, so adding or removing one can invalidate it.
    return it == m_json.end() ? nullptr : &*it;
}

std::string XJsonObject::ToJson() const {
    return m_json.dump(-1, ' ', false, Value::error_handler_t::replace);
}

XJsonObject XJsonObject::FromJson(const std::string& json) {
    Value parsed = XJson::Parse(json);
    // "[1]" parses but is refused here as "array".
    if (!parsed.is_object())
        throw XJsonError(std::string("JSON 不是对象：") + parsed.type_name());
    XJsonObject obj;
    obj.m_json = std::move(parsed);
    return obj;
}

bool XJsonObject::TryFromJson(const std::string& json, XJsonObject& out, std::string& error) {
    try {
        // FromJson throws before the assignment, so out keeps its content on failure.
        out = FromJson(json);
        return true;
    } catch (const XJsonError& e) {
        error = e.what();
        return false;
    }
}

}  // namespace TempoDrive
