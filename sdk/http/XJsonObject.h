#pragma once

// A JSON object read or built as a map from text key to any value. Brings in nlohmann/json.hpp: include
// it from .cpp files only.
//
//   XJsonObject obj;
//   obj["url"] = "https://...";  obj["volume"] = 0.5;
//   std::string text = obj.ToJson();              // {"url":"https://...","volume":0.5}
//   XJsonObject back = XJsonObject::FromJson(text);
//   double v = Extension::ToXDouble(back["volume"]);

#include <cstddef>
#include <string>

#include "sdk/http/XJson.h"

namespace TempoDrive {

class XJsonObject {
public:
    using Value = XJson::Json;

    XJsonObject() : m_json(Value::object()) {}

    // Adds a null member when the key is absent.
    Value& operator[](const std::string& key) { return m_json[key]; }
    // Null when absent.
    const Value* Find(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return m_json.contains(key); }
    bool Remove(const std::string& key) { return m_json.erase(key) > 0; }
    size_t Count() const { return m_json.size(); }
    void Clear() { m_json = Value::object(); }

    // Members in the order they were added or read.
    Value::const_iterator begin() const { return m_json.cbegin(); }
    Value::const_iterator end() const { return m_json.cend(); }
    const Value& json() const { return m_json; }

    std::string ToJson() const;
    // Throws XJsonError when the text is not JSON or its top level is not an object.
    static XJsonObject FromJson(const std::string& json);
    static bool TryFromJson(const std::string& json, XJsonObject& out, std::string& error);

private:
    Value m_json;
};

}  // namespace TempoDrive
