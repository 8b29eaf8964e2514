#pragma once

#include <cstdint>
#include <string>

#include "sdk/facade/AppChannel.h"
#include "sdk/facade/BuildType.h"

namespace TempoDrive {

// The fields of the SDK configuration asset (AppConfigAsset), each read from the asset when asked.
class AppConfig {
public:
    static AppChannel CHANNEL();
    static std::string BYTE_DANCE_VIDEO_AD_ID();
    static std::string BYTE_DANCE_INTERS_AD_ID();
    static std::string VERSION();
    static BuildType BUILD_TYPE();
    static std::string BUILD_DATE_TIME();
    static int32_t BYTE_DANCE_ANDROID_CHANNEL_ID();
    static bool BYTE_DANCE_GE_IS_ON();
    static std::string BYTE_DANCE_GE_ACCESS_TOKEN();
    static std::string BYTE_DANCE_GE_AES_KEY();
    static int32_t BYTE_DANCE_GE_VERSION();
};

}  // namespace TempoDrive
