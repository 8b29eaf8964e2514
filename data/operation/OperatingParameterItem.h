#pragma once

#include <string>
#include <vector>

#include "data/operation/OperatingParameterType.h"

namespace TempoDrive {

// One row of "Config/OperatingParameter": a parameter reported as a user property after a remote fetch.
// defaultValue documents the table; the parameters' own defaults are in OperationManager.
struct OperatingParameterItem {
    static constexpr const char* kAddress = "Config/OperatingParameter";

    std::string key;
    std::string desc;
    std::string defaultValue;
    OperatingParameterType type = OperatingParameterType::String;

    // "Key: rc_vehicle_speed, Desc: ..., DefaultValue: 75, Type: Int"
    std::string ToString() const;

    // Rows in file order; throws DataLoadError naming the file and the row for a malformed row or a
    // repeated key.
    static std::vector<OperatingParameterItem> Load(const std::string& address = kAddress);
    static std::vector<OperatingParameterItem> Parse(const std::string& fileName, const std::string& json);
};

}  // namespace TempoDrive
