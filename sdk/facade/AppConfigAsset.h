#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/facade/AppChannel.h"
#include "sdk/facade/BuildType.h"

namespace TempoDrive {

// The SDK configuration asset, the built-in resource "NimbusKit_AppConfig" (a JSON object whose members are
// the fields below; enumerations by member name or number). Read afresh every time Instance() is asked.
// A missing or malformed asset, or a member of the wrong type, leaves the defaults (logged).
// BYTE_DANCE_GE_ACCESS_TOKEN and BYTE_DANCE_GE_AES_KEY are credentials: never shown or logged.
class AppConfigAsset {
public:
    static constexpr const char* kResourcePath = "NimbusKit_AppConfig";

    AppChannel CHANNEL = AppChannel::Comet;
    std::string BYTE_DANCE_VIDEO_AD_ID;
    std::string BYTE_DANCE_INTERS_AD_ID;
    std::string VERSION = "1.0.0";
    BuildType BUILD_TYPE = BuildType::Release;
    std::string BUILD_DATE_TIME = "230830";
    int32_t BYTE_DANCE_ANDROID_CHANNEL_ID = -1;
    bool BYTE_DANCE_GE_IS_ON = true;
    std::string BYTE_DANCE_GE_ACCESS_TOKEN;
    std::string BYTE_DANCE_GE_AES_KEY;
    int32_t BYTE_DANCE_GE_VERSION = 0;

    static AppConfigAsset Instance();
    // Fields from a JSON text over the defaults; problems are appended to *error when given.
    static AppConfigAsset Parse(const std::string& json, std::string* error = nullptr);

    // Test-only: Instance() answers with this configuration instead of the resource (nullopt: the resource).
    static void OverrideForTests(std::optional<AppConfigAsset> config);
};

}  // namespace TempoDrive
