#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/CallBackList.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/AppChannel.h"
#include "sdk/facade/BannerType.h"
#include "sdk/facade/CallBackCode.h"
#include "sdk/facade/ChannelName.h"
#include "sdk/facade/DeviceType.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/GameClubButton.h"
#include "sdk/facade/ISdkInstance.h"
#include "sdk/facade/NetworkType.h"
#include "sdk/facade/PivotType.h"
#include "sdk/facade/SdkPlatform.h"

namespace TempoDrive {

class ICloudArchive;
class NimbusSdkToast;
class NetLookup;
class OrbitCloudArchive;
class ShuShu;
class XHttpClient;
struct AreaData;
struct CloudArchiveGetDateResult;
struct CloudArchiveGetKeysResult;

// The one entry point to the platform services. The configured channel (AppConfig::CHANNEL) picks the
// implementation built at start-up; every operation is routed to it, or answered here with the channel's
// default when the channel has no such service or the facade is disabled (channel Test).
//
//   NimbusSdk::Instance()->InitSdk(onOk, onFail);
//   NimbusSdk::Instance()->RequestRemoteConfig([](const std::string& json) { ... }, 8.0f);
//
// Main thread only, apart from the creation of the instance.
class NimbusSdk : public Engine::Component {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;
    using BoolAction = std::function<void(bool)>;

    static constexpr const char* kObjectName = "NimbusSdk";
    static constexpr const char* GOOGLE_SDK_CLASS_NAME = "Nimbus.GoogleSdkInstance";
    static constexpr const char* COMET_SDK_CLASS_NAME = "Nimbus.CometSdkInstance";
    static constexpr const char* BYTE_DANCE_SDK_CLASS_NAME = "Nimbus.ByteDanceSdkInstance";
    static constexpr const char* WE_CHAT_SDK_CLASS_NAME = "Nimbus.WXSdkInstance";
    static constexpr const char* OPPO_MINI_SDK_CLASS_NAME = "Nimbus.OppoMiniSdkInstance";
    static constexpr const char* VIVO_MINI_SDK_CLASS_NAME = "Nimbus.VivoMiniSdkInstance";
    static constexpr float FADE_TIME = 0.15f;
    static constexpr float FADE_HIDE_TIME = 0.5f;

    // --- Life ---
    // Created on first access (its object survives scene loads), then Init runs once. A failure of Init
    // (an implementation class that cannot serve the channel) is logged and leaves the facade without
    // implementation.
    static NimbusSdk* Instance();
    static bool HasInstance();
    static void SetInstanceNull();
    void Init();

    // --- Static events and settings ---
    static inline NimbusFramework::CallBackList<> OnVideoRewardSuccessEvent;
    static inline NimbusFramework::CallBackList<bool> OnIOSPauseGameEvent;
    static inline NimbusFramework::CallBackList<> OnRecordCompleteEvent;
    static inline NimbusFramework::CallBackList<> OnCloudArchiveSyncBeginEvent;
    static inline NimbusFramework::CallBackList<> OnCloudArchiveSyncEndEvent;
    static inline bool LOG_MODE = false;
    static inline bool UserPropertyIsEnable = true;
    // The platform the implementation is built for; the desktop uses the Android bridge with the
    // simulated native host. Read by Init.
    static inline SdkPlatform platform = SdkPlatform::Desktop;

    bool IsEnable() const { return m_isEnable; }
    static bool IsDevelopment() { return false; }
    static AppChannel Channel();

    // The implementation built for the channel (null when none) and the analytics reporter (null when the
    // channel has none).
    ISdkInstance* implementation() const { return _sdk.get(); }
    ShuShu* shuShu() const { return _shuShu.get(); }

    // --- Start-up, login, adverts ---
    void InitSdk(Action success, Action fail);
    void Login(Action success, Action fail);
    bool HasVideo();
    // The actions replace any pending ones and stay stored until the next ShowVideo.
    void ShowVideo(const std::string& sceneName, Action success, Action fail);
    bool HasInters();
    void ShowInters(const std::string& sceneName, Action onClose);
    void ShowBanner(BannerType type);
    void ShowBanner(const std::string& sceneName);
    void HideBanner();
    bool HasBigNative();
    void ShowBigNative();
    void HideBigNative();
    void ShowFloatIconAd(float posX, float posY);
    void HideFloatIcon();
    void ShowCustomAd(int type, float x, float y);
    void HideCustomAd(int type);
    void ShowCustomAdPos(const std::string& name, float pivotX, float pivotY, float x, float y);
    // Throws SdkException "未处理的类型:{n}" for a pivot outside 0..8.
    void ShowCustomAdPos(const std::string& name, PivotType pivot, float x, float y);
    void HideCustomAdPos(const std::string& name);
    void SetADLoadingState(bool isOn);

