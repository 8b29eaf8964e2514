// Beat maps ("MusicJson/<id>.json") come with every downloaded song.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "data/music/RhythmPointTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TempoDrive::RhythmPoint> points;
    std::string error;
    if (TempoDrive::RhythmPointTable::Parse(text, "fuzz.json", points, error)) {
        if (!error.empty())
            __builtin_trap();  // success says nothing is wrong
    } else if (error.empty() || !points.empty()) {
        __builtin_trap();  // a failure names itself and leaves the output untouched
    }
    return 0;
}
