#pragma once

// ISdkInstance: what a channel implementation offers the facade (NimbusSdk). The facade's routing tables
// decide which channel is asked for what; a channel class overrides only the operations routed to it. The
// bodies here are neutral (nothing happens, false / 0 / empty comes back, no action runs); the defaults a
// player sees for a channel without a service are the facade's, not these.
//
//   class ISdkInstance {
//     public types:
//       using Action = std::function<void()>;
//       using TextAction = std::function<void(const std::string&)>;
//       using BoolAction = std::function<void(bool)>;
//       using VideoCallBack = std::function<void(bool rewarded)>;
//       using IntersCallBack = std::function<void(CallBackCode, const std::string& data)>;
//       using Header = std::map<std::string, std::string>;
//
//     identity (pure):
//       virtual const char* ClassName() const = 0;        // "Nimbus.GoogleSdkInstance", ...
//
//     start-up and login:
//       virtual void InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters = {});
//       virtual void InitSdk(Action success, Action fail);
//       virtual void Login(Action success, Action fail);
//     rewarded video, interstitial, banner (the outcome comes back through InitializeSdk's callbacks):
//       virtual bool HasVideo(); virtual void ShowVideo(); virtual void ShowVideo(const std::string& scene);
//       virtual bool HasInters(); virtual void ShowInters(); virtual void ShowInters(const std::string&
//       scene); virtual void ShowBanner(BannerType type); virtual void ShowBanner(const std::string& scene);
//       virtual void HideBanner();
//       virtual bool HasBigNative(); virtual void ShowBigNative(); virtual void HideBigNative();
//       virtual void ShowFloatIconAd(float posX, float posY); virtual void HideFloatIcon();
//       virtual void ShowCustomAd(int type, float x, float y); virtual void HideCustomAd(int type);
//       virtual void ShowCustomAdPos(const std::string& name, float pivotX, float pivotY, float x, float y);
//       virtual void HideCustomAdPos(const std::string& name);
//       virtual void SetADLoadingState(bool isOn);
//     analytics (ShuShu::Caller passes each call here; the implementation builds the JSON its native side
//     wants and sends it, e.g. Android Google: "reportAnalytics" with ReportDataCreator::CreateReportJson):
//       virtual void DotEvent(const std::string& eventName, const std::string& field, const std::string&
//       value,
//                             EventLevel level);
//       virtual void DotEvent(const std::string& eventName, const std::string& field, float value,
//       EventLevel); virtual void DotEvent(const std::string& eventName, const std::string& field, int32_t
//       value, EventLevel); virtual void DotEvent(const std::string& eventName, const KVArray& values,
//       EventLevel level);
//                             // values: key, value, key, value... (KVItems::ToArray)
//       virtual void SetUserProperty(const KVArray& values);      // same flat form
//       virtual void UmaTrackEvent(const std::string& eventId);
//       virtual void UmaTrackEvent(const std::string& eventId, const KVItems& values);
//     remote configuration, review, device and network facts:
//       virtual void RequestRemoteConfig(TextAction onConfig);    // answered later, on the main thread
//       virtual void OpenReview();
//       virtual std::string GetNetWorkCountryIso();
//       virtual NetworkType GetNetworkType();                     // neutral: NetworkType::UnKnown
//       virtual DeviceType GetDeviceType();                       // neutral: DeviceType::UnKnown
//       virtual std::string GetSDKUserID();
//       virtual glm::vec2 GetMiniGameScreenSize();
//       virtual ChannelName GetChannelName();                     // neutral: ChannelName::Unknown
//     exit, platform extras:
//       virtual bool HasExit(); virtual void Exit();
//       virtual bool HasGameCounsel();
//       virtual void OpenMoreGame();
//       virtual bool GetSpecialGameSwitch();
//       virtual bool IsEnterFromSidebar();
//     screen recording:
//       virtual bool CanRecord(); virtual bool StartRecord(); virtual bool StopRecord();
//       virtual float GetRecordDuration(); virtual bool CanShareRecord();
//       virtual void ShareRecord(Action success, TextAction fail, Action cancel, const std::string& title,
//                                const std::vector<std::string>& topics);
//       virtual void ClearRecord();
//     customer service, shortcut, sharing, game club:
//       virtual bool HasCustomerService(); virtual void OpenCustomerService(Action success, Action fail);
//       virtual bool IsSupportShortcut(); virtual void CreateShortcut(Action success, Action fail);
//       virtual void ShareApp(const std::string& title, const std::string& imageUrl,
//                             const std::string& imageUrlId, BoolAction result);
//       virtual void SetShareStyle(const std::string& title, const std::string& imageUrl,
//                                  const std::string& imageUrlId);
//       virtual std::shared_ptr<GameClubButton> CreateGameClubButton(float left, float top, float width,
//                                  float height, const std::string& imageUrl);   // neutral: a no-op button
//     mini-game audio:
//       virtual void PlayMiniGameBgm(const std::string& url); virtual void StopMiniGameBgm();
//     HTTP done by the platform (WeChat); records from sdk/http:
//       virtual void HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)>
//       success,
//                            TextAction fail, const Header& header, int timeOutSeconds);
//       virtual void HttpPost(const std::string& url, const std::string& postData,
//                             std::function<void(const HttpPostSuccessResult&)> success, TextAction fail,
//                             const Header& header, int timeOutSeconds);
//     platform push and user API:
//       virtual void MPush_ReqItems(const std::string& planId, int count, TextAction success, TextAction
//       fail); virtual void MPush_ClickItem(const std::string& content, TextAction success, TextAction fail);
//       virtual void OrbitApi_User(const std::string& route, const std::string& body,
//                                  std::function<void(const OrbitApiResponse&)> response, TextAction fail);
//     video rank (ByteDanceMiniGame):
//       virtual bool CanShareVideoToRank();
//       virtual void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string&
//       tag,
//                                     const std::vector<std::string>& topics, Action success, TextAction
//                                     fail, Action cancel);
//       virtual void RequestVideoLikeRank(const std::string& tag, TextAction success, TextAction fail,
//                                         int numOfTop, int rankType, bool showToast);
//       virtual void RequestVideoTimeRank(const std::string& tag, TextAction success, TextAction fail,
//                                         int numOfTop, bool showToast);
//       virtual void NavigateToVideoView(const std::string& videoId, Action success, TextAction fail,
//                                        Action complete);
//   };

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "sdk/bridge/KVItems.h"
#include "sdk/facade/BannerType.h"
#include "sdk/facade/CallBackCode.h"
#include "sdk/facade/ChannelName.h"
#include "sdk/facade/DeviceType.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/GameClubButton.h"
#include "sdk/facade/NetworkType.h"

