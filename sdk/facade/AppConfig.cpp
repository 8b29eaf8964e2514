/*
 * Each getter asks AppConfigAsset::Instance() for a whole configuration and returns one field of
 * it. Nothing is cached here, so without a test override two getters mean two loads and two
 * parses, and a faulty asset is logged both times. Keep the result in a local where it is needed
 * often. Strings are returned by value because the configuration they come from is a temporary.
 */
#include "sdk/facade/AppConfig.h"

#include "sdk/facade/AppConfigAsset.h"

namespace TempoDrive {

AppChannel AppConfig::CHANNEL() {
    return AppConfigAsset::Instance().CHANNEL;
}
std::string AppConfig::BYTE_DANCE_VIDEO_AD_ID() {
    return AppConfigAsset::Instance().BYTE_DANCE_VIDEO_AD_ID;
}
std::string AppConfig::BYTE_DANCE_INTERS_AD_ID() {
    return AppConfigAsset::Instance().BYTE_DANCE_INTERS_AD_ID;
}
std::string AppConfig::VERSION() {
    return AppConfigAsset::Instance().VERSION;
}
BuildType AppConfig::BUILD_TYPE() {
    return AppConfigAsset::Instance().BUILD_TYPE;
}
std::string AppConfig::BUILD_DATE_TIME() {
    return AppConfigAsset::Instance().BUILD_DATE_TIME;
}
int32_t AppConfig::BYTE_DANCE_ANDROID_CHANNEL_ID() {
    return AppConfigAsset::Instance().BYTE_DANCE_ANDROID_CHANNEL_ID;
}
bool AppConfig::BYTE_DANCE_GE_IS_ON() {
    return AppConfigAsset::Instance().BYTE_DANCE_GE_IS_ON;
}
std::string AppConfig::BYTE_DANCE_GE_ACCESS_TOKEN() {
    return AppConfigAsset::Instance().BYTE_DANCE_GE_ACCESS_TOKEN;
}
std::string AppConfig::BYTE_DANCE_GE_AES_KEY() {
    return AppConfigAsset::Instance().BYTE_DANCE_GE_AES_KEY;
}
int32_t AppConfig::BYTE_DANCE_GE_VERSION() {
    return AppConfigAsset::Instance().BYTE_DANCE_GE_VERSION;
}

}  // namespace TempoDrive
