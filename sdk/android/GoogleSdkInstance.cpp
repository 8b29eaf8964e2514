/*
 * Turns the facade's requests into named calls on the host activity and routes the answers back.
 * Questions such as HasVideo are answered by the return value; video, interstitial and
 * remote-configuration results arrive later through the GoogleSdkCallBack receiver. InitializeSdk
 * must therefore run before a show or a configuration request, or the answer finds no handler of
 * this instance. Analytics go one way: ReportDataCreator makes the JSON and reportAnalytics sends
 * it.
 */
#include "sdk/android/GoogleSdkInstance.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/analytics/ReportDataCreator.h"
#include "sdk/android/GoogleSdkCallBack.h"
#include "sdk/facade/NimbusSdk.h"

namespace TempoDrive {

GoogleSdkInstance::GoogleSdkInstance(bool isEnable)
    : AndroidSdk(isEnable), m_reportDataCreator(std::make_unique<ReportDataCreator>()) {}

// Defined here because deleting through the unique_ptr needs the complete ReportDataCreator.
GoogleSdkInstance::~GoogleSdkInstance() {
    // The receiver survives scene loads and may outlive this instance; it must not call back into it.
    if (GoogleSdkCallBack* r = m_receiver.get())
        r->ClearCallBacks();
}

GoogleSdkCallBack* GoogleSdkInstance::receiver() const {
    return m_receiver.get();
}

// The receiver is found by object name and so is shared: a later call replaces its handlers. An
// old instance has to be destroyed before a new one initializes, since its destructor clears
// whatever handlers are installed then.
void GoogleSdkInstance::InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters) {
    m_videoCallBack = std::move(onVideo);
    m_intersCallBack = std::move(onInters);
    GoogleSdkCallBack* r = GoogleSdkCallBack::FindOrCreate();
    m_receiver = r;
    // Reduces the text to a flag: exactly "1" gives true, anything else false.
    r->SetVideoCallBack([this](const std::string& text) {
        if (m_videoCallBack)
            m_videoCallBack(text == "1");
    });
    r->SetIntersCallBack([this](CallBackCode code, const std::string& data) {
        if (m_intersCallBack)
            m_intersCallBack(code, data);
    });
    r->SetRemoteConfigCallBack([this](const std::string& text) { OnRequestRemoteConfigCallBack(text); });
}

void GoogleSdkInstance::ShowBanner(BannerType type) {
    // The host gets a text, not a number or a bool: "1" for Bottom, "0" for any other type.
    Call("ShowBanner", std::string(type == BannerType::Bottom ? "1" : "0"));
}

void GoogleSdkInstance::HideBanner() {
    Call("HideBanner");
}

bool GoogleSdkInstance::HasInters() {
    return CallReturn<bool>("getIntersFlag");
}

void GoogleSdkInstance::ShowInters() {
    Call("ShowInters");
}

void GoogleSdkInstance::ShowInters(const std::string& sceneName) {
    Call("ShowInters", sceneName);
}

bool GoogleSdkInstance::HasVideo() {
    return CallReturn<bool>("getVideoFlag");
}

void GoogleSdkInstance::ShowVideo() {
    Call("showVideo");
}

void GoogleSdkInstance::ShowVideo(const std::string& sceneName) {
    Call("showVideo", sceneName);
}

void GoogleSdkInstance::Exit() {
    Call("Exit");
}

bool GoogleSdkInstance::HasExit() {
    return CallReturn<bool>("isSupportExit");
}

void GoogleSdkInstance::ReportAnalytics(const std::string& json) {
    Call("reportAnalytics", json);
}

void GoogleSdkInstance::DotEvent(const std::string& eventName, const std::string& field,
                                 const std::string& value, EventLevel level) {
    ReportAnalytics(m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void GoogleSdkInstance::DotEvent(const std::string& eventName, const std::string& field, float value,
                                 EventLevel level) {
    ReportAnalytics(m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void GoogleSdkInstance::DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                                 EventLevel level) {
    ReportAnalytics(m_reportDataCreator->CreateReportJson(eventName, field, value, level));
}

void GoogleSdkInstance::DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) {
    ReportAnalytics(m_reportDataCreator->CreateReportJson(eventName, values, level));
}

// Reads the array as alternating keys and values. The pairs a=1, b=2, a=3 give {"a":3,"b":2},
// because ordered_json keeps insertion order and a repeated key overwrites its value in place.
std::string GoogleSdkInstance::BuildUserPropertyJson(const KVArray& values) {
    // An odd length leaves a key without a value, so nothing is built; the empty text tells
    // SetUserProperty to send nothing.
    if (values.empty() || values.size() % 2 != 0)
        return {};
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        const std::string key = KVItems::ToText(values[i]);
        const KVValue& value = values[i + 1];
        // Visiting keeps each value's own JSON type, so a number is not sent as quoted text. The
        // float branch exists because widening 0.1f directly would print 0.10000000149011612.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>)
                    // The shortest text of the float, read as a double: 0.1f goes out as 0.1.
                    object[key] = std::stod(KVItems::ToText(value));
                else
                    object[key] = v;
            },
            value);
    }
    return object.dump();
}

void GoogleSdkInstance::SetUserProperty(const KVArray& values) {
    const std::string json = BuildUserPropertyJson(values);
    if (json.empty())
        return;
    Call("setUserProperty", json);
}

void GoogleSdkInstance::OpenReview() {
    Call("startAppStore", std::string());
}

void GoogleSdkInstance::RequestRemoteConfig(TextAction onConfig) {
    NimbusSdk::Log("RequestRemoteConfig");
    // Stored before the call so that the answer finds it. One action is kept: a second request
    // made before the first answer replaces the first action.
    m_remoteConfigCallBack = std::move(onConfig);
    Call("reqRemoteConfig");
}

void GoogleSdkInstance::OnRequestRemoteConfigCallBack(const std::string& config) {
    NimbusSdk::Log("OnRequestRemoteConfigCallBack:" + config);
    // Runs a copy, because the action may request again and so replace the stored function while
    // it is running.
    if (TextAction callBack = m_remoteConfigCallBack)
        callBack(config);
}

std::string GoogleSdkInstance::GetNetWorkCountryIso() {
    NimbusSdk::Log("GetNetworkCountryIso");
    return CallReturn<std::string>("getNewWorkCountryIso");
}

// Matches the whole text after upper-casing: "wifi" gives WIFI, but "4G+" gives UnKnown, as does
// the empty text of a channel that is not ready.
NetworkType GoogleSdkInstance::ParseNetworkType(const std::string& answer) {
    std::string upper = answer;
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // so the lambda takes unsigned char.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "WIFI")
        return NetworkType::WIFI;
    if (upper == "5G")
        return NetworkType::_5G;
    if (upper == "4G")
        return NetworkType::_4G;
    if (upper == "3G")
        return NetworkType::_3G;
    if (upper == "2G")
        return NetworkType::_2G;
    if (upper == "NO")
        return NetworkType::NO;
    return NetworkType::UnKnown;
}

NetworkType GoogleSdkInstance::GetNetworkType() {
    NimbusSdk::Log("GetNetworkType");
    return ParseNetworkType(CallReturn<std::string>("getNetworkType"));
}

void GoogleSdkInstance::SetADLoadingState(bool isOn) {
    // The flag is spelled out for the log only; the host gets it as a bool argument.
    NimbusSdk::Log(std::string("setLoadEnable:") + (isOn ? "True" : "False"));
    Call("setLoadEnable", isOn);
}

}  // namespace TempoDrive
