/*
 * Supplies the fallback page script: a single object whose functions all throw, so callers of
 * current() need no null check. An absent script surfaces as an SdkException at the first call
 * made through it.
 */
#include "sdk/h5audio/H5AudioPageScript.h"

#include <string>

#include "sdk/facade/SdkException.h"

namespace TempoDrive {

namespace {

// No page script: each function says which one it could not find.
class AbsentPageScript final : public IH5AudioEngineToJs {
public:
    float NimbusH5Audio_GetVolume(const std::string&) override { Missing("NimbusH5Audio_GetVolume"); }
    float NimbusH5Audio_GetCurrentTime(const std::string&) override {
        Missing("NimbusH5Audio_GetCurrentTime");
    }
    float NimbusH5Audio_GetClipLength(const std::string&) override { Missing("NimbusH5Audio_GetClipLength"); }
    int64_t NimbusH5Audio_GetCacheSize() override { Missing("NimbusH5Audio_GetCacheSize"); }
    void NimbusH5Audio_CallMethod(const std::string&, const std::string&) override {
        Missing("NimbusH5Audio_CallMethod");
    }

private:
    // Marked noreturn, which lets the overrides with a return value consist of this call alone.
    [[noreturn]] static void Missing(const char* function) {
        throw SdkException(std::string("找不到：") + function);
    }
};

}  // namespace

IH5AudioEngineToJs& H5AudioPageScript::current() {
    // Built on first use and kept for the life of the process, so the returned reference stays
    // valid.
    static AbsentPageScript absent;
    return s_current ? *s_current : absent;
}

}  // namespace TempoDrive
