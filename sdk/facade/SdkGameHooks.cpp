/*
 * Forwards each question to the hook the game has set, or answers with a default when that hook is
 * empty, so callers need no checks of their own. The interstitial counter is the one default that
 * writes saved state.
 */
#include "sdk/facade/SdkGameHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/bind/BindValue.h"

namespace TempoDrive {

int32_t SdkGameHooks::ActivateDays() {
    return activateDays ? activateDays() : 0;
}

int32_t SdkGameHooks::RealDays() {
    return realDays ? realDays() : 0;
}

int32_t SdkGameHooks::AddInterstitialRequest() {
    if (addInterstitialRequest)
        return addInterstitialRequest();
    // The same saved value the player's data store keeps under this name.
    NimbusFramework::BindValue<int> callInterTimes("callInterTimes", 0);
    // A saved count of 4 becomes 5 and 5 is returned, so the caller's comparison includes the
    // current request.
    callInterTimes.setValue(callInterTimes.value() + 1);
    return callInterTimes.value();
}

int32_t SdkGameHooks::NewUserIntersShow() {
    return newUserIntersShow ? newUserIntersShow() : 0;
}

bool SdkGameHooks::ShowBannerEnabled() {
    return showBannerEnabled ? showBannerEnabled() : true;
}

void SdkGameHooks::ShowTip(int32_t tipId) {
    if (showTip) {
        showTip(tipId);
        return;
    }
    Engine::Log::Warning("提示" + std::to_string(tipId) + ": 视频广告尚未准备好");
}

// Clears the hooks but leaves the saved interstitial count as it is.
void SdkGameHooks::Reset() {
    activateDays = nullptr;
    realDays = nullptr;
    addInterstitialRequest = nullptr;
    newUserIntersShow = nullptr;
    showBannerEnabled = nullptr;
    showTip = nullptr;
}

}  // namespace TempoDrive
