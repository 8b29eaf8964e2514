/*
 * Forwards SDK requests to the native library and brings its answers back to the caller's actions.
 * Requests go through Native(), which yields null when the instance is disabled or no library is
 * installed; most calls then do nothing or return a default. InitSdk and Login store a success and
 * a fail action before calling out, and the receiver's handlers, set in the constructor, later
 * settle the pair through Answer. The receiver outlives scenes and holds handlers pointing at this
 * instance, so the destructor has to clear them.
 */
#include "sdk/ios/IOSSdkInstance.h"

#include "engine/core/Log.h"
#include "sdk/analytics/ReportDataCreator.h"
#include "sdk/ios/IOSNative.h"
#include "sdk/ios/IOSSdkCallBack.h"

namespace TempoDrive {

namespace {

// Runs the stored action once; both of a pair are dropped so a repeated answer does nothing.
void Answer(bool ok, ISdkInstance::Action& success, ISdkInstance::Action& fail) {
    // The chosen action is moved out and both members are emptied before it runs. If the action
    // calls Login or InitSdk again, the pair stored by that call therefore survives; clearing
    // afterwards would wipe it.
    ISdkInstance::Action run = ok ? std::move(success) : std::move(fail);
    success = nullptr;
    fail = nullptr;
    if (run)
        run();
}

}  // namespace

IOSSdkInstance::IOSSdkInstance(bool isEnable)
    : m_isEnable(isEnable), m_reportDataCreator(std::make_unique<ReportDataCreator>()) {
    // A disabled instance creates no scene object and leaves m_receiver empty, which is why later
    // uses of m_receiver check it for null.
    if (!m_isEnable)
        return;
    IOSSdkCallBack* r = IOSSdkCallBack::FindOrCreate();
    m_receiver = r;
    // The handlers capture a raw this, so they must not stay in the receiver longer than this
    // instance lives.
    r->SetLoginCallBack([this](bool ok) { Answer(ok, onLoginSuccess, onLoginFail); });
    r->SetInitSdkCallBack([this](bool ok) { Answer(ok, onInitSdkSuccess, onInitSdkFail); });
    r->SetIntersComplete([] {});
}

IOSSdkInstance::~IOSSdkInstance() {
    // Clears every handler in the receiver, not just those of this instance, as the receiver keeps
    // one slot for each kind of answer.
    if (IOSSdkCallBack* r = m_receiver.get())
        r->ClearCallBacks();
}

IOSSdkCallBack* IOSSdkInstance::receiver() const {
    return m_receiver.get();
}

IIOSNative* IOSSdkInstance::Native() const {
    // The library is looked up on each call, so one installed or removed later takes effect
    // without building a new instance.
    return m_isEnable ? IOSNative::current() : nullptr;
}

void IOSSdkInstance::InitializeSdk(VideoCallBack onVideo, IntersCallBack) {
    m_videoCallBack = std::move(onVideo);
    // The handler reads m_videoCallBack when the answer arrives, so calling InitializeSdk again
    // replaces the target. It passes true because the message is sent only for an earned reward.
    if (IOSSdkCallBack* r = m_receiver.get())
        r->SetVideoComplete([this] {
            if (m_videoCallBack)
                m_videoCallBack(true);
        });
}

void IOSSdkInstance::InitSdk(Action success, Action fail) {
    // Stored before the native call, so an answer that arrives during the call already finds its
    // actions. A second InitSdk before the answer replaces the first pair, whose actions then
    // don't run.
    onInitSdkSuccess = std::move(success);
    onInitSdkFail = std::move(fail);
    if (IIOSNative* native = Native()) {
        native->CallXSdkInit("SDKInitSuccess", "SDKInitSuccess");
        return;
    }
    Engine::Log::Warning("IOSSdkInstance: 没有iOS原生库, 初始化失败");
    // With no library no answer can come, so fail runs here, before InitSdk returns.
    Answer(false, onInitSdkSuccess, onInitSdkFail);
}

void IOSSdkInstance::Login(Action success, Action fail) {
    onLoginSuccess = std::move(success);
    onLoginFail = std::move(fail);
    if (IIOSNative* native = Native()) {
        native->CallXLogin("OnLoginIn", "OnLoginIn");
        return;
    }
    Engine::Log::Warning("IOSSdkInstance: 没有iOS原生库, 登录失败");
    // As in InitSdk, the caller's fail action runs before Login returns, so the caller must be
    // ready for it by then.
    Answer(false, onLoginSuccess, onLoginFail);
}

void IOSSdkInstance::ShowBanner(BannerType) {
    if (IIOSNative* native = Native())
        native->CallShowBanner();
}

void IOSSdkInstance::HideBanner() {
    if (IIOSNative* native = Native())
        native->CallHideBanner();
}

bool IOSSdkInstance::HasInters() {
    IIOSNative* native = Native();
    return native ? native->HasInters() : false;
}

void IOSSdkInstance::ShowInters(const std::string& sceneName) {
    if (IIOSNative* native = Native())
        native->CallShowInters(sceneName);
}

bool IOSSdkInstance::HasVideo() {
    IIOSNative* native = Native();
    return native ? native->HasVideo() : false;
}

void IOSSdkInstance::ShowVideo(const std::string& sceneName) {
    if (IIOSNative* native = Native())
        native->CallShowVideo(sceneName);
}

void IOSSdkInstance::OpenReview() {
    if (IIOSNative* native = Native())
        native->CallOpenReview();
}

std::string IOSSdkInstance::GetNetWorkCountryIso() {
    IIOSNative* native = Native();
    return native ? native->CallGetCountry() : "cn";
}

void IOSSdkInstance::DotEvent(const std::string& eventName, const std::string& field,
                              const std::string& value, EventLevel level) {
    // The JSON is built only when there is a library to take it. The event name travels beside the
    // JSON and is not passed to the creator.
    if (IIOSNative* native = Native())
        native->DotEvent(eventName, m_reportDataCreator->CreateDataReportJson(field, value, level));
}

void IOSSdkInstance::DotEvent(const std::string& eventName, const std::string& field, float value,
                              EventLevel level) {
    if (IIOSNative* native = Native())
        native->DotEvent(eventName, m_reportDataCreator->CreateDataReportJson(field, value, level));
}

void IOSSdkInstance::DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                              EventLevel level) {
    if (IIOSNative* native = Native())
        native->DotEvent(eventName, m_reportDataCreator->CreateDataReportJson(field, value, level));
}

void IOSSdkInstance::DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) {
    if (IIOSNative* native = Native())
        native->DotEvent(eventName, m_reportDataCreator->CreateDataReportJson(values, level));
}

void IOSSdkInstance::OpenSettings() {
    if (IIOSNative* native = Native())
        native->CallOpenSettings();
}

void IOSSdkInstance::Logout() {
    if (IIOSNative* native = Native())
        native->CallXLogout();
}

void IOSSdkInstance::SubmitExtraData(const std::string& data) {
    if (IIOSNative* native = Native())
        native->CallXSubmitExtraData(data);
}

}  // namespace TempoDrive
