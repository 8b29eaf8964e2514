#pragma once

// Conversions of values read from JSON, for answers whose numbers sometimes arrive as text ("200") and
// sometimes as numbers (200). Brings in nlohmann/json.hpp: include it from .cpp files only.

#include <cstdint>
#include <string>

#include "sdk/http/XJson.h"

namespace TempoDrive {

class Extension {
public:
    using Json = XJson::Json;

    // The value when it already is a number of the type, otherwise its text form parsed (a string's
    // contents, blanks around it allowed; any other value's JSON text). Throws XJsonError when that
    // text is not a number of the type or lies outside its range ("3.5" is not an integer).
    static int64_t ToXLong(const Json& value);
    static int32_t ToXInt(const Json& value);
    static float ToXFloat(const Json& value);
    static double ToXDouble(const Json& value);
    // Only a JSON bool; throws XJsonError for anything else (no "true" text, no 0 or 1).
    static bool ToXBool(const Json& value);

    // Compact JSON text of any value that XJson can write.
    template <class T>
    static std::string ToXJson(const T& value) {
        return XJson::ToJson(value);
    }
};

}  // namespace TempoDrive
