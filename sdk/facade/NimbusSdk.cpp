/*
 * Gives game code one object that hands adverts, login, analytics, recording, sharing, HTTP and
 * archive calls to the implementation of the channel the build is for. Instance() creates it, and
 * Init() reads the channel, then builds _sdk for the platform through Adopt. A typical call asks
 * RoutedTo for _sdk against a channel list and, on null, answers with a default. Advert results
 * come back through the callbacks given in Adopt, which run the actions stored by ShowVideo and
 * ShowInters. Archive calls choose between a local server and a back end on each call.
 */
#include "sdk/facade/NimbusSdk.h"

#include <algorithm>
#include <cctype>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/events/EnumNames.h"
#include "framework/timer/BehaviourTimerExtent.h"
#include "sdk/analytics/ShuShu.h"
#include "sdk/android/AndroidPlayer.h"
#include "sdk/archive/CloudArchiveGetDateResult.h"
#include "sdk/archive/CloudArchiveGetKeysResult.h"
#include "sdk/archive/ICloudArchive.h"
#include "sdk/archive/LocalHostCloudArchiveServer.h"
#include "sdk/archive/OrbitCloudArchive.h"
#include "sdk/bridge/ActionHandler.h"
#include "sdk/facade/AppConfig.h"
#include "sdk/facade/AppConfigAsset.h"
#include "sdk/facade/NimbusSdkToast.h"
#include "sdk/facade/OrbitChannels.h"
#include "sdk/facade/SdkDeviceInfo.h"
#include "sdk/facade/SdkException.h"
#include "sdk/facade/SdkInstanceFactory.h"
#include "sdk/host/SimulatedNativeHost.h"
#include "sdk/http/AreaData.h"
#include "sdk/http/HttpGetSuccessResult.h"
#include "sdk/http/HttpPostSuccessResult.h"
#include "sdk/http/NetLookup.h"
#include "sdk/http/OrbitApiResponse.h"
#include "sdk/http/XHttpClient.h"
#include "sdk/ios/IOSSdkInstance.h"

namespace TempoDrive {

namespace {

// The routing table: which channels' implementations are asked for each group of calls. On any other
// channel the facade answers with its own default.
using Channels = std::initializer_list<AppChannel>;
// The iOS channels are in none of these lists, so a call routed by list alone gets its default
// there; InitSdk, Login and HasVideo treat iOS in branches of their own.
constexpr Channels kAdvertChannels = {
    AppChannel::Comet,  AppChannel::Google,   AppChannel::ByteDanceMiniGame, AppChannel::ByteDanceMiniGameIOS,
    AppChannel::WeChat, AppChannel::OppoMini, AppChannel::VivoMini};
constexpr Channels kByteDance = {AppChannel::ByteDanceMiniGame, AppChannel::ByteDanceMiniGameIOS};
constexpr Channels kMiniGameUsers = {AppChannel::ByteDanceMiniGame, AppChannel::ByteDanceMiniGameIOS,
                                     AppChannel::WeChat, AppChannel::OppoMini, AppChannel::VivoMini};
constexpr Channels kMiniGameInit = {AppChannel::WeChat, AppChannel::OppoMini, AppChannel::VivoMini};
// HasGameCounsel uses this list as well as Login, so a change here moves both.
constexpr Channels kLogin = {
    AppChannel::Comet,  AppChannel::ByteDanceMiniGame, AppChannel::ByteDanceMiniGameIOS,
    AppChannel::WeChat, AppChannel::OppoMini,          AppChannel::VivoMini};
constexpr Channels kBigNative = {AppChannel::Comet, AppChannel::WeChat, AppChannel::OppoMini,
                                 AppChannel::VivoMini};
constexpr Channels kExit = {AppChannel::Comet, AppChannel::WeChat, AppChannel::OppoMini};
constexpr Channels kUserProperty = {AppChannel::Google, AppChannel::Comet};
constexpr Channels kGoogle = {AppChannel::Google};
constexpr Channels kComet = {AppChannel::Comet};
constexpr Channels kWeChat = {AppChannel::WeChat};
constexpr Channels kOppo = {AppChannel::OppoMini};
constexpr Channels kByteDanceAndroid = {AppChannel::ByteDanceMiniGame};

// The routing template: `method` with `args` on `sdk` (what RoutedTo found: the channel's implementation,
// or null where the channel has no such service), its answer or else `fallback`. Overloaded methods
// (ShowBanner, UmaTrackEvent, ...) are called by hand.
template <class R, class... Params, class... Args>
R Forward(ISdkInstance* sdk, std::type_identity_t<R> fallback, R (ISdkInstance::*method)(Params...),
          Args&&... args) {
    // type_identity_t keeps fallback out of deduction, so R comes from the method alone. Arguments
    // are built before the null test: SetUserProperty flattens its items even where nothing is
    // then called.
    return sdk ? (sdk->*method)(std::forward<Args>(args)...) : fallback;
}

template <class... Params, class... Args>
void Forward(ISdkInstance* sdk, void (ISdkInstance::*method)(Params...), Args&&... args) {
    // With a null sdk the call is dropped and callbacks among the arguments never run; a method
    // that must answer tests RoutedTo itself, as OpenCustomerService does.
    if (sdk)
        (sdk->*method)(std::forward<Args>(args)...);
}

bool IsIOS(AppChannel channel) {
    return channel == AppChannel::IOSInland || channel == AppChannel::IOSOverseas;
}

void Run(const std::function<void()>& action) {
    if (action)
        action();
}

// Real-time wait, so a paused game (time scale 0) cannot hold back a time-out.
Engine::Routine TimeOut(float seconds, std::shared_ptr<ActionHandler<std::string>> handler) {
    // The handler is taken by value, so the coroutine frame keeps it alive for the whole wait,
    // after RequestRemoteConfig has returned.
    co_await Engine::WaitRealtime{seconds};
    handler->Invoke("", true);
}

// Parameters are taken by value because the frame outlives LoadCdnConfig. complete runs on failure
// too, with an empty map, so a caller cannot tell a failed load from an empty object.
Engine::Routine FetchCdnConfig(std::shared_ptr<Engine::WebRequest> request,
                               std::function<void(const std::map<std::string, std::string>&)> complete) {
    co_await request->Send();
    std::map<std::string, std::string> config;
    if (request->result() != Engine::WebRequest::Result::Success) {
        Engine::Log::Warning("load config error");
    } else {
        nlohmann::json root = nlohmann::json::parse(request->text(), nullptr, false);
        if (root.is_object()) {
            // Strings are copied bare and other values become their JSON text: {"a":"x","b":3}
            // gives a=x and b=3. dump() on a string would keep its quotation marks.
            for (auto& [key, value] : root.items())
                config[key] = value.is_string() ? value.get<std::string>() : value.dump();
            Engine::Log::Info("load config done");
        } else {
            Engine::Log::Warning("load config error");
        }
    }
    if (complete)
        complete(config);
}

}  // namespace

// --- Life ---

NimbusSdk* NimbusSdk::Instance() {
    // Declared outside the block because Init runs after s_lock is released. std::mutex is not
    // recursive, so an Instance() call made from within Init would deadlock under the lock; with
    // s_instance already set it just gets this object back.
    NimbusSdk* created = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_lock);
        if (NimbusSdk* existing = s_instance.get())
            return existing;
        // Registered so that the registry can clear s_instance; after that the next Instance()
        // call builds a new facade and registers again.
        NimbusFramework::SingletonRegistry::Register(&NimbusSdk::SetInstanceNull);
        Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
        created = go->AddComponent<NimbusSdk>();
        s_instance = created;
    }
    try {
        // Init is not tried again after a throw: s_instance is already set, so later calls return
        // this same object. If the throw came before Adopt stored _sdk, RoutedTo finds nothing on
        // any channel.
        created->Init();
    } catch (const std::exception& e) {
        // Start-up stops here; the facade answers with its defaults.
        Engine::Log::Error(e.what());
    }
    return created;
}