    // --- Analytics and user properties ---
    void SetUserProperty(const KVItems& items);
    void DoEventMultiple(const std::string& eventName, const KVItems& keyValues, EventLevel level);
    void DoEventMultiple(const std::string& eventName, const KVItems& keyValues);
    void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KVItems& keyValues);
    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                  EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, int32_t value, EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
    void UmaTrackEvent(const std::string& eventId);
    void UmaTrackEvent(const std::string& eventId, const KVItems& keyValues);

    // --- Remote configuration and review ---
    // complete runs exactly once: with the configuration, or with "" when timeOutSeconds (real time)
    // pass first; a later answer is dropped.
    void RequestRemoteConfig(TextAction complete, float timeOutSeconds);
    void OpenReview();

    // --- Device, network and platform facts ---
    bool HasExit();
    void Exit();
    ChannelName GetChannelName();
    bool HasGameCounsel();
    std::string GetNetWorkCountryIso();
    DeviceType GetDeviceType();
    NetworkType GetNetworkType();
    std::string GetSDKUserID();
    std::string GetDeviceUniqueID();
    glm::vec2 GetMiniGameScreenSize();
    bool HasMoreGame();
    void OpenMoreGame();
    bool GetSpecialGameSwitch();
    bool IsEnterFromSidebar();

    // --- Screen recording ---
    bool CanRecord();
    bool StartRecord();
    bool StopRecord();
    float GetRecordDuration();
    bool CanShareRecord();
    void ShareRecord(Action success, TextAction fail, Action cancel, const std::string& title,
                     const std::vector<std::string>& topics);
    void ClearRecord();

