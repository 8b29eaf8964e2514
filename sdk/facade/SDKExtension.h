#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "framework/events/EnumNames.h"
#include "sdk/analytics/BaseShuShuEvent.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/EventLevel.h"

namespace TempoDrive {

// The game's entry points for adverts and analytics. In a debug build (SdkRuntimeFlags::isDebug) no advert
// is shown (a rewarded video and an interstitial complete at once), no banner moves and nothing is
// reported.
//
//   SDKExtension::ShowVideo("revive", [] { Revive(); }, [] { Decline(); });
//   SDKExtension::Report(SS_Event::first_frame, KVItems().Set(SS_FirstFrame_Attr::frame, 1),
//   EventLevel::Level_10); SDKExtension::Report(GameData::songLevelEvent, EventLevel::Level_10);
class SDKExtension {
public:
    using Action = std::function<void()>;

    static constexpr int kVideoNotReadyTip = 10001;

    // Not ready: shows the tip kVideoNotReadyTip and runs neither action.
    static void ShowVideo(const std::string& sceneName, Action success, Action fail);
    // Counts the request (persisted); while the count is below rc_ad_newuser_intershow nothing is shown
    // and onClose runs at once. Past it, reports intersad_try and shows the interstitial when one is ready
    // (onClose runs when it closes), else runs onClose.
    static void ShowInters(const std::string& sceneName, Action onClose = {});
    // Only while rc_show_banner is on.
    static void ShowBanner();
    static void HideBanner();

    // Adds (or replaces) "activate_days" and "real_days", then hands the event to the facade.
    static void Report(const std::string& eventName, KVItems items, EventLevel eventLevel);
    template <class E>
    requires std::is_enum_v<E>
    static void Report(E eventName, KVItems items, EventLevel eventLevel) {
        Report(NimbusFramework::EnumNames<E>::Name(eventName), std::move(items), eventLevel);
    }
    // The event's own items, without the day counters.
    static void Report(const BaseShuShuEvent& event, EventLevel eventLevel);
    static void SetUserProperty(const KVItems& items);
    // Kept for callers of the console colouring; has no effect.
    static void CustomLog(const std::string& eventName, const KVItems& items, const std::string& color) {}
};

}  // namespace TempoDrive
