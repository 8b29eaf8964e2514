#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/facade/ISdkInstance.h"

namespace TempoDrive {

class IOSSdkCallBack;
class IIOSNative;
class ReportDataCreator;

// The iOS channels: adverts, review, analytics (the data-only JSON), country, start-up and login through the
// native entry points (IOSNative::current()), answered through the receiver "NIMBUS_SDK_IOS_CALLBACK".
// Without a native library, adverts read as not ready and the country is "cn".
class IOSSdkInstance : public ISdkInstance {
public:
    static constexpr const char* kClassName = "Nimbus.IOSSdkInstance";

    explicit IOSSdkInstance(bool isEnable);
    ~IOSSdkInstance() override;

    const char* ClassName() const override { return kClassName; }
    bool IsEnable() const { return m_isEnable; }
    IOSSdkCallBack* receiver() const;

    void InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters = {}) override;
    // The actions are kept until the native side answers "SDKInitSuccess" / "OnLoginIn".
    void InitSdk(Action success, Action fail) override;
    void Login(Action success, Action fail) override;

    void ShowBanner(BannerType type) override;
    void HideBanner() override;
    bool HasInters() override;
    void ShowInters(const std::string& sceneName) override;
    void ShowInters() override { ShowInters(std::string()); }
    bool HasVideo() override;
    void ShowVideo(const std::string& sceneName) override;
    void ShowVideo() override { ShowVideo(std::string()); }
    void OpenReview() override;
    std::string GetNetWorkCountryIso() override;

    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, float value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) override;

    void OpenSettings();
    void Logout();
    void SubmitExtraData(const std::string& data);

private:
    IIOSNative* Native() const;

    bool m_isEnable;
    std::unique_ptr<ReportDataCreator> m_reportDataCreator;
    Engine::Ref<IOSSdkCallBack> m_receiver;
    VideoCallBack m_videoCallBack;
    Action onLoginSuccess;
    Action onLoginFail;
    Action onInitSdkSuccess;
    Action onInitSdkFail;
};

}  // namespace TempoDrive