bool NimbusSdk::HasInstance() {
    return s_instance.get() != nullptr;
}

void NimbusSdk::SetInstanceNull() {
    s_instance = nullptr;
}

NimbusSdk::~NimbusSdk() = default;

AppChannel NimbusSdk::Channel() {
    return AppConfig::CHANNEL();
}

// The order counts: secrets are registered before this method logs anything or builds an
// implementation, and m_channel and m_isEnable are set before BuildForPlatform, whose steps read
// both. The game object is kept across scene loads, so the callbacks that Adopt binds to it
// survive a scene change.
void NimbusSdk::Init() {
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
    const AppConfigAsset config = AppConfigAsset::Instance();
    const AppChannel channel = config.CHANNEL;
    m_channel = channel;

    // Credentials never reach a log line, whatever prints them.
    for (const char* field : {"access_token", "token", "user_token", "password", "aes_key"})
        Engine::Log::AddSecretField(field);
    for (const std::string& secret : {config.BYTE_DANCE_GE_ACCESS_TOKEN, config.BYTE_DANCE_GE_AES_KEY})
        if (!secret.empty())
            Engine::Log::AddSecret(secret);

    // The mini-game platforms keep their own archive; every other channel uses the local server.
    m_usesLocalCloudArchiveServer =
        !(m_isEnable && (channel == AppChannel::ByteDanceMiniGame || channel == AppChannel::WeChat ||
                         channel == AppChannel::ByteDanceMiniGameIOS || channel == AppChannel::OppoMini ||
                         channel == AppChannel::VivoMini));
    if (m_usesLocalCloudArchiveServer)
        LocalHostCloudArchiveServer::Instance()->StartServer(30.0f);

    // The Test channel switches the facade off: no implementation is built, RoutedTo returns null,
    // and InitSdk, Login and ShowVideo report success at once so that a game can still run
    // through.
    m_isEnable = channel != AppChannel::Test;
    Engine::Log::Info(std::string("nimbus sdk 开启:") + (m_isEnable ? "True" : "False") +
                      "    Channel:" + NimbusFramework::EnumNames<AppChannel>::Name(channel));
    if (!m_isEnable)
        return;
    BuildForPlatform();
}

void NimbusSdk::BuildForPlatform() {
    const AppChannel channel = m_channel;
    // The platform limits which channels can be built. A pair without a case, such as WeChat on
    // Desktop, leaves _sdk null while the facade stays enabled.
    switch (platform) {
        case SdkPlatform::IPhone:
            BuildIOS(channel);
            break;
        case SdkPlatform::WebGL:
            BuildWebGL(channel);
            break;
        case SdkPlatform::Desktop:
            // The same bridge code as on a phone, answered by the simulated host.
            if (!AndroidPlayer::currentActivity())
                AndroidPlayer::SetCurrentActivity(&SimulatedNativeHost::Instance());
            BuildAndroid(channel);
            break;
        case SdkPlatform::Android:
            BuildAndroid(channel);
            break;
    }
}

// Adopt dereferences what Create returns, so a factory that cannot build the class has to throw
// instead of returning null; Instance() logs the exception. The last argument decides whether a
// reporter is made: ByteDanceMiniGame passes false, so analytics events are dropped there.
void NimbusSdk::BuildAndroid(AppChannel channel) {
    switch (channel) {
        case AppChannel::Comet:
            Adopt(SdkInstanceFactory::Create(COMET_SDK_CLASS_NAME, m_isEnable), true, true);
            break;
        case AppChannel::ByteDanceMiniGame:
            Adopt(SdkInstanceFactory::Create(BYTE_DANCE_SDK_CLASS_NAME, m_isEnable), true, false);
            break;
        case AppChannel::Google:
            Adopt(SdkInstanceFactory::Create(GOOGLE_SDK_CLASS_NAME, m_isEnable), true, true);
            break;
        default:
            break;
    }
}

