#pragma once

#include <string>
#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"
#include "sdk/http/JsonMember.h"

namespace TempoDrive {

// A mini-game platform storage's answer to a key listing: {"success": bool, "err": text, "keys": [...]}.
struct GetCloudArchiveKeysRsp {
    bool success = false;
    std::string err;
    std::vector<ArchiveKeyInfo> keys;
};

template <class Json>
void from_json(const Json& json, GetCloudArchiveKeysRsp& value) {
    value.success = JsonMember(json, "success", false);
    value.err = JsonMember(json, "err", std::string());
    value.keys = JsonMember(json, "keys", std::vector<ArchiveKeyInfo>());
}

}  // namespace TempoDrive
