// View layouts (assets/UI/UIView/*.json) are read and checked before any object is built.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsole(false);
    return 0;
}

// Validation runs only on text that parsed without an error, so it never sees the result of a
// failed parse. The view does not copy the input, which stays valid during this call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const Engine::UIJson layout = Engine::UIJson::Parse(text, &error);
    if (error.empty())
        (void)Engine::UILayoutLoader::Validate(layout);
    return 0;
}
