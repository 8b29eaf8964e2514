// The game's tables (vehicles, paints, tyres, chests, the remote parameter list): the first byte picks the
// reader, the rest is the file. Every reader either returns rows or throws DataLoadError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/operation/OperatingParameterItem.h"
#include "data/store/DataLoadError.h"
#include "data/vehicle/TreasureTable.h"
#include "data/vehicle/TyreSkinTable.h"
#include "data/vehicle/VehicleSkinTable.h"
#include "data/vehicle/VehicleTable.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 5) {
            case 0:
                (void)TempoDrive::VehicleTable::Parse("fuzz.json", text);
                break;
            case 1:
                (void)TempoDrive::VehicleSkinTable::Parse("fuzz.json", text);
                break;
            case 2:
                (void)TempoDrive::TyreSkinTable::Parse("fuzz.json", text);
                break;
            case 3:
                (void)TempoDrive::TreasureTable::Parse("fuzz.json", text);
                break;
            default:
                (void)TempoDrive::OperatingParameterItem::Parse("fuzz.json", text);
                break;
        }
    } catch (const TempoDrive::DataLoadError&) {
    }
    return 0;
}
