#pragma once

#include <string>

#include "sdk/archive/GetCloudArchiveDataRspData.h"
#include "sdk/http/JsonMember.h"

namespace TempoDrive {

// A mini-game platform storage's answer to a slot read, for channels that keep the archive on the
// platform: {"success": bool, "err": text, "data": {"key", "version", "content"}}.
struct GetCloudArchiveDataRsp {
    bool success = false;
    std::string err;
    GetCloudArchiveDataRspData data;
};

template <class Json>
void from_json(const Json& json, GetCloudArchiveDataRsp& value) {
    value.success = JsonMember(json, "success", false);
    value.err = JsonMember(json, "err", std::string());
    value.data = JsonMember(json, "data", GetCloudArchiveDataRspData{});
}

}  // namespace TempoDrive
