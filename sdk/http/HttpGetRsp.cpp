/*
 * Maps HttpGetRsp to and from JSON, leaving the two nested results to their own converters.
 */
#include "sdk/http/HttpGetRsp.h"

#include <nlohmann/json.hpp>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const HttpGetRsp& value) {
    json = nlohmann::ordered_json{
        {"success", value.success}, {"successResult", value.successResult}, {"errResult", value.errResult}};
}

void from_json(const nlohmann::ordered_json& json, HttpGetRsp& value) {
    value.success = JsonMember(json, "success", false);
    // A nested result that is present but not an object throws from its own from_json.
    value.successResult = JsonMember(json, "successResult", HttpGetRspSuccessResult{});
    value.errResult = JsonMember(json, "errResult", HttpGetRspErrResult{});
}

}  // namespace TempoDrive
