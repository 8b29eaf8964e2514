#pragma once

// JSON text <-> objects for the SDK layer. This header brings in nlohmann/json.hpp: include it from .cpp
// files only. A type T takes part through
//   void to_json(nlohmann::ordered_json&, const T&);  void from_json(const nlohmann::ordered_json&, T&);
// found next to T (nlohmann/json_fwd.hpp is enough to declare them). ordered_json keeps members in the
// order to_json writes them; reading uses the reader's default settings.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/core/TypeName.h"
#include "sdk/http/XJsonError.h"

namespace TempoDrive {

class XJson {
public:
    using Json = nlohmann::ordered_json;

    // Compact text (no blanks, no line breaks), UTF-8. Invalid UTF-8 in strings is replaced by U+FFFD
    // instead of failing, so a stray byte in an outside text never stops a report or a request.
    template <class T>
    static std::string ToJson(const T& obj) {
        const Json json = obj;
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // Throws XJsonError when the text is not JSON or not of T's shape.
    template <class T>
    static T FromJson(const std::string& json) {
        try {
            return Json::parse(json).template get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw XJsonError("JSON 无法读取为 " + NimbusFramework::TypeName<T>() + "：" + e.what());
        }
    }

    // The same without exceptions: false and the reason in `error` (out is left alone then).
    template <class T>
    static bool TryFromJson(const std::string& json, T& out, std::string& error) {
        try {
            out = FromJson<T>(json);
            return true;
        } catch (const XJsonError& e) {
            error = e.what();
            return false;
        }
    }

    // Parses without mapping; throws XJsonError.
    static Json Parse(const std::string& json) {
        try {
            return Json::parse(json);
        } catch (const nlohmann::json::exception& e) {
            throw XJsonError(std::string("JSON 无法解析：") + e.what());
        }
    }
};

}  // namespace TempoDrive
