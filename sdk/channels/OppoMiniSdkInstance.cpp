/*
 * Turns background-music calls into one-way platform messages: each is logged, then sent, and no
 * answer comes back to the caller.
 */
#include "sdk/channels/OppoMiniSdkInstance.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace TempoDrive {

void OppoMiniSdkInstance::PlayMiniGameBgm(const std::string& url) {
    Engine::Log::Info("PlayMiniGameBgm " + url);
    Send("playBgm", nlohmann::json{{"url", url}}.dump());
}

void OppoMiniSdkInstance::StopMiniGameBgm() {
    Engine::Log::Info("StopMiniGameBgm");
    Send("stopBgm");
}

}  // namespace TempoDrive