void NimbusSdk::BuildIOS(AppChannel channel) {
    if (!IsIOS(channel))
        return;
    Adopt(SdkInstanceFactory::Create(IOSSdkInstance::kClassName, m_isEnable), true, true);
}

void NimbusSdk::BuildWebGL(AppChannel channel) {
    switch (channel) {
        case AppChannel::WeChat:
            Adopt(SdkInstanceFactory::Create(WE_CHAT_SDK_CLASS_NAME, m_isEnable), true, true);
            break;
        case AppChannel::ByteDanceMiniGameIOS:
            Adopt(SdkInstanceFactory::Create(BYTE_DANCE_SDK_CLASS_NAME, m_isEnable), true, false);
            break;
        case AppChannel::OppoMini:
            Adopt(SdkInstanceFactory::Create(OPPO_MINI_SDK_CLASS_NAME, m_isEnable), true, false);
            break;
        case AppChannel::VivoMini:
            Adopt(SdkInstanceFactory::Create(VIVO_MINI_SDK_CLASS_NAME, m_isEnable), true, false);
            break;
        default:
            break;
    }
}

// Takes ownership of sdk, which must not be null. _sdk is set before InitializeSdk, so a callback
// that fires during it already finds the implementation in place. The lambdas hold a bare this, so
// the implementation must not call back once this object is gone.
void NimbusSdk::Adopt(std::unique_ptr<ISdkInstance> sdk, bool withInters, bool makesReporter) {
    _sdk = std::move(sdk);
    // Every implementation gets the interstitial callback too, so a close is never lost.
    _sdk->InitializeSdk(
        [this](bool rewarded) { OnVideoCallBack(rewarded); },
        withInters ? ISdkInstance::IntersCallBack(
                         [this](CallBackCode code, const std::string& data) { OnIntersCallBack(code, data); })
                   : ISdkInstance::IntersCallBack());
    if (makesReporter) {
        // Made after InitializeSdk, so an exception there leaves no reporter. Caller points at the
        // object _sdk owns, and replacing _sdk would require setting it again.
        _shuShu = std::make_unique<ShuShu>();
        _shuShu->Caller = _sdk.get();
    }
}

// Runs the callbacks of the latest ShowVideo, since each call there overwrites the pair. On a
// reward the caller's own action runs before the event, so listeners see its effects; a failure
// raises no event.
void NimbusSdk::OnVideoCallBack(bool rewarded) {
    if (rewarded) {
        Run(_videoSuccess);
        OnVideoRewardSuccessEvent.Invoke();
    } else {
        Run(_videoFail);
    }
}

// Only the close code is passed on; other codes and the data are ignored, because ShowInters takes
// just a close action.
void NimbusSdk::OnIntersCallBack(CallBackCode code, const std::string& data) {
    if (code == CallBackCode::IntersOnClose)
        Run(_intersClose);
}

// The common gate for channel calls: null when the facade is disabled, when no implementation was
// built, or when the channel is not in the list. The result stays owned by _sdk and must not be
// deleted.
ISdkInstance* NimbusSdk::RoutedTo(std::initializer_list<AppChannel> channels) const {
    if (!m_isEnable || !_sdk)
        return nullptr;
    const AppChannel channel = m_channel;
    for (AppChannel c : channels)
        if (c == channel)
            return _sdk.get();
    return nullptr;
}

KVArray NimbusSdk::Flatten(const KVItems& items) {
    return items.ToArray();
}

// --- Start-up, login, adverts ---

void NimbusSdk::InitSdk(Action success, Action fail) {
    if (!m_isEnable) {
        Run(success);
        return;
    }
    const AppChannel channel = m_channel;
    if (IsIOS(channel)) {
        // The native side answers through the iOS receiver; without an implementation nothing answers.
        if (_sdk)
            _sdk->InitSdk(std::move(success), std::move(fail));
        return;
    }
    // Only these channels have their InitSdk called here. Comet, Google and ByteDance were
    // initialised in Adopt and fall through to success, as does a mini-game channel without an
    // implementation. success is moved only on paths that return, so it is intact below.
    if (ISdkInstance* sdk = RoutedTo(kMiniGameInit)) {
        sdk->InitSdk(std::move(success), std::move(fail));
        return;
    }
    Run(success);
}

// Works like InitSdk with the wider kLogin list, while Google reports success at once. On iOS
// without an implementation neither callback runs.
void NimbusSdk::Login(Action success, Action fail) {
    if (!m_isEnable) {
        Run(success);
        return;
    }
    const AppChannel channel = m_channel;
    if (IsIOS(channel)) {
        if (_sdk)
            _sdk->Login(std::move(success), std::move(fail));
        return;
    }
    if (ISdkInstance* sdk = RoutedTo(kLogin)) {
        sdk->Login(std::move(success), std::move(fail));
        return;
    }
    Run(success);
}

// True when disabled, to match ShowVideo, which then reports success without showing anything.
// With nothing routed, iOS and the channels in kAdvertChannels say false, and any remaining
// channel says true.
bool NimbusSdk::HasVideo() {
    if (!m_isEnable)
        return true;
    if (ISdkInstance* sdk = RoutedTo(kAdvertChannels))
        return sdk->HasVideo();
    const AppChannel channel = m_channel;
    if (IsIOS(channel))
        return false;
    // An advert channel whose implementation is missing has no video to show.
    return std::find(kAdvertChannels.begin(), kAdvertChannels.end(), channel) == kAdvertChannels.end();
}

