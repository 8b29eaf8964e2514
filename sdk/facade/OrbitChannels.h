#pragma once

#include <cstdint>
#include <optional>

namespace TempoDrive {

// Channel numbers of the mini-game platforms, the built-in resource "NimbusKit/OrbitChannels" (a JSON
// object with the four members below), loaded once and kept.
class OrbitChannels {
public:
    static constexpr const char* kResourcePath = "NimbusKit/OrbitChannels";

    int32_t ByteDanceChannelID = -1;
    int32_t WechatChannelID = -1;
    int32_t OppoChannelID = -1;
    int32_t VivoChannelID = -1;

    // Null when the asset is missing or malformed.
    static const OrbitChannels* Instance();
    // The number of the configured channel (ByteDanceChannelID for both ByteDance channels); -1 when the
    // asset is missing or the channel is none of these.
    static int32_t GetChannelID();

    // Test-only: forget the loaded asset (the next Instance() reads it again).
    static void ResetForTests();
};

}  // namespace TempoDrive
