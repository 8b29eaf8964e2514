/*
 * Maps the success part of a platform's GET answer to and from JSON.
 */
#include "sdk/http/HttpGetRspSuccessResult.h"

#include <nlohmann/json.hpp>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const HttpGetRspSuccessResult& value) {
    json = nlohmann::ordered_json{
        {"data", value.data}, {"header", value.header}, {"statusCode", value.statusCode}};
}

void from_json(const nlohmann::ordered_json& json, HttpGetRspSuccessResult& value) {
    value.data = JsonMember(json, "data", std::string());
    // A single header whose value is not a string makes the whole read throw.
    value.header = JsonMember(json, "header", std::map<std::string, std::string>());
    value.statusCode = JsonMember(json, "statusCode", int64_t(0));
}

}  // namespace TempoDrive
