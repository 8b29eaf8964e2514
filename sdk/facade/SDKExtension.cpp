/*
 * Puts the game's rules in front of NimbusSdk: each entry point first checks the debug flag, then
 * where needed the game's hooks, and then passes the call on. Callbacks are moved to the SDK when
 * an advert is shown and run on the spot when an interstitial is skipped. Interstitial attempts
 * that pass the new-user gate also go out as events through Report().
 */
#include "sdk/facade/SDKExtension.h"

#include "engine/core/Log.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_IntersADTry_Attr.h"
#include "sdk/facade/BannerType.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SdkGameHooks.h"
#include "sdk/facade/SdkRuntimeFlags.h"

namespace TempoDrive {

void SDKExtension::ShowVideo(const std::string& sceneName, Action success, Action fail) {
    if (SdkRuntimeFlags::isDebug) {
        // Calling an empty std::function throws, hence the check before running a callback.
        if (success)
            success();
        return;
    }
    NimbusSdk* sdk = NimbusSdk::Instance();
    if (sdk->HasVideo()) {
        sdk->ShowVideo(sceneName, std::move(success), std::move(fail));
        return;
    }
    SdkGameHooks::ShowTip(kVideoNotReadyTip);
}

void SDKExtension::ShowInters(const std::string& sceneName, Action onClose) {
    if (SdkRuntimeFlags::isDebug) {
        if (onClose)
            onClose();
        return;
    }
    const int requests = SdkGameHooks::AddInterstitialRequest();
    // The count already includes this request: with a threshold of 3, requests 1 and 2 end here
    // and request 3 goes on to the SDK.
    if (requests < SdkGameHooks::NewUserIntersShow()) {
        if (onClose)
            onClose();
        return;
    }
    Engine::Log::Info("###调用插屏展示");
    NimbusSdk* sdk = NimbusSdk::Instance();
    if (sdk->HasInters()) {
        Engine::Log::Info("###展示插屏成功");
        Report(SS_Event::intersad_try,
               KVItems()
                   .Set(SS_IntersADTry_Attr::scene, sceneName)
                   .Set(SS_IntersADTry_Attr::inters_flag, "true"),
               EventLevel::Level_10);
        // onClose now belongs to the SDK; returning keeps the fallback at the end from using it as
        // well.
        sdk->ShowInters(sceneName, std::move(onClose));
        return;
    }
    Report(
        SS_Event::intersad_try,
        KVItems().Set(SS_IntersADTry_Attr::scene, sceneName).Set(SS_IntersADTry_Attr::inters_flag, "false"),
        EventLevel::Level_10);
    if (onClose)
        onClose();
}

void SDKExtension::ShowBanner() {
    if (SdkRuntimeFlags::isDebug || !SdkGameHooks::ShowBannerEnabled())
        return;
    NimbusSdk::Instance()->ShowBanner(BannerType::Bottom);
}

void SDKExtension::HideBanner() {
    if (SdkRuntimeFlags::isDebug || !SdkGameHooks::ShowBannerEnabled())
        return;
    NimbusSdk::Instance()->HideBanner();
}

void SDKExtension::Report(const std::string& eventName, KVItems items, EventLevel eventLevel) {
    if (SdkRuntimeFlags::isDebug)
        return;
    // Set after the caller's items, so a caller's own value under either name is replaced.
    items.Set("activate_days", SdkGameHooks::ActivateDays());
    items.Set("real_days", SdkGameHooks::RealDays());
    NimbusSdk::Instance()->DoEventMultiple(eventName, items, eventLevel);
}

void SDKExtension::Report(const BaseShuShuEvent& event, EventLevel eventLevel) {
    if (SdkRuntimeFlags::isDebug)
        return;
    // Goes straight to the SDK, since the overload above would add the day counters.
    NimbusSdk::Instance()->DoEventMultiple(event.EventName(), event.GetKVItem(), eventLevel);
}

void SDKExtension::SetUserProperty(const KVItems& items) {
    if (SdkRuntimeFlags::isDebug)
        return;
    NimbusSdk::Instance()->SetUserProperty(items);
}

}  // namespace TempoDrive
