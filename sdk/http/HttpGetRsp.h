#pragma once

#include <nlohmann/json_fwd.hpp>

#include "sdk/http/HttpGetRspErrResult.h"
#include "sdk/http/HttpGetRspSuccessResult.h"

namespace TempoDrive {

// The JSON answer of a channel whose platform makes the HTTP call itself.
struct HttpGetRsp {
    bool success = false;
    HttpGetRspSuccessResult successResult;
    HttpGetRspErrResult errResult;
};

// Members absent or null in the answer keep their defaults; a member of the wrong type throws.
void to_json(nlohmann::ordered_json& json, const HttpGetRsp& value);
void from_json(const nlohmann::ordered_json& json, HttpGetRsp& value);

}  // namespace TempoDrive