namespace TempoDrive {

struct HttpGetSuccessResult;
struct HttpPostSuccessResult;
class OrbitApiResponse;

class ISdkInstance {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;
    using BoolAction = std::function<void(bool)>;
    using VideoCallBack = std::function<void(bool)>;
    using IntersCallBack = std::function<void(CallBackCode, const std::string&)>;
    using Header = std::map<std::string, std::string>;

    virtual ~ISdkInstance() = default;

    virtual const char* ClassName() const = 0;

    // Start-up and login.
    virtual void InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters = {}) {}
    virtual void InitSdk(Action success, Action fail) {}
    virtual void Login(Action success, Action fail) {}

    // Adverts.
    virtual bool HasVideo() { return false; }
    virtual void ShowVideo() {}
    virtual void ShowVideo(const std::string& sceneName) {}
    virtual bool HasInters() { return false; }
    virtual void ShowInters() {}
    virtual void ShowInters(const std::string& sceneName) {}
    virtual void ShowBanner(BannerType type) {}
    virtual void ShowBanner(const std::string& sceneName) {}
    virtual void HideBanner() {}
    virtual bool HasBigNative() { return false; }
    virtual void ShowBigNative() {}
    virtual void HideBigNative() {}
    virtual void ShowFloatIconAd(float posX, float posY) {}
    virtual void HideFloatIcon() {}
    virtual void ShowCustomAd(int type, float x, float y) {}
    virtual void HideCustomAd(int type) {}
    virtual void ShowCustomAdPos(const std::string& name, float pivotX, float pivotY, float x, float y) {}
    virtual void HideCustomAdPos(const std::string& name) {}
    virtual void SetADLoadingState(bool isOn) {}

