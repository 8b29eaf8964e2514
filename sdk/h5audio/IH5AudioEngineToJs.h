#pragma once

#include <cstdint>
#include <string>

namespace TempoDrive {

// The page-script functions of a mini-game platform's audio player, as the script bridges call them:
// "NimbusH5Audio_GetVolume"(url), "NimbusH5Audio_GetCurrentTime"(url), "NimbusH5Audio_GetClipLength"(url),
// "NimbusH5Audio_GetCacheSize"() and "NimbusH5Audio_CallMethod"(command, json).
class IH5AudioEngineToJs {
public:
    virtual ~IH5AudioEngineToJs() = default;
    virtual float NimbusH5Audio_GetVolume(const std::string& url) = 0;
    virtual float NimbusH5Audio_GetCurrentTime(const std::string& url) = 0;
    virtual float NimbusH5Audio_GetClipLength(const std::string& url) = 0;
    virtual int64_t NimbusH5Audio_GetCacheSize() = 0;
    virtual void NimbusH5Audio_CallMethod(const std::string& command, const std::string& json) = 0;
};

}  // namespace TempoDrive
