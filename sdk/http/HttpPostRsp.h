#pragma once

#include <nlohmann/json_fwd.hpp>

#include "sdk/http/HttpPostRspErrData.h"
#include "sdk/http/HttpPostRspSuccessData.h"

namespace TempoDrive {

// The JSON answer of a channel whose platform makes the HTTP call itself.
struct HttpPostRsp {
    bool success = false;
    HttpPostRspSuccessData succesResult;  // spelled so on the wire
    HttpPostRspErrData errResult;
};

// Members absent or null in the answer keep their defaults; a member of the wrong type throws.
void to_json(nlohmann::ordered_json& json, const HttpPostRsp& value);
void from_json(const nlohmann::ordered_json& json, HttpPostRsp& value);

}  // namespace TempoDrive