void NimbusSdk::ShowVideo(const std::string& sceneName, Action success, Action fail) {
    if (!m_isEnable) {
        Run(success);
        return;
    }
    // Stored before the implementation is called, because the result arrives through
    // OnVideoCallBack, possibly before the call returns. With nothing routed, neither of them is
    // run here.
    _videoSuccess = std::move(success);
    _videoFail = std::move(fail);
    ISdkInstance* sdk = RoutedTo(kAdvertChannels);
    if (!sdk)
        return;
    if (m_channel == AppChannel::Comet)
        sdk->ShowVideo();
    else
        sdk->ShowVideo(sceneName);
}

bool NimbusSdk::HasInters() {
    return Forward(RoutedTo(kAdvertChannels), false, &ISdkInstance::HasInters);
}

void NimbusSdk::ShowInters(const std::string& sceneName, Action onClose) {
    // Returns without running onClose, unlike ShowVideo, which reports success when disabled. A
    // channel with nothing routed does not run it either. HasInters is false in both cases, so
    // game flow that waits for the close should ask it first.
    if (!m_isEnable)
        return;
    _intersClose = std::move(onClose);
    ISdkInstance* sdk = RoutedTo(kAdvertChannels);
    if (!sdk)
        return;
    if (m_channel == AppChannel::Comet)
        sdk->ShowInters();
    else
        sdk->ShowInters(sceneName);
}

void NimbusSdk::ShowBanner(BannerType type) {
    if (ISdkInstance* sdk = RoutedTo(kAdvertChannels))
        sdk->ShowBanner(type);
}

void NimbusSdk::ShowBanner(const std::string& sceneName) {
    if (ISdkInstance* sdk = RoutedTo(kWeChat))
        sdk->ShowBanner(sceneName);
}

void NimbusSdk::HideBanner() {
    Forward(RoutedTo(kAdvertChannels), &ISdkInstance::HideBanner);
}

bool NimbusSdk::HasBigNative() {
    return Forward(RoutedTo(kBigNative), false, &ISdkInstance::HasBigNative);
}

void NimbusSdk::ShowBigNative() {
    Forward(RoutedTo(kBigNative), &ISdkInstance::ShowBigNative);
}

void NimbusSdk::HideBigNative() {
    Forward(RoutedTo(kBigNative), &ISdkInstance::HideBigNative);
}

void NimbusSdk::ShowFloatIconAd(float posX, float posY) {
    Forward(RoutedTo(kComet), &ISdkInstance::ShowFloatIconAd, posX, posY);
}

void NimbusSdk::HideFloatIcon() {
    Forward(RoutedTo(kComet), &ISdkInstance::HideFloatIcon);
}

void NimbusSdk::ShowCustomAd(int type, float x, float y) {
    Forward(RoutedTo(kWeChat), &ISdkInstance::ShowCustomAd, type, x, y);
}

void NimbusSdk::HideCustomAd(int type) {
    Forward(RoutedTo(kWeChat), &ISdkInstance::HideCustomAd, type);
}

void NimbusSdk::ShowCustomAdPos(const std::string& name, float pivotX, float pivotY, float x, float y) {
    Forward(RoutedTo(kWeChat), &ISdkInstance::ShowCustomAdPos, name, pivotX, pivotY, x, y);
}

// Splits the pivot number into a column and a row of a 3 by 3 grid: the remainder gives x and the
// quotient gives y. For 5, 5 % 3 = 2 gives x 1.0 and 5 / 3 = 1 gives y 0.5. PivotType must keep
// this numbering; values outside 0 to 8 throw before the table is read.
glm::vec2 NimbusSdk::PivotOf(PivotType pivot) {
    const int n = static_cast<int>(pivot);
    if (n < 0 || n > 8)
        throw SdkException("未处理的类型:" + std::to_string(n));
    static constexpr float kSteps[] = {0.0f, 0.5f, 1.0f};
    return {kSteps[n % 3], kSteps[n / 3]};
}

void NimbusSdk::ShowCustomAdPos(const std::string& name, PivotType pivot, float x, float y) {
    const glm::vec2 p = PivotOf(pivot);
    ShowCustomAdPos(name, p.x, p.y, x, y);
}

void NimbusSdk::HideCustomAdPos(const std::string& name) {
    Forward(RoutedTo(kWeChat), &ISdkInstance::HideCustomAdPos, name);
}

void NimbusSdk::SetADLoadingState(bool isOn) {
    Forward(RoutedTo(kGoogle), &ISdkInstance::SetADLoadingState, isOn);
}

// --- Analytics and user properties ---

void NimbusSdk::SetUserProperty(const KVItems& items) {
    if (!UserPropertyIsEnable)
        return;
    Forward(RoutedTo(kUserProperty), &ISdkInstance::SetUserProperty, Flatten(items));
}

// Events need a reporter, which Adopt makes for Comet, Google, iOS and WeChat. On other channels,
// and when disabled, the event is dropped without a message.
void NimbusSdk::DoEventMultiple(const std::string& eventName, const KVItems& keyValues, EventLevel level) {
    if (m_isEnable && _shuShu)
        _shuShu->DotEvent(eventName, Flatten(keyValues), level);
}

void NimbusSdk::DoEventMultiple(const std::string& eventName, const KVItems& keyValues) {
    DoEventMultiple(eventName, keyValues, EventLevel::Level_0);
}

void NimbusSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level,
                                         const KVItems& keyValues) {
    DoEventMultiple(eventName, keyValues, level);
}

void NimbusSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                         EventLevel level) {
    if (m_isEnable && _shuShu)
        _shuShu->DotEvent(eventName, field, value, level);
}

void NimbusSdk::DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                         EventLevel level) {
    if (m_isEnable && _shuShu)
        _shuShu->DotEvent(eventName, field, value, level);
}

void NimbusSdk::DotEvent(const std::string& eventName, const std::string& field, float value,
                         EventLevel level) {
    if (m_isEnable && _shuShu)
        _shuShu->DotEvent(eventName, field, value, level);
}

void NimbusSdk::UmaTrackEvent(const std::string& eventId) {
    if (ISdkInstance* sdk = RoutedTo(kWeChat))
        sdk->UmaTrackEvent(eventId);
}

