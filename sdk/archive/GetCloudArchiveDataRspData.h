#pragma once

#include <cstdint>
#include <string>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

// The slot inside a platform storage's answer to a read (GetCloudArchiveDataRsp).
struct GetCloudArchiveDataRspData {
    std::string key;
    int64_t version = 0;
    std::string content;
};

template <class Json>
void from_json(const Json& json, GetCloudArchiveDataRspData& value) {
    value.key = JsonMember(json, "key", std::string());
    value.version = JsonMember(json, "version", int64_t{0});
    value.content = JsonMember(json, "content", std::string());
}

}  // namespace TempoDrive
