#pragma once

#include <cstdint>
#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"
#include "sdk/http/JsonMember.h"

namespace TempoDrive {

// The answer "data" of "/user/archive/req_allkey": every slot with its version.
struct OrbitArchiveReqAllKeyData {
    std::vector<ArchiveKeyInfo> keys;
    int32_t count = 0;
};

template <class Json>
void from_json(const Json& json, OrbitArchiveReqAllKeyData& value) {
    value.keys = JsonMember(json, "keys", std::vector<ArchiveKeyInfo>());
    value.count = JsonMember(json, "count", int32_t{0});
}

}  // namespace TempoDrive
