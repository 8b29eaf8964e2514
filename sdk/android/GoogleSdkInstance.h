#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/android/AndroidSdk.h"

namespace TempoDrive {

class GoogleSdkCallBack;
class ReportDataCreator;

// The Android Google channel: adverts, exit, analytics, review, user properties, remote configuration and
// network facts through the host activity's methods ("getVideoFlag", "showVideo", "reportAnalytics"...),
// answered through the receiver "NIMBUS_SDK_CALLBACK".
class GoogleSdkInstance : public AndroidSdk {
public:
    static constexpr const char* kClassName = "Nimbus.GoogleSdkInstance";

    explicit GoogleSdkInstance(bool isEnable);
    ~GoogleSdkInstance() override;

    const char* ClassName() const override { return kClassName; }

    // Creates the receiver object and connects the facade's rewarded-video and interstitial callbacks.
    void InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters = {}) override;

    void ShowBanner(BannerType type) override;
    void HideBanner() override;
    bool HasInters() override;
    void ShowInters() override;
    void ShowInters(const std::string& sceneName) override;
    bool HasVideo() override;
    void ShowVideo() override;
    void ShowVideo(const std::string& sceneName) override;
    void Exit() override;
    bool HasExit() override;

    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, float value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) override;
    void SetUserProperty(const KVArray& values) override;

    void OpenReview() override;
    void RequestRemoteConfig(TextAction onConfig) override;
    std::string GetNetWorkCountryIso() override;
    NetworkType GetNetworkType() override;
    void SetADLoadingState(bool isOn) override;

    // The user-property object sent with "setUserProperty"; empty for a missing, empty or odd array.
    static std::string BuildUserPropertyJson(const KVArray& values);
    // "WIFI", "5G" ... in any case to the enumeration; anything else is UnKnown.
    static NetworkType ParseNetworkType(const std::string& answer);

    GoogleSdkCallBack* receiver() const;

private:
    void OnRequestRemoteConfigCallBack(const std::string& config);
    void ReportAnalytics(const std::string& json);

    std::unique_ptr<ReportDataCreator> m_reportDataCreator;
    VideoCallBack m_videoCallBack;
    TextAction m_remoteConfigCallBack;
    IntersCallBack m_intersCallBack;
    Engine::Ref<GoogleSdkCallBack> m_receiver;
};

}  // namespace TempoDrive
