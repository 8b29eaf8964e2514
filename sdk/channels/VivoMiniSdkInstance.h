#pragma once

#include "sdk/channels/MiniGameSdk.h"

namespace TempoDrive {

// The Vivo mini-game channel: the shared mini-game services.
class VivoMiniSdkInstance : public MiniGameSdk {
public:
    static constexpr const char* kClassName = "Nimbus.VivoMiniSdkInstance";

    VivoMiniSdkInstance() = default;
    const char* ClassName() const override { return kClassName; }
};

}  // namespace TempoDrive
