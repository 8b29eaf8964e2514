/*
 * Maps HttpPostRsp to and from JSON, with nested converters for both results.
 */
#include "sdk/http/HttpPostRsp.h"

#include <nlohmann/json.hpp>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const HttpPostRsp& value) {
    json = nlohmann::ordered_json{
        {"success", value.success}, {"succesResult", value.succesResult}, {"errResult", value.errResult}};
}

void from_json(const nlohmann::ordered_json& json, HttpPostRsp& value) {
    value.success = JsonMember(json, "success", false);
    // Under any other key spelling the member would count as absent and silently become an empty
    // record.
    value.succesResult = JsonMember(json, "succesResult", HttpPostRspSuccessData{});
    value.errResult = JsonMember(json, "errResult", HttpPostRspErrData{});
}

}  // namespace TempoDrive
