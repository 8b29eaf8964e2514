#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// One paint of "Config/VehicleSkinTable". Paint 0 is the vehicle's own colour.
struct VehicleSkinTable {
    static constexpr const char* kAddress = "Config/VehicleSkinTable";

    int id = 0;
    std::string htmlColor;  // read with ColorUtil::ParseHtmlString (white when unreadable)
    int price = 0;

    // Rows in file order; throws DataLoadError for a malformed row or a repeated id.
    static std::vector<VehicleSkinTable> Load(const std::string& address = kAddress);
    static std::vector<VehicleSkinTable> Parse(const std::string& fileName, const std::string& json);
};

}  // namespace TempoDrive
