/*
 * Implements the services shared by the mini-game channels on top of three helpers: Request for
 * calls answered later, Query for facts read at once and Send for calls without an answer. Each
 * helper asks Platform() anew, so a platform installed or removed later is noticed on the next
 * call. Advert results go to the callbacks stored by InitializeSdk, which should therefore run
 * before the first advert. The flag m_alive ties pending answers to the lifetime of this object.
 */
#include "sdk/channels/MiniGameSdk.h"

#include <nlohmann/json.hpp>

#include "sdk/analytics/ReportDataCreator.h"
#include "sdk/bridge/CallBackHandler.h"
#include "sdk/channels/MiniGamePlatform.h"
#include "sdk/channels/MiniGameRequest.h"

namespace TempoDrive {

namespace {
// Built with the JSON library so that quotes or backslashes in the scene name are escaped.
std::string SceneArgs(const std::string& sceneName) {
    return nlohmann::json{{"scene", sceneName}}.dump();
}
}  // namespace

MiniGameSdk::MiniGameSdk(bool isEnable)
    : m_isEnable(isEnable), m_reportDataCreator(std::make_unique<ReportDataCreator>()) {}

// Answers still pending after this point are dropped by the check in Request, and their callbacks
// never run.
MiniGameSdk::~MiniGameSdk() {
    *m_alive = false;
}

// A disabled channel looks the same as a missing platform, so the helpers need just one null
// check.
IMiniGamePlatform* MiniGameSdk::Platform() const {
    return m_isEnable ? MiniGamePlatform::current() : nullptr;
}

// Without a platform, done runs before this method returns, so callers must be ready for an
// immediate answer. Otherwise the platform gets the number of a MiniGameRequest and answers under
// it.
void MiniGameSdk::Request(const std::string& api, const std::string& argsJson, Done done) {
    IMiniGamePlatform* platform = Platform();
    if (!platform) {
        if (done)
            done(MiniGameAnswer{false, {}, kNoPlatform});
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    // The lambda holds a weak pointer, not this, so a late answer can find out whether the channel
    // still exists. This is what lets callers such as ShowVideo capture this in done.
    auto request = CallBackHandler::Make<MiniGameRequest>(api, [alive, done](const MiniGameAnswer& answer) {
        auto token = alive.lock();
        if (token && *token && done)
            done(answer);
    });
    platform->Request(api, argsJson, request->GetCallBackID());
}

std::string MiniGameSdk::Query(const std::string& api, const std::string& argsJson) {
    IMiniGamePlatform* platform = Platform();
    return platform ? platform->Query(api, argsJson) : std::string();
}

// Only the exact text "true" counts; the empty text of a missing platform reads as false.
bool MiniGameSdk::QueryFlag(const std::string& api, const std::string& argsJson) {
    return Query(api, argsJson) == "true";
}

void MiniGameSdk::Send(const std::string& api, const std::string& argsJson) {
    if (IMiniGamePlatform* platform = Platform())
        platform->Send(api, argsJson);
}

// Adapts a pair of plain callbacks to one answer handler; data and errMsg are not passed on.
MiniGameSdk::Done MiniGameSdk::Either(Action ok, Action fail) {
    return [ok = std::move(ok), fail = std::move(fail)](const MiniGameAnswer& answer) {
        const Action& run = answer.ok ? ok : fail;
        if (run)
            run();
    };
}

// Only stores the callbacks and contacts no platform; InitSdk sends the actual "init" request.
void MiniGameSdk::InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters) {
    m_videoCallBack = std::move(onVideo);
    m_intersCallBack = std::move(onInters);
}

void MiniGameSdk::InitSdk(Action success, Action fail) {
    Request("init", "{}", Either(std::move(success), std::move(fail)));
}

void MiniGameSdk::Login(Action success, Action fail) {
    Request("login", "{}", Either(std::move(success), std::move(fail)));
}

bool MiniGameSdk::HasVideo() {
    return QueryFlag("hasVideo");
}

// Reports false when the video fails or no platform is present, so the game is not left waiting
// for a result.
void MiniGameSdk::ShowVideo(const std::string& sceneName) {
    Request("showVideo", SceneArgs(sceneName), [this](const MiniGameAnswer& answer) {
        if (m_videoCallBack)
            m_videoCallBack(answer.ok);
    });
}

bool MiniGameSdk::HasInters() {
    return QueryFlag("hasInters");
}

// The answer is ignored, and a missing platform also leads to IntersOnClose, in that case before
// this method returns.
void MiniGameSdk::ShowInters(const std::string& sceneName) {
    Request("showInters", SceneArgs(sceneName), [this](const MiniGameAnswer&) {
        // Shown or not, the interstitial is over for the game.
        if (m_intersCallBack)
            m_intersCallBack(CallBackCode::IntersOnClose, "");
    });
}

void MiniGameSdk::ShowBanner(BannerType type) {
    // Sends a JSON bool that is true for Top and false for any other type.
    Send("showBanner", nlohmann::json{{"top", type == BannerType::Top}}.dump());
}

void MiniGameSdk::HideBanner() {
    Send("hideBanner");
}

bool MiniGameSdk::HasBigNative() {
    return QueryFlag("hasBigNative");
}

void MiniGameSdk::ShowBigNative() {
    Send("showBigNative");
}

void MiniGameSdk::HideBigNative() {
    Send("hideBigNative");
}

bool MiniGameSdk::HasExit() {
    return QueryFlag("hasExit");
}

void MiniGameSdk::Exit() {
    Send("exit");
}

bool MiniGameSdk::HasGameCounsel() {
    return QueryFlag("hasGameCounsel");
}

// Empty when no platform is available, so an empty text cannot be taken as a user id.
std::string MiniGameSdk::GetSDKUserID() {
    return Query("getUserId");
}

void MiniGameSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                           EventLevel level) {
    Send("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void MiniGameSdk::DotEvent(const std::string& eventName, const std::string& field, float value,
                           EventLevel level) {
    Send("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void MiniGameSdk::DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                           EventLevel level) {
    Send("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

// Takes the flat key, value, key, value form that KVItems::ToArray produces.
void MiniGameSdk::DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) {
    Send("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, values, level));
}

}  // namespace TempoDrive
