#pragma once

#include <cstdint>
#include <functional>

namespace TempoDrive {

// What the advert and analytics entry points (SDKExtension) need from the game's data, supplied by the
// game once its stores exist. Until then the defaults below apply; Reset() brings them back.
//   activateDays / realDays            the application root's day counters (default 0)
//   addInterstitialRequest             adds 1 to the persisted interstitial request count and returns it
//                                      (default: the saved value "callInterTimes" through the save kit)
//   newUserIntersShow                  the operation parameter rc_ad_newuser_intershow (default 0)
//   showBannerEnabled                  the operation parameter rc_show_banner is not 0 (default true)
//   showTip                            shows the localized tip with this number (default: a log line)
class SdkGameHooks {
public:
    static inline std::function<int32_t()> activateDays;
    static inline std::function<int32_t()> realDays;
    static inline std::function<int32_t()> addInterstitialRequest;
    static inline std::function<int32_t()> newUserIntersShow;
    static inline std::function<bool()> showBannerEnabled;
    static inline std::function<void(int32_t)> showTip;

    // The value of each hook, or its default when unset.
    static int32_t ActivateDays();
    static int32_t RealDays();
    static int32_t AddInterstitialRequest();
    static int32_t NewUserIntersShow();
    static bool ShowBannerEnabled();
    static void ShowTip(int32_t tipId);

    static void Reset();
};

}  // namespace TempoDrive
