/*
 * Drives the Comet channel by calling host activity methods by name and taking answers back
 * through a GoogleSdkCallBack receiver. InitializeSdk has to run before adverts or login can
 * report anything, as it stores the game's callbacks and hooks them to the receiver. Login keeps
 * its two callbacks until OnLogin picks one, whereas advert results go to callbacks that stay in
 * place for the next advert. Analytics calls first build a JSON text with ReportDataCreator and
 * then pass it on.
 */
#include "sdk/channels/CometSdkInstance.h"

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/analytics/ReportDataCreator.h"
#include "sdk/android/GoogleSdkCallBack.h"
#include "sdk/android/GoogleSdkInstance.h"

namespace TempoDrive {

CometSdkInstance::CometSdkInstance(bool isEnable)
    : AndroidSdk(isEnable), m_reportDataCreator(std::make_unique<ReportDataCreator>()) {}

// Cuts the receiver off from this object: its advert callbacks capture this and are cleared, while
// the login handler, which stays registered, is stopped by the m_alive flag.
CometSdkInstance::~CometSdkInstance() {
    *m_alive = false;
    if (GoogleSdkCallBack* r = m_receiver.get())
        r->ClearCallBacks();
    m_loginSuccess = nullptr;
    m_loginFail = nullptr;
}

void CometSdkInstance::InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters) {
    m_videoCallBack = std::move(onVideo);
    m_intersCallBack = std::move(onInters);
    GoogleSdkCallBack* r = GoogleSdkCallBack::FindOrCreate();
    m_receiver = r;
    // Reads the member at call time, so a repeated InitializeSdk takes effect. Only the text "1"
    // counts as a watched video; anything else reports false.
    r->SetVideoCallBack([this](const std::string& text) {
        if (m_videoCallBack)
            m_videoCallBack(text == "1");
    });
    r->SetIntersCallBack([this](CallBackCode code, const std::string& data) {
        if (m_intersCallBack)
            m_intersCallBack(code, data);
    });
    // The handler stays on the receiver object, which may outlive this instance.
    std::weak_ptr<bool> alive = m_alive;
    // lock() fails once m_alive is destroyed, and the flag is already false while the destructor
    // runs. Either way a late answer is dropped before this is touched.
    r->gameObject()->RegisterMessageHandler("NIMBUS_LoginCallBack", [this, alive](const std::string& text) {
        if (auto token = alive.lock(); token && *token)
            OnLogin(text);
    });
}

// Only one login can wait at a time: a second call replaces the callbacks of the first, which then
// never run.
void CometSdkInstance::Login(Action success, Action fail) {
    m_loginSuccess = std::move(success);
    m_loginFail = std::move(fail);
    // With the channel disabled or no activity no answer would come, so the failure is reported
    // here, before Login returns.
    if (!IsEnable() || !activity()) {
        OnLogin("0");
        return;
    }
    Call("login");
}

void CometSdkInstance::OnLogin(const std::string& text) {
    if (text != "1" && text != "0")
        Engine::Log::Warning("NIMBUS_LoginCallBack 收到无法识别的应答\"" + text + "\", 按登录失败处理");
    // The chosen callback is moved out and both members are emptied before it runs, so it may call
    // Login again without its new callbacks being wiped. A repeated answer then finds nothing to
    // run.
    Action run = text == "1" ? std::move(m_loginSuccess) : std::move(m_loginFail);
    m_loginSuccess = nullptr;
    m_loginFail = nullptr;
    if (run)
        run();
}

bool CometSdkInstance::HasVideo() {
    return CallReturn<bool>("getVideoFlag");
}

void CometSdkInstance::ShowVideo() {
    Call("showVideo");
}

bool CometSdkInstance::HasInters() {
    return CallReturn<bool>("getIntersFlag");
}

void CometSdkInstance::ShowInters() {
    Call("ShowInters");
}

void CometSdkInstance::ShowBanner(BannerType type) {
    // Sent as text, not as a number: "1" for Bottom, "0" for every other type.
    Call("ShowBanner", std::string(type == BannerType::Bottom ? "1" : "0"));
}

void CometSdkInstance::HideBanner() {
    Call("HideBanner");
}

bool CometSdkInstance::HasBigNative() {
    return CallReturn<bool>("getBigNativeFlag");
}

void CometSdkInstance::ShowBigNative() {
    Call("showBigNative");
}

void CometSdkInstance::HideBigNative() {
    Call("hideBigNative");
}

void CometSdkInstance::ShowFloatIconAd(float posX, float posY) {
    Call("showFloatIcon", posX, posY);
}

void CometSdkInstance::HideFloatIcon() {
    Call("hideFloatIcon");
}

bool CometSdkInstance::HasExit() {
    return CallReturn<bool>("isSupportExit");
}

void CometSdkInstance::Exit() {
    Call("Exit");
}

bool CometSdkInstance::HasGameCounsel() {
    return CallReturn<bool>("hasGameCounsel");
}

// The host gives the sub-channel as decimal text. "12" becomes the enumeration value 12, while
// empty text or trailing characters, as in "12a", give Unknown.
ChannelName CometSdkInstance::GetChannelName() {
    const std::string text = CallReturn<std::string>("getChannelName");
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot read, so *end is the terminator only if the
    // whole text was used.
    if (text.empty() || *end != '\0')
        return ChannelName::Unknown;
    return static_cast<ChannelName>(value);
}

void CometSdkInstance::OpenMoreGame() {
    Call("openMoreGame");
}

bool CometSdkInstance::GetSpecialGameSwitch() {
    return CallReturn<bool>("getSpecialGameSwitch");
}

void CometSdkInstance::DotEvent(const std::string& eventName, const std::string& field,
                                const std::string& value, EventLevel level) {
    Call("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void CometSdkInstance::DotEvent(const std::string& eventName, const std::string& field, float value,
                                EventLevel level) {
    Call("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void CometSdkInstance::DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                                EventLevel level) {
    Call("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void CometSdkInstance::DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) {
    Call("reportAnalytics", m_reportDataCreator->CreateReportJson(eventName, values, level));
}

void CometSdkInstance::SetUserProperty(const KVArray& values) {
    // An empty result means there is nothing to send, so the host is not called.
    const std::string json = GoogleSdkInstance::BuildUserPropertyJson(values);
    if (!json.empty())
        Call("setUserProperty", json);
}

}  // namespace TempoDrive