    // --- Customer service, shortcut, sharing, game club, mini-game music ---
    bool HasCustomerService();
    void OpenCustomerService(Action success, Action fail);
    bool IsSupportShortcut();
    void CreateShortcut(Action success, Action fail);
    void ShareApp(const std::string& title, const std::string& imageUrl, BoolAction result);
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  BoolAction result);
    void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
    std::shared_ptr<GameClubButton> CreateGameClubButton(float left, float top, float width, float height,
                                                         const std::string& imageUrl);
    void PlayMiniGameBgm(const std::string& url);
    void StopMiniGameBgm();

    // --- Platform push, user API, video rank ---
    void MPush_ReqItems(const std::string& planId, int count, TextAction success, TextAction fail);
    void MPush_ClickItem(const std::string& content, TextAction success, TextAction fail);
    void OrbitApi_User(const std::string& route, const std::string& body,
                       std::function<void(const OrbitApiResponse&)> response, TextAction fail);
    bool CanShareVideoToRank();
    void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                          const std::vector<std::string>& topics, Action success, TextAction fail,
                          Action cancel);
    void RequestVideoLikeRank(const std::string& tag, TextAction success, TextAction fail, int numOfTop,
                              int rankType, bool showToast);
    void RequestVideoTimeRank(const std::string& tag, TextAction success, TextAction fail, int numOfTop,
                              bool showToast);
    void NavigateToVideoView(const std::string& videoId, Action success, TextAction fail, Action complete);

    // --- HTTP and network look-ups ---
    // WeChat: the platform's own HTTP; every other channel: the facade's XHttpClient (made on first use,
    // kept across scene loads). Answers arrive on the main thread.
    void HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
                 TextAction fail, const std::map<std::string, std::string>& header = {}, int timeOut = 0);
    void HttpPost(const std::string& url, const std::string& postData,
                  std::function<void(const HttpPostSuccessResult&)> success, TextAction fail,
                  const std::map<std::string, std::string>& header = {}, int timeOut = 0);
    bool IsSeaApp();
    void GetNTP(std::function<void(int64_t)> success, TextAction fail);
    void GetIp(TextAction success, TextAction fail);
    void GetArea(std::function<void(const AreaData&)> success, TextAction fail);

    // --- Cloud archive ---
    // Every channel but the mini-game ones, and a disabled facade, keep the archive on the device
    // (LocalHostCloudArchiveServer, started by Init). The mini-game channels use their implementation when
    // it keeps an archive (ICloudArchive), otherwise the maker's archive service (OrbitCloudArchive), which
    // answers "userUnLogin" until InitializeOrbitCloudArchive.
    static constexpr int64_t kCloudArchiveMaxBytes = 64512;
    void CloudArchive_GetKeys(std::function<void(const CloudArchiveGetKeysResult&)> success, TextAction fail);
    void CloudArchive_GetData(const std::string& key,
                              std::function<void(const CloudArchiveGetDateResult&)> success, TextAction fail);
    // Throws SdkException "version 需要大于0，当前为：{version}" for a version below 1, and
    // "超出存储大小64k（size:{n}>64512），请拆分成多个key，key:{key} version:{version}   content:{content}"
    // when the content is above kCloudArchiveMaxBytes in UTF-16 (CloudArchiveSizeOf); nothing is stored then.
    void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content);
    void CloudArchive_UploadSync();
    // True when the local store answers: the facade is disabled, or the channel is below 5, above 10 or Test.
    bool UseLocalHostCloudArchiveServer() const;
    // Logs the maker's archive service in after the channel's own login; its uploads raise
    // OnCloudArchiveSyncBeginEvent and OnCloudArchiveSyncEndEvent.
    void InitializeOrbitCloudArchive(int64_t userid, const std::string& userToken);
    // The facade's archive service client (made on first use, kept across scene loads).
    OrbitCloudArchive* GetOrbitCloudArchive();
    // Bytes of the content in UTF-16: two per code unit (four for a character beyond U+FFFF). A byte that is
    // not valid UTF-8 counts as one code unit.
    static int64_t CloudArchiveSizeOf(const std::string& content);

    // --- Utilities ---
    // Runs callback after time seconds of game time (a timed task on the facade's object).
    void WaitTo(float time, Action callback);
    // GET GetUrl(url) (time-out in seconds when above 0); complete gets the body's top-level members
    // (texts as they are, other values as JSON text), or nothing after an error.
    void LoadCdnConfig(const std::string& url,
                       std::function<void(const std::map<std::string, std::string>&)> complete, int timeOut);
    static std::string GetUrl(const std::string& url);
    // Whole seconds since 1970-01-01 UTC, from the engine's clock.
    static int64_t TimeStampNow();
    static std::string GetVersionCode();
    int ShowToast(const std::string& text, bool blocksRaycasts, float duration);
    NimbusSdkToast* GetToast();
    // "##nimbus sdk:" + content, when LOG_MODE is on.
    static void Log(const std::string& content);

    // Pivot of a PivotType: column 0 / 0.5 / 1 (left, centre, right), row 0 / 0.5 / 1 (upper, middle,
    // bottom). Throws SdkException "未处理的类型:{n}" outside 0..8.
    static glm::vec2 PivotOf(PivotType pivot);

    // Whether Init leaves the local cloud-archive server to run (every channel but the mini-game ones).
    bool UsesLocalCloudArchiveServer() const { return m_usesLocalCloudArchiveServer; }

    ~NimbusSdk() override;

private:
    void BuildForPlatform();
    void BuildAndroid(AppChannel channel);
    void BuildIOS(AppChannel channel);
    void BuildWebGL(AppChannel channel);
    void Adopt(std::unique_ptr<ISdkInstance> sdk, bool withInters, bool makesReporter);
    void OnVideoCallBack(bool rewarded);
    void OnIntersCallBack(CallBackCode code, const std::string& data);
    static KVArray Flatten(const KVItems& items);
    // The back end of the mini-game channels' archive.
    ICloudArchive* CloudArchiveBackEnd();
    // The implementation when the configured channel is one of those listed and the facade is enabled.
    ISdkInstance* RoutedTo(std::initializer_list<AppChannel> channels) const;

    bool m_isEnable = true;
    // The channel read at start-up; routing uses it, as the channel never changes during a run.
    AppChannel m_channel = AppChannel::Comet;
    bool m_usesLocalCloudArchiveServer = false;
    Action _videoSuccess;
    Action _videoFail;
    Action _intersClose;
    std::unique_ptr<ISdkInstance> _sdk;
    std::unique_ptr<ShuShu> _shuShu;
    Engine::Ref<NimbusSdkToast> m_toast;
    Engine::Ref<XHttpClient> m_httpClient;
    std::unique_ptr<NetLookup> m_netLookup;
    Engine::Ref<OrbitCloudArchive> m_orbitArchive;

    static inline std::mutex s_lock;
    static inline Engine::Ref<NimbusSdk> s_instance;
};

}  // namespace TempoDrive