    // Analytics and user properties.
    virtual void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                          EventLevel level) {}
    virtual void DotEvent(const std::string& eventName, const std::string& field, float value,
                          EventLevel level) {}
    virtual void DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                          EventLevel level) {}
    virtual void DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) {}
    virtual void SetUserProperty(const KVArray& values) {}
    virtual void UmaTrackEvent(const std::string& eventId) {}
    virtual void UmaTrackEvent(const std::string& eventId, const KVItems& values) {}

    // Remote configuration, review, device and network facts.
    virtual void RequestRemoteConfig(TextAction onConfig) {}
    virtual void OpenReview() {}
    virtual std::string GetNetWorkCountryIso() { return {}; }
    virtual NetworkType GetNetworkType() { return NetworkType::UnKnown; }
    virtual DeviceType GetDeviceType() { return DeviceType::UnKnown; }
    virtual std::string GetSDKUserID() { return {}; }
    virtual glm::vec2 GetMiniGameScreenSize() { return {0.0f, 0.0f}; }
    virtual ChannelName GetChannelName() { return ChannelName::Unknown; }

    // Exit and platform extras.
    virtual bool HasExit() { return false; }
    virtual void Exit() {}
    virtual bool HasGameCounsel() { return false; }
    virtual void OpenMoreGame() {}
    virtual bool GetSpecialGameSwitch() { return false; }
    virtual bool IsEnterFromSidebar() { return false; }

    // Screen recording.
    virtual bool CanRecord() { return false; }
    virtual bool StartRecord() { return false; }
    virtual bool StopRecord() { return false; }
    virtual float GetRecordDuration() { return 0.0f; }
    virtual bool CanShareRecord() { return false; }
    virtual void ShareRecord(Action success, TextAction fail, Action cancel, const std::string& title,
                             const std::vector<std::string>& topics) {}
    virtual void ClearRecord() {}

    // Customer service, shortcut, sharing, game club.
    virtual bool HasCustomerService() { return false; }
    virtual void OpenCustomerService(Action success, Action fail) {}
    virtual bool IsSupportShortcut() { return false; }
    virtual void CreateShortcut(Action success, Action fail) {}
    virtual void ShareApp(const std::string& title, const std::string& imageUrl,
                          const std::string& imageUrlId, BoolAction result) {}
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl,
                               const std::string& imageUrlId) {}
    virtual std::shared_ptr<GameClubButton> CreateGameClubButton(float left, float top, float width,
                                                                 float height, const std::string& imageUrl) {
        return std::make_shared<GameClubButton>();
    }

    // Mini-game background music.
    virtual void PlayMiniGameBgm(const std::string& url) {}
    virtual void StopMiniGameBgm() {}

    // HTTP performed by the platform itself.
    virtual void HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
                         TextAction fail, const Header& header, int timeOutSeconds) {}
    virtual void HttpPost(const std::string& url, const std::string& postData,
                          std::function<void(const HttpPostSuccessResult&)> success, TextAction fail,
                          const Header& header, int timeOutSeconds) {}

    // Platform push and user API.
    virtual void MPush_ReqItems(const std::string& planId, int count, TextAction success, TextAction fail) {}
    virtual void MPush_ClickItem(const std::string& content, TextAction success, TextAction fail) {}
    virtual void OrbitApi_User(const std::string& route, const std::string& body,
                               std::function<void(const OrbitApiResponse&)> response, TextAction fail) {}

    // Video rank.
    virtual bool CanShareVideoToRank() { return false; }
    virtual void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                                  const std::vector<std::string>& topics, Action success, TextAction fail,
                                  Action cancel) {}
    virtual void RequestVideoLikeRank(const std::string& tag, TextAction success, TextAction fail,
                                      int numOfTop, int rankType, bool showToast) {}
    virtual void RequestVideoTimeRank(const std::string& tag, TextAction success, TextAction fail,
                                      int numOfTop, bool showToast) {}
    virtual void NavigateToVideoView(const std::string& videoId, Action success, TextAction fail,
                                     Action complete) {}
};

}  // namespace TempoDrive
