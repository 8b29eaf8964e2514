/*
 * Maps the error part of a platform's GET answer to and from JSON.
 */
#include "sdk/http/HttpGetRspErrResult.h"

#include <nlohmann/json.hpp>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const HttpGetRspErrResult& value) {
    json = nlohmann::ordered_json{{"errMsg", value.errMsg}, {"errno", value.errNo}};
}

void from_json(const nlohmann::ordered_json& json, HttpGetRspErrResult& value) {
    value.errMsg = JsonMember(json, "errMsg", std::string());
    // The int64_t fallback also sets the type read; a bare 0 would read an int.
    value.errNo = JsonMember(json, "errno", int64_t(0));
}

}  // namespace TempoDrive
