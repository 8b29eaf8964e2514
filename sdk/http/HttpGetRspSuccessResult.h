#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TempoDrive {

// The successful part of a platform's HTTP answer.
struct HttpGetRspSuccessResult {
    std::string data;
    std::map<std::string, std::string> header;
    int64_t statusCode = 0;
};

void to_json(nlohmann::ordered_json& json, const HttpGetRspSuccessResult& value);
void from_json(const nlohmann::ordered_json& json, HttpGetRspSuccessResult& value);

}  // namespace TempoDrive