void NimbusSdk::UmaTrackEvent(const std::string& eventId, const KVItems& keyValues) {
    if (ISdkInstance* sdk = RoutedTo(kWeChat))
        sdk->UmaTrackEvent(eventId, keyValues);
}

// --- Remote configuration and review ---

void NimbusSdk::RequestRemoteConfig(TextAction complete, float timeOutSeconds) {
    ISdkInstance* sdk = RoutedTo(kGoogle);
    if (!sdk) {
        if (complete)
            complete("");
        return;
    }
    // Shared by the implementation's answer and the time-out, either of which may come last;
    // shared ownership keeps the handler alive until both have let go.
    auto handler = std::make_shared<ActionHandler<std::string>>(std::move(complete));
    sdk->RequestRemoteConfig([handler](const std::string& config) { handler->Invoke(config, true); });
    if (handler->HasComplete())
        StartRoutine(TimeOut(timeOutSeconds, handler));
}

void NimbusSdk::OpenReview() {
    Forward(RoutedTo(kGoogle), &ISdkInstance::OpenReview);
}

// --- Device, network and platform facts ---

bool NimbusSdk::HasExit() {
    return Forward(RoutedTo(kExit), false, &ISdkInstance::HasExit);
}

void NimbusSdk::Exit() {
    Forward(RoutedTo(kExit), &ISdkInstance::Exit);
}

ChannelName NimbusSdk::GetChannelName() {
    return Forward(RoutedTo(kComet), ChannelName::Unknown, &ISdkInstance::GetChannelName);
}

bool NimbusSdk::HasGameCounsel() {
    return Forward(RoutedTo(kLogin), false, &ISdkInstance::HasGameCounsel);
}

std::string NimbusSdk::GetNetWorkCountryIso() {
    if (!m_isEnable)
        return {};
    if (ISdkInstance* sdk = RoutedTo(kGoogle))
        return sdk->GetNetWorkCountryIso();
    if (m_channel == AppChannel::IOSOverseas)
        return "cn";
    return {};
}

DeviceType NimbusSdk::GetDeviceType() {
    return Forward(RoutedTo(kWeChat), DeviceType::UnKnown, &ISdkInstance::GetDeviceType);
}

NetworkType NimbusSdk::GetNetworkType() {
    if (ISdkInstance* sdk = RoutedTo(kGoogle))
        return sdk->GetNetworkType();
    // Without the Google implementation only reachability is known, so the answer is UnKnown for
    // online or NO for offline, never a concrete type such as WIFI.
    return SdkDeviceInfo::internetReachable() ? NetworkType::UnKnown : NetworkType::NO;
}

std::string NimbusSdk::GetSDKUserID() {
    if (!m_isEnable)
        return {};
    if (ISdkInstance* sdk = RoutedTo(kMiniGameUsers))
        return sdk->GetSDKUserID();
    return SdkDeviceInfo::deviceUniqueIdentifier();
}

std::string NimbusSdk::GetDeviceUniqueID() {
    // Channel ID 7, graphics device ID 1234 and user ID abc give 7_1234_abc; the prefix keeps
    // equal user IDs of two channels apart. When disabled, RoutedTo returns null and the device
    // identifier is used, whereas GetSDKUserID is then empty.
    if (RoutedTo(kMiniGameUsers))
        return std::to_string(OrbitChannels::GetChannelID()) + "_" +
               std::to_string(SdkDeviceInfo::graphicsDeviceID()) + "_" + GetSDKUserID();
    return SdkDeviceInfo::deviceUniqueIdentifier();
}

glm::vec2 NimbusSdk::GetMiniGameScreenSize() {
    if (ISdkInstance* sdk = RoutedTo(kWeChat))
        return sdk->GetMiniGameScreenSize();
    return Engine::Canvas::screenSize();
}

bool NimbusSdk::HasMoreGame() {
    ISdkInstance* sdk = RoutedTo(kComet);
    return sdk ? sdk->GetChannelName() == ChannelName::Oppo : false;
}

void NimbusSdk::OpenMoreGame() {
    Forward(RoutedTo(kComet), &ISdkInstance::OpenMoreGame);
}

bool NimbusSdk::GetSpecialGameSwitch() {
    return Forward(RoutedTo(kComet), false, &ISdkInstance::GetSpecialGameSwitch);
}

bool NimbusSdk::IsEnterFromSidebar() {
    return Forward(RoutedTo(kByteDance), false, &ISdkInstance::IsEnterFromSidebar);
}

// --- Screen recording ---

bool NimbusSdk::CanRecord() {
    return Forward(RoutedTo(kByteDance), false, &ISdkInstance::CanRecord);
}

bool NimbusSdk::StartRecord() {
    return Forward(RoutedTo(kByteDance), false, &ISdkInstance::StartRecord);
}

bool NimbusSdk::StopRecord() {
    // The default is true, unlike that of CanRecord and StartRecord: where recording cannot start,
    // nothing is left to stop. A true result does not prove that a recording existed.
    return Forward(RoutedTo(kByteDance), true, &ISdkInstance::StopRecord);
}

float NimbusSdk::GetRecordDuration() {
    return Forward(RoutedTo(kByteDance), 0.0f, &ISdkInstance::GetRecordDuration);
}

bool NimbusSdk::CanShareRecord() {
    return Forward(RoutedTo(kByteDance), false, &ISdkInstance::CanShareRecord);
}

void NimbusSdk::ShareRecord(Action success, TextAction fail, Action cancel, const std::string& title,
                            const std::vector<std::string>& topics) {
    // On a channel other than ByteDance none of the three callbacks runs, so a caller that waits
    // for one should check CanShareRecord first, which is false there.
    Forward(RoutedTo(kByteDance), &ISdkInstance::ShareRecord, std::move(success), std::move(fail),
            std::move(cancel), title, topics);
}

