#pragma once

#include <string>
#include <utility>

#include "sdk/http/XJsonError.h"

namespace TempoDrive {

// The member `key` of a JSON object read as T, or `fallback` when it is absent or null (answers of
// outside services write null for "nothing"). A member of another type throws the reader's type error;
// a value that is not an object at all throws XJsonError.
// A template on the JSON type, so this header needs no JSON header.
template <class T, class Json>
T JsonMember(const Json& json, const char* key, T fallback) {
    if (!json.is_object())
        throw XJsonError(std::string("JSON 不是对象，无法读取 ") + key + "：" + json.type_name());
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return fallback;
    return it->template get<T>();
}

}  // namespace TempoDrive
