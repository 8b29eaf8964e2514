// The save kit's JSON records as stored: the songs' play records and the owned vehicles. A text that does not
// read throws the JSON reader's error, which the bindable record turns into a backup.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/store/MusicPlayInfo.h"
#include "data/vehicle/SaveVehicleTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        if (data[0] & 1) {
            const auto records = json.get<std::deque<TempoDrive::MusicPlayInfo>>();
            const nlohmann::ordered_json again = records;
            (void)again.dump();
        } else {
            const auto vehicles = json.get<std::vector<TempoDrive::SaveVehicleTable>>();
            const nlohmann::ordered_json again = vehicles;
            (void)again.dump();
        }
    } catch (const std::exception&) {  // the JSON reader's error, or a member that is not an int
    }
    return 0;
}
