#pragma once

#include "sdk/channels/MiniGameSdk.h"

namespace TempoDrive {

// The Oppo mini-game channel: the shared mini-game services plus background music played by the platform.
class OppoMiniSdkInstance : public MiniGameSdk {
public:
    static constexpr const char* kClassName = "Nimbus.OppoMiniSdkInstance";

    OppoMiniSdkInstance() = default;
    const char* ClassName() const override { return kClassName; }

    void PlayMiniGameBgm(const std::string& url) override;
    void StopMiniGameBgm() override;
};

}  // namespace TempoDrive