void NimbusSdk::ClearRecord() {
    Forward(RoutedTo(kByteDance), &ISdkInstance::ClearRecord);
}

// --- Customer service, shortcut, sharing, game club, mini-game music ---

bool NimbusSdk::HasCustomerService() {
    return Forward(RoutedTo(kByteDance), false, &ISdkInstance::HasCustomerService);
}

void NimbusSdk::OpenCustomerService(Action success, Action fail) {
    if (ISdkInstance* sdk = RoutedTo(kByteDance)) {
        sdk->OpenCustomerService(std::move(success), std::move(fail));
        return;
    }
    Run(fail);
}

bool NimbusSdk::IsSupportShortcut() {
    return Forward(RoutedTo(kByteDance), false, &ISdkInstance::IsSupportShortcut);
}

void NimbusSdk::CreateShortcut(Action success, Action fail) {
    // Disabled counts as success, yet on an enabled channel other than ByteDance neither callback
    // runs; IsSupportShortcut is false in both cases.
    if (!m_isEnable) {
        Run(success);
        return;
    }
    Forward(RoutedTo(kByteDance), &ISdkInstance::CreateShortcut, std::move(success), std::move(fail));
}

void NimbusSdk::ShareApp(const std::string& title, const std::string& imageUrl, BoolAction result) {
    ShareApp(title, imageUrl, std::string(), std::move(result));
}

void NimbusSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                         BoolAction result) {
    Forward(RoutedTo(kWeChat), &ISdkInstance::ShareApp, title, imageUrl, imageUrlId, std::move(result));
}

void NimbusSdk::SetShareStyle(const std::string& title, const std::string& imageUrl,
                              const std::string& imageUrlId) {
    Forward(RoutedTo(kWeChat), &ISdkInstance::SetShareStyle, title, imageUrl, imageUrlId);
}

std::shared_ptr<GameClubButton> NimbusSdk::CreateGameClubButton(float left, float top, float width,
                                                                float height, const std::string& imageUrl) {
    // The result is never null: without WeChat, or when the implementation returns nothing, the
    // caller gets a plain GameClubButton.
    if (ISdkInstance* sdk = RoutedTo(kWeChat))
        if (auto button = sdk->CreateGameClubButton(left, top, width, height, imageUrl))
            return button;
    return std::make_shared<GameClubButton>();
}

void NimbusSdk::PlayMiniGameBgm(const std::string& url) {
    Forward(RoutedTo(kOppo), &ISdkInstance::PlayMiniGameBgm, url);
}

void NimbusSdk::StopMiniGameBgm() {
    Forward(RoutedTo(kOppo), &ISdkInstance::StopMiniGameBgm);
}

// --- Platform push, user API, video rank ---

void NimbusSdk::MPush_ReqItems(const std::string& planId, int count, TextAction success, TextAction fail) {
    // Not gated by IsEnable.
    if (_sdk && m_channel == AppChannel::WeChat)
        _sdk->MPush_ReqItems(planId, count, std::move(success), std::move(fail));
}

void NimbusSdk::MPush_ClickItem(const std::string& content, TextAction success, TextAction fail) {
    if (_sdk && m_channel == AppChannel::WeChat)
        _sdk->MPush_ClickItem(content, std::move(success), std::move(fail));
}

void NimbusSdk::OrbitApi_User(const std::string& route, const std::string& body,
                              std::function<void(const OrbitApiResponse&)> response, TextAction fail) {
    Forward(RoutedTo(kByteDance), &ISdkInstance::OrbitApi_User, route, body, std::move(response),
            std::move(fail));
}

bool NimbusSdk::CanShareVideoToRank() {
    return Forward(RoutedTo(kByteDanceAndroid), false, &ISdkInstance::CanShareVideoToRank);
}

void NimbusSdk::ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                                 const std::vector<std::string>& topics, Action success, TextAction fail,
                                 Action cancel) {
    // Here and in the three methods that follow, an unsupported channel is reported through fail,
    // within the call itself, with a text naming the method. The callbacks are moved only on the
    // path that returns, so fail is still valid below.
    if (ISdkInstance* sdk = RoutedTo(kByteDanceAndroid)) {
        sdk->ShareVideoToRank(title, desc, tag, topics, std::move(success), std::move(fail),
                              std::move(cancel));
        return;
    }
    if (fail)
        fail("渠道不支持 ShareVideoToRank");
}

void NimbusSdk::RequestVideoLikeRank(const std::string& tag, TextAction success, TextAction fail,
                                     int numOfTop, int rankType, bool showToast) {
    if (ISdkInstance* sdk = RoutedTo(kByteDanceAndroid)) {
        sdk->RequestVideoLikeRank(tag, std::move(success), std::move(fail), numOfTop, rankType, showToast);
        return;
    }
    if (fail)
        fail("渠道不支持 RequestVideoLikeRank");
}

void NimbusSdk::RequestVideoTimeRank(const std::string& tag, TextAction success, TextAction fail,
                                     int numOfTop, bool showToast) {
    if (ISdkInstance* sdk = RoutedTo(kByteDanceAndroid)) {
        sdk->RequestVideoTimeRank(tag, std::move(success), std::move(fail), numOfTop, showToast);
        return;
    }
    if (fail)
        fail("渠道不支持 RequestVideoTimeRank");
}

void NimbusSdk::NavigateToVideoView(const std::string& videoId, Action success, TextAction fail,
                                    Action complete) {
    if (ISdkInstance* sdk = RoutedTo(kByteDanceAndroid)) {
        sdk->NavigateToVideoView(videoId, std::move(success), std::move(fail), std::move(complete));
        return;
    }
    if (fail)
        fail("渠道不支持 NavigateToVideoView");
}

// --- HTTP and network look-ups ---

