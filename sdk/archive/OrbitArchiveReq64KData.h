#pragma once

#include <cstdint>
#include <string>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

// The answer "data" of "/user/archive/req_64k": one slot. A version of 0 or less: no such slot.
struct OrbitArchiveReq64KData {
    int64_t version = 0;
    std::string key;
    std::string content;
};

template <class Json>
void from_json(const Json& json, OrbitArchiveReq64KData& value) {
    value.version = JsonMember(json, "version", int64_t{0});
    value.key = JsonMember(json, "key", std::string());
    value.content = JsonMember(json, "content", std::string());
}

}  // namespace TempoDrive
