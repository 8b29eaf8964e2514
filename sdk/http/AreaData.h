#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TempoDrive {

// The answer of the country lookup by IP address.
struct AreaData {
    std::string country;
    std::string short_name;
    std::string province;
    std::string city;
    std::string area;
    std::string isp;
    std::string net;
    std::string ip;
    int32_t code = 0;
    std::string desc;
};

// Absent and null members keep their defaults; `code` may arrive as a number or as its text ("200").
void to_json(nlohmann::ordered_json& json, const AreaData& value);
void from_json(const nlohmann::ordered_json& json, AreaData& value);

}  // namespace TempoDrive