void NimbusSdk::HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
                        TextAction fail, const std::map<std::string, std::string>& header, int timeOut) {
    // WeChat requests go through the implementation; everything else, a disabled facade included,
    // uses one XHttpClient that is created on first use and shared with HttpPost. The network
    // look-ups send their requests through this method too.
    if (ISdkInstance* sdk = RoutedTo(kWeChat)) {
        sdk->HttpGet(url, std::move(success), std::move(fail), header, timeOut);
        return;
    }
    if (!m_httpClient)
        m_httpClient = XHttpClient::CreateInstance();
    m_httpClient->Get(url, std::move(success), std::move(fail), header, timeOut);
}

void NimbusSdk::HttpPost(const std::string& url, const std::string& postData,
                         std::function<void(const HttpPostSuccessResult&)> success, TextAction fail,
                         const std::map<std::string, std::string>& header, int timeOut) {
    if (ISdkInstance* sdk = RoutedTo(kWeChat)) {
        sdk->HttpPost(url, postData, std::move(success), std::move(fail), header, timeOut);
        return;
    }
    if (!m_httpClient)
        m_httpClient = XHttpClient::CreateInstance();
    m_httpClient->Post(url, postData, std::move(success), std::move(fail), header, timeOut);
}

bool NimbusSdk::IsSeaApp() {
    return NetLookup::IsSeaApp(m_channel, GetChannelName());
}

// Builds the look-up object with the facade's HttpGet and IsSeaApp passed in as functions. They
// hold an Engine::Ref and test it on each call, because a look-up may still ask for a request
// after the facade is gone; the request then ends in fail and the region test says false.
static std::unique_ptr<NetLookup> MakeNetLookup(NimbusSdk* sdk) {
    Engine::Ref<NimbusSdk> self(sdk);
    auto httpGet = [self](const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
                          std::function<void(const std::string&)> fail, const HttpRequestHeaders& header,
                          int timeOut) {
        if (NimbusSdk* s = self.get())
            s->HttpGet(url, std::move(success), std::move(fail), header, timeOut);
        else if (fail)
            fail("NimbusSdk 已销毁");
    };
    auto isSea = [self] {
        NimbusSdk* s = self.get();
        return s ? s->IsSeaApp() : false;
    };
    return std::make_unique<NetLookup>(httpGet, isSea);
}

void NimbusSdk::GetNTP(std::function<void(int64_t)> success, TextAction fail) {
    if (!m_netLookup)
        m_netLookup = MakeNetLookup(this);
    m_netLookup->GetNTP(std::move(success), std::move(fail));
}

void NimbusSdk::GetIp(TextAction success, TextAction fail) {
    if (!m_netLookup)
        m_netLookup = MakeNetLookup(this);
    m_netLookup->GetIp(std::move(success), std::move(fail));
}

void NimbusSdk::GetArea(std::function<void(const AreaData&)> success, TextAction fail) {
    if (!m_netLookup)
        m_netLookup = MakeNetLookup(this);
    m_netLookup->GetArea(std::move(success), std::move(fail));
}

// --- Cloud archive ---

bool NimbusSdk::UseLocalHostCloudArchiveServer() const {
    // Asked on each archive call; the CloudArchive_ methods must share this test, or reads and
    // writes would reach different stores. The range rests on the numeric values of AppChannel:
    // when enabled, 5 and 10 go to the back end, while 4 and 11 stay local. Renumbering the enum
    // would silently move a channel.
    const int channel = static_cast<int>(m_channel);
    return !m_isEnable || channel < 5 || channel > 10 || m_channel == AppChannel::Test;
}

OrbitCloudArchive* NimbusSdk::GetOrbitCloudArchive() {
    // The archive is created on first use, and again if the reference is empty. A new object has
    // not been through InitializeOrbitCloudArchive, which must then be called again.
    if (OrbitCloudArchive* archive = m_orbitArchive.get())
        return archive;
    m_orbitArchive = OrbitCloudArchive::CreateInstance();
    return m_orbitArchive.get();
}

void NimbusSdk::InitializeOrbitCloudArchive(int64_t userid, const std::string& userToken) {
    GetOrbitCloudArchive()->Initialize(
        userid, userToken, [] { OnCloudArchiveSyncBeginEvent.Invoke(); },
        [] { OnCloudArchiveSyncEndEvent.Invoke(); });
}

ICloudArchive* NimbusSdk::CloudArchiveBackEnd() {
    // dynamic_cast on a null _sdk gives null, so a missing implementation and one without its own
    // archive both lead to OrbitCloudArchive.
    if (auto* own = dynamic_cast<ICloudArchive*>(_sdk.get()))
        return own;
    return GetOrbitCloudArchive();
}

