/*
 * Stands in for the native side of three platforms: Android calls by method name, iOS entry points
 * and mini-game requests. Each incoming call is recorded first, then answered from the current
 * settings. Immediate results are returned directly; later ones wait on SimulatedHostClock and
 * arrive as a message to a named scene object or, for mini-game requests, through CallBackHandler.
 * Analytics are appended to a file as one JSON object per line. The call list, banner flag and
 * settings are shared by all three platforms and last until Reset.
 */
#include "sdk/host/SimulatedNativeHost.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "sdk/android/GoogleSdkCallBack.h"
#include "sdk/bridge/CallBackHandler.h"
#include "sdk/host/SimulatedHostClock.h"
#include "sdk/ios/IOSSdkCallBack.h"

namespace TempoDrive {

namespace {

const char* const kAndroidReceiver = GoogleSdkCallBack::kObjectName;
const char* const kIOSReceiver = IOSSdkCallBack::kObjectName;

// Success gives {"ok":true}; the errMsg member is present only when there is a text for it.
std::string MiniGameAnswerJson(bool ok, const std::string& errMsg = {}) {
    nlohmann::json answer{{"ok", ok}};
    if (!errMsg.empty())
        answer["errMsg"] = errMsg;
    return answer.dump();
}

// Text that is not JSON, not an object, or has no string "scene" gives an empty scene. The checks
// come before get, which would throw on another type.
std::string SceneOf(const std::string& argsJson) {
    nlohmann::json args = nlohmann::json::parse(argsJson, nullptr, false);
    if (args.is_object() && args.contains("scene") && args["scene"].is_string())
        return args["scene"].get<std::string>();
    return {};
}

}  // namespace

SimulatedNativeHost& SimulatedNativeHost::Instance() {
    static SimulatedNativeHost host;
    return host;
}

// Clearing the reported names lets each unknown method warn once more. The advert hook is dropped
// too, so a window that shows adverts has to set it again. Answers already handed to the clock are
// not recalled by this.
void SimulatedNativeHost::Reset() {
    m_settings = SimulatedHostSettings{};
    m_calls.clear();
    m_unknownReported.clear();
    m_bannerVisible = false;
    onAdvertShown = nullptr;
}

int SimulatedNativeHost::CallCount(const std::string& method) const {
    int n = 0;
    for (const auto& call : m_calls)
        n += call.method == method ? 1 : 0;
    return n;
}

// Built anew on each use, so a changed analyticsFile applies from the next line written. An
// absolute path would replace the data folder in this join; the settings parser refuses one.
std::string SimulatedNativeHost::analyticsPath() const {
    return (std::filesystem::path(Engine::Paths::persistentDataPath()) / m_settings.analyticsFile).string();
}

// An index past the end and an argument of another type both give an empty string, so callers need
// not check the argument list first.
std::string SimulatedNativeHost::TextArg(const AndroidArgs& args, size_t index) {
    if (index < args.size())
        if (const auto* text = std::get_if<std::string>(&args[index]))
            return *text;
    return {};
}

void SimulatedNativeHost::Record(const std::string& method, const AndroidArgs& args) {
    m_calls.push_back({method, args});
}

void SimulatedNativeHost::Answer(const std::string& receiver, const std::string& method,
                                 const std::string& text, float delay) {
    // The strings are captured by value because the answer runs after the caller has returned;
    // later changes to the settings do not alter an answer already waiting. The receiver is looked
    // up only on delivery, so it may be created during the delay, and if it is gone by then the
    // answer is dropped with a warning.
    SimulatedHostClock::FindOrCreate()->Schedule(delay, [receiver, method, text] {
        Engine::GameObject* target = Engine::GameObject::Find(receiver);
        if (!target || !target->SendMessage(method, text))
            Engine::Log::Warning("模拟宿主: 接收对象 " + receiver + " 没有方法 " + method + ", 应答被丢弃");
    });
}

void SimulatedNativeHost::AppendAnalytics(const std::string& kind, const std::string& member,
                                          const std::string& json) {
    // With kind "analytics", member "event" and json {"a":1}, the line holds kind, time and
    // "event":{"a":1}, in that order. Text that does not parse is kept as a JSON string under the
    // same member, so the line stays valid JSON.
    nlohmann::ordered_json line;
    line["kind"] = kind;
    line["time"] = Engine::Time::unixMillis();
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(json, nullptr, false);
    if (body.is_discarded()) {
        Engine::Log::Warning("模拟宿主: 收到的" + kind + "不是JSON, 按文本记录");
        line[member] = json;
    } else {
        line[member] = body;
    }
    // The replace handler substitutes invalid UTF-8, on which dump would otherwise throw. Redact
    // works on the finished line, so it covers every member of it.
    const std::string text =
        Engine::Log::Redact(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    const std::filesystem::path path = analyticsPath();
    // Held until the end of the method, so that lines appended by concurrent calls do not mix.
    std::lock_guard<std::mutex> lock(m_fileLock);
    // A failure to create the folder is not reported here, because opening the file then fails and
    // logs the error.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
        Engine::Log::Error("模拟宿主: 无法写入 " + path.string());
        return;
    }
    out << text << '\n';
}

// Calls the hook at once, within the game's own call, and does nothing when none is set. The
// card's countdown uses advertSeconds, while the callers time their answers by answerDelay; the
// two are independent. "watched" can be true only for a video.
void SimulatedNativeHost::ShowAdvert(const std::string& kind, const std::string& scene) {
    if (onAdvertShown)
        onAdvertShown(SimulatedAdvert{kind, scene, m_settings.advertSeconds,
                                      kind == "video" && m_settings.videoWatched});
}

void SimulatedNativeHost::Unknown(const std::string& method) {
    // insert reports true only for a new name, so a method called every frame warns once.
    if (m_unknownReported.insert(method).second)
        Engine::Log::Warning("模拟宿主: 未实现的方法 " + method + ", 按无此服务应答");
}

// --- Android host activity ---

void SimulatedNativeHost::Call(const std::string& methodName, const AndroidArgs& args) {
    Record(methodName, args);
    const SimulatedHostSettings& s = m_settings;
    if (methodName == "showVideo") {
        // A video that is not ready answers "0", the same text as one not watched to the end, but
        // shows no card.
        if (!s.videoReady) {
            Answer(kAndroidReceiver, "NIMBUS_VideoCallBack", "0", s.answerDelay);
            return;
        }
        ShowAdvert("video", TextArg(args, 0));
        Answer(kAndroidReceiver, "NIMBUS_VideoCallBack", s.videoWatched ? "1" : "0", s.answerDelay);
    } else if (methodName == "ShowInters") {
        // An interstitial that is not ready gives neither a card nor an answer; callers can ask
        // getIntersFlag beforehand.
        if (!s.intersReady)
            return;
        ShowAdvert("inters", TextArg(args, 0));
        Answer(kAndroidReceiver, "NIMBUS_IntersCallBack", "0", s.answerDelay);
    } else if (methodName == "ShowBanner") {
        m_bannerVisible = true;
    } else if (methodName == "HideBanner") {
        m_bannerVisible = false;
    } else if (methodName == "reportAnalytics") {
        AppendAnalytics("analytics", "event", TextArg(args, 0));
    } else if (methodName == "setUserProperty") {
        AppendAnalytics("userProperty", "properties", TextArg(args, 0));
    } else if (methodName == "reqRemoteConfig") {
        if (s.remoteConfigAnswers)
            Answer(kAndroidReceiver, "CirrusAndroidReqRemoteConfigCallback", s.remoteConfig,
                   s.remoteConfigDelay);
    } else if (methodName == "login") {
        Answer(kAndroidReceiver, "NIMBUS_LoginCallBack", s.loginSucceeds ? "1" : "0", s.answerDelay);
    } else if (methodName == "Exit") {
        Engine::Runtime::Instance().Quit();
    } else if (methodName == "startAppStore" || methodName == "setLoadEnable" ||
               methodName == "showBigNative" || methodName == "hideBigNative" ||
               methodName == "showFloatIcon" || methodName == "hideFloatIcon" ||
               methodName == "openMoreGame") {
        // Accepted; nothing to show on a desktop.
    } else {
        Unknown(methodName);
    }
}

bool SimulatedNativeHost::CallBool(const std::string& methodName, const AndroidArgs& args) {
    Record(methodName, args);
    if (methodName == "getVideoFlag")
        return m_settings.videoReady;
    if (methodName == "getIntersFlag")
        return m_settings.intersReady;
    if (methodName == "isSupportExit")
        return m_settings.supportsExit;
    // These are known and answer false quietly. An unlisted name also gets false, but with a
    // warning.
    if (methodName == "getBigNativeFlag" || methodName == "hasGameCounsel" ||
        methodName == "getSpecialGameSwitch")
        return false;
    Unknown(methodName);
    return false;
}

std::string SimulatedNativeHost::CallString(const std::string& methodName, const AndroidArgs& args) {
    Record(methodName, args);
    if (methodName == "getNewWorkCountryIso")
        return m_settings.country;
    if (methodName == "getNetworkType")
        return m_settings.networkType;
    // The sub-channel number travels as text, so the default 1000 is returned as "1000".
    if (methodName == "getChannelName")
        return std::to_string(m_settings.subChannel);
    Unknown(methodName);
    return {};
}

// No static method is implemented, so a call is only recorded and its name reported the first
// time.
void SimulatedNativeHost::CallStatic(const std::string& methodName, const AndroidArgs& args) {
    Record(methodName, args);
    Unknown(methodName);
}

// --- iOS native entry points ---

void SimulatedNativeHost::CallShowBanner() {
    Record("CallShowBanner", {});
    m_bannerVisible = true;
}

void SimulatedNativeHost::CallHideBanner() {
    Record("CallHideBanner", {});
    m_bannerVisible = false;
}

void SimulatedNativeHost::CallShowInters(const std::string& scene) {
    Record("CallShowInters", {scene});
    if (!m_settings.intersReady)
        return;
    ShowAdvert("inters", scene);
    Answer(kIOSReceiver, "IntersPlaybackComplete", "", m_settings.answerDelay);
}

void SimulatedNativeHost::CallShowVideo(const std::string& scene) {
    Record("CallShowVideo", {scene});
    // Unlike showVideo on Android, which answers "0" here, this path sends no message at all.
    if (!m_settings.videoReady)
        return;
    ShowAdvert("video", scene);
    // iOS reports only a completed video.
    if (m_settings.videoWatched)
        Answer(kIOSReceiver, "VideoPlaybackComplete", "", m_settings.answerDelay);
}

bool SimulatedNativeHost::HasInters() {
    Record("HasInters", {});
    return m_settings.intersReady;
}

bool SimulatedNativeHost::HasVideo() {
    Record("HasVideo", {});
    return m_settings.videoReady;
}

// Recording is the whole effect, as it is for CallOpenSettings, CallXLogout and
// CallXSubmitExtraData; CallCount can still see that the call was made.
void SimulatedNativeHost::CallOpenReview() {
    Record("CallOpenReview", {});
}

void SimulatedNativeHost::DotEvent(const std::string& name, const std::string& json) {
    Record("DotEvent", {name, json});
    // Wraps name and data in one object so that AppendAnalytics can store it like any other event:
    // "level" with {"n":3} becomes {"eventName":"level","data":{"n":3}}. Data that does not parse
    // is kept as text.
    nlohmann::ordered_json event;
    event["eventName"] = name;
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(json, nullptr, false);
    event["data"] = data.is_discarded() ? nlohmann::ordered_json(json) : data;
    AppendAnalytics("analytics", "event", event.dump());
}

void SimulatedNativeHost::CallOpenSettings() {
    Record("CallOpenSettings", {});
}

std::string SimulatedNativeHost::CallGetCountry() {
    Record("CallGetCountry", {});
    return m_settings.country;
}

// Both parameters are method names on the iOS receiver object. Exactly one is messaged after
// answerDelay, with "1" for success or "0" for fail; CallXLogin works the same way.
void SimulatedNativeHost::CallXSdkInit(const std::string& success, const std::string& fail) {
    Record("CallXSdkInit", {success, fail});
    const bool ok = m_settings.loginSucceeds;
    Answer(kIOSReceiver, ok ? success : fail, ok ? "1" : "0", m_settings.answerDelay);
}

void SimulatedNativeHost::CallXLogin(const std::string& success, const std::string& fail) {
    Record("CallXLogin", {success, fail});
    const bool ok = m_settings.loginSucceeds;
    Answer(kIOSReceiver, ok ? success : fail, ok ? "1" : "0", m_settings.answerDelay);
}

void SimulatedNativeHost::CallXLogout() {
    Record("CallXLogout", {});
}

void SimulatedNativeHost::CallXSubmitExtraData(const std::string& data) {
    Record("CallXSubmitExtraData", {data});
}

// --- Mini-game platform ---

void SimulatedNativeHost::Request(const std::string& api, const std::string& argsJson, int64_t callbackId) {
    Record(api, {argsJson});
    const SimulatedHostSettings& s = m_settings;
    std::string answer;
    if (api == "init" || api == "login") {
        answer = MiniGameAnswerJson(s.loginSucceeds, s.loginSucceeds ? "" : "模拟宿主: 登录失败");
    } else if (api == "showVideo") {
        if (s.videoReady)
            ShowAdvert("video", SceneOf(argsJson));
        // With a ready but unwatched video the card appears and the answer is still not ok. When
        // no video is ready the card is skipped and the same message is returned.
        const bool ok = s.videoReady && s.videoWatched;
        answer = MiniGameAnswerJson(ok, ok ? "" : "模拟宿主: 视频未看完");
    } else if (api == "showInters") {
        if (s.intersReady)
            ShowAdvert("inters", SceneOf(argsJson));
        answer = MiniGameAnswerJson(s.intersReady, s.intersReady ? "" : "模拟宿主: 插屏未准备好");
    } else {
        Unknown(api);
        answer = MiniGameAnswerJson(false, "模拟宿主不支持 " + api);
    }
    // The id and text are copied into the callback, since both locals are gone when the clock
    // delivers it.
    SimulatedHostClock::FindOrCreate()->Schedule(
        s.answerDelay, [callbackId, answer] { CallBackHandler::Run(callbackId, answer); });
}

// Booleans are returned as the texts "true" and "false". An unknown API gives an empty string,
// which differs from "false".
std::string SimulatedNativeHost::Query(const std::string& api, const std::string& argsJson) {
    Record(api, {argsJson});
    if (api == "hasVideo")
        return m_settings.videoReady ? "true" : "false";
    if (api == "hasInters")
        return m_settings.intersReady ? "true" : "false";
    if (api == "hasExit")
        return m_settings.supportsExit ? "true" : "false";
    if (api == "getUserId")
        return "simulated-user";
    Unknown(api);
    return {};
}

// One-way calls: nothing is returned or scheduled. An API not handled here is recorded without the
// warning that Request and Query give.
void SimulatedNativeHost::Send(const std::string& api, const std::string& argsJson) {
    Record(api, {argsJson});
    if (api == "reportAnalytics")
        AppendAnalytics("analytics", "event", argsJson);
    else if (api == "showBanner")
        m_bannerVisible = true;
    else if (api == "hideBanner")
        m_bannerVisible = false;
}

}  // namespace TempoDrive
