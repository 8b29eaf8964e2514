// Input scripts (--script FILE) drive the headless runs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TempoDrive::InputScript script;
    (void)TempoDrive::InputScript::Parse(text, script);
    return 0;
}