// Measures UTF-8 text as the bytes it would take in UTF-16, the figure CloudArchive_SetData
// compares with its limit. The letter a takes 1 byte here and counts as 2, a three-byte character
// also counts as 2, and a four-byte one needs a surrogate pair and counts as 4.
int64_t NimbusSdk::CloudArchiveSizeOf(const std::string& content) {
    int64_t units = 0;
    const size_t n = content.size();
    for (size_t i = 0; i < n;) {
        const auto lead = static_cast<unsigned char>(content[i]);
        // The top bits of the lead byte give the sequence length: 0xE4 >> 4 is 0xE, so that
        // character has three bytes. A continuation byte in lead position matches no case and gets
        // 0.
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        // The length is tested first, so a sequence cut off by the end of the text never makes the
        // loop read past it.
        bool valid = length != 0 && i + length <= n;
        for (size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(content[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            // A bad byte counts as one unit and only that byte is skipped, so decoding resumes at
            // the next one. Text ending in 0xE4 0xB8 thus adds two units, or 4 bytes.
            ++units;
            ++i;
            continue;
        }
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units * 2;
}

void NimbusSdk::CloudArchive_GetKeys(std::function<void(const CloudArchiveGetKeysResult&)> success,
                                     TextAction fail) {
    // The stores answer with a plain vector, so success is moved into a wrapper that builds the
    // CloudArchiveGetKeysResult and tolerates an empty callback.
    auto answer = [success = std::move(success)](const std::vector<ArchiveKeyInfo>& keys) {
        if (success)
            success(CloudArchiveGetKeysResult{keys});
    };
    if (UseLocalHostCloudArchiveServer())
        LocalHostCloudArchiveServer::Instance()->GetKeys(std::move(answer), std::move(fail));
    else
        CloudArchiveBackEnd()->GetArchiveKeys(std::move(answer), std::move(fail));
}

void NimbusSdk::CloudArchive_GetData(const std::string& key,
                                     std::function<void(const CloudArchiveGetDateResult&)> success,
                                     TextAction fail) {
    if (UseLocalHostCloudArchiveServer())
        LocalHostCloudArchiveServer::Instance()->GetData(key, std::move(success), std::move(fail));
    else
        CloudArchiveBackEnd()->GetArchiveData(key, std::move(success), std::move(fail));
}

void NimbusSdk::CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content) {
    // Both checks come before any store is touched, so a rejected call changes nothing. They throw
    // SdkException, as this method has no fail callback, and they hold for the local server as
    // well. A size equal to kCloudArchiveMaxBytes still passes.
    if (version < 1)
        throw SdkException("version 需要大于0，当前为：" + std::to_string(version));
    const int64_t size = CloudArchiveSizeOf(content);
    if (size > kCloudArchiveMaxBytes)
        throw SdkException("超出存储大小64k（size:" + std::to_string(size) +
                           ">64512），请拆分成多个key，key:" + key + " version:" + std::to_string(version) +
                           "   content:" + content);
    if (UseLocalHostCloudArchiveServer())
        LocalHostCloudArchiveServer::Instance()->SetData(key, version, content);
    else
        CloudArchiveBackEnd()->SetArchiveData(key, version, content);
}

void NimbusSdk::CloudArchive_UploadSync() {
    if (UseLocalHostCloudArchiveServer())
        LocalHostCloudArchiveServer::Instance()->UploadSync();
    else
        CloudArchiveBackEnd()->UploadSyncArchive();
}

// --- Utilities ---

void NimbusSdk::WaitTo(float time, Action callback) {
    NimbusFramework::BehaviourTimerExtent::AddTimer(this, time, std::move(callback));
}

void NimbusSdk::LoadCdnConfig(const std::string& url,
                              std::function<void(const std::map<std::string, std::string>&)> complete,
                              int timeOut) {
    // GetUrl makes the address differ from second to second, so caches keyed by the full address
    // see a new one. A timeOut of 0 or less leaves the request's own setting in place.
    auto request = Engine::WebRequest::Get(GetUrl(url));
    if (timeOut > 0)
        request->SetTimeout(timeOut);
    StartRoutine(FetchCdnConfig(std::move(request), std::move(complete)));
}

std::string NimbusSdk::GetUrl(const std::string& url) {
    // With unixMillis at 1700000000999, TimeStampNow drops the fraction and cfg.json becomes
    // cfg.json?=1700000000.
    return url + "?=" + std::to_string(TimeStampNow());
}

int64_t NimbusSdk::TimeStampNow() {
    return Engine::Time::unixMillis() / 1000;
}

std::string NimbusSdk::GetVersionCode() {
    // VERSION 1.2.3 and BUILD_DATE_TIME 0101 on Google in a Release build give 1.2.3.0101_g_r. The
    // channel comes from the configuration instead of m_channel, so apart from the Comet
    // sub-channel the result does not depend on Init having run.
    const AppConfigAsset config = AppConfigAsset::Instance();
    std::string channelCode;
    switch (config.CHANNEL) {
        case AppChannel::Comet: {
            // HasInstance is asked first because Instance() would otherwise create and initialise
            // the whole facade just to name a version. Until a facade exists the number is that of
            // Unknown, so the code can change after start-up.
            const ChannelName sub = HasInstance() ? Instance()->GetChannelName() : ChannelName::Unknown;
            channelCode = "a" + std::to_string(static_cast<int>(sub));
            break;
        }
        case AppChannel::Google:
            channelCode = "g";
            break;
        case AppChannel::IOSInland:
        case AppChannel::IOSOverseas:
            channelCode = "i";
            break;
        case AppChannel::ByteDanceMiniGame:
            channelCode = "d";
            break;
        case AppChannel::WeChat:
            channelCode = "w";
            break;
        case AppChannel::ByteDanceMiniGameIOS:
            channelCode = "di";
            break;
        case AppChannel::OppoMini:
            channelCode = "o";
            break;
        case AppChannel::VivoMini:
            channelCode = "v";
            break;
        default:
            channelCode = "t";
            break;
    }
    std::string build = "r";
    // Release is shortened to r; another type uses its enum name in lower case. The cast to
    // unsigned char is needed because std::tolower is undefined for negative char values.
    if (config.BUILD_TYPE != BuildType::Release) {
        build = NimbusFramework::EnumNames<BuildType>::Name(config.BUILD_TYPE);
        for (char& c : build)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return config.VERSION + "." + config.BUILD_DATE_TIME + "_" + channelCode + "_" + build;
}

NimbusSdkToast* NimbusSdk::GetToast() {
    if (NimbusSdkToast* toast = m_toast.get())
        return toast;
    m_toast = NimbusSdkToast::Create();
    return m_toast.get();
}

int NimbusSdk::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    NimbusSdkToast* toast = GetToast();
    if (!toast) {
        // The text goes to the log so that the message is not lost, and 0 is returned in place of
        // the toast's own result.
        Engine::Log::Warning("NimbusSdk: 没有可用的提示模板, 提示未显示: " + text);
        return 0;
    }
    return toast->ShowToast(text, blocksRaycasts, duration);
}

void NimbusSdk::Log(const std::string& content) {
    if (LOG_MODE)
        Engine::Log::Info("##nimbus sdk:" + content);
}

}  // namespace TempoDrive
