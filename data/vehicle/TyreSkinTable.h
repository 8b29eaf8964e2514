#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// One tyre skin of "Config/TyreSkinTable". Tyre skin 0 is owned from the start.
struct TyreSkinTable {
    static constexpr const char* kAddress = "Config/TyreSkinTable";

    int id = 0;
    int price = 0;

    // Rows in file order; throws DataLoadError for a malformed row or a repeated id.
    static std::vector<TyreSkinTable> Load(const std::string& address = kAddress);
    static std::vector<TyreSkinTable> Parse(const std::string& fileName, const std::string& json);
};

}  // namespace TempoDrive
