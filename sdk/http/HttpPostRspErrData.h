#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TempoDrive {

// The failed part of a platform's HTTP answer.
struct HttpPostRspErrData {
    std::string errMsg;
    int64_t errNo = 0;  // "errno" on the wire (errno is a macro in C++)
};

void to_json(nlohmann::ordered_json& json, const HttpPostRspErrData& value);
void from_json(const nlohmann::ordered_json& json, HttpPostRspErrData& value);

}  // namespace TempoDrive
