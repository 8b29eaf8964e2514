#pragma once

// Record and list storage for the save kit. Include this (not in widely included headers) where records
// are stored or bindable records are constructed; the record type needs
//   void to_json(nlohmann::ordered_json&, const Record&);
//   void from_json(const nlohmann::ordered_json&, Record&);
// next to it (nlohmann/json_fwd.hpp is enough to declare them). ordered_json keeps members in the order
// to_json writes them.

#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/ISaveKit.h"
#include "framework/save/SaveKit.h"

namespace NimbusFramework {

template <class T>
T ISaveKit::GetObj(const std::string& key, const T& defaultValue) {
    const std::string text = GetString(key, "");
    if (text.empty())
        return defaultValue;
    // A text that is not valid JSON, or not of T's shape, throws nlohmann::ordered_json::exception.
    return nlohmann::ordered_json::parse(text).template get<T>();
}

template <class T>
void ISaveKit::SetObj(const std::string& key, const T& value) {
    const nlohmann::ordered_json json = value;
    SetString(key, json.dump());  // one line, no indentation
}

template <class T>
T SaveKit::GetObj(const std::string& key, const T& defaultValue) {
    return m_SaveKit().template GetObj<T>(key, defaultValue);
}

template <class T>
void SaveKit::SetObj(const std::string& key, const T& value) {
    m_SaveKit().SetObj(key, value);
}

}  // namespace NimbusFramework
