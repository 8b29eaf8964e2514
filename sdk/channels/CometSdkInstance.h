#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/android/AndroidSdk.h"

namespace TempoDrive {

class GoogleSdkCallBack;
class ReportDataCreator;

// The Comet Android channel: login, adverts (video and interstitial shown without scene name), big native
// and floating icon adverts, exit, analytics, user properties, its sub-channel number and the store's
// extras, through host activity methods. Answers come through the receiver "NIMBUS_SDK_CALLBACK"; login
// answers with "NIMBUS_LoginCallBack" ("1": success).
class CometSdkInstance : public AndroidSdk {
public:
    static constexpr const char* kClassName = "Nimbus.CometSdkInstance";

    explicit CometSdkInstance(bool isEnable);
    ~CometSdkInstance() override;
    const char* ClassName() const override { return kClassName; }

    void InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters = {}) override;
    void Login(Action success, Action fail) override;
    bool HasVideo() override;
    void ShowVideo() override;
    bool HasInters() override;
    void ShowInters() override;
    void ShowBanner(BannerType type) override;
    void HideBanner() override;
    bool HasBigNative() override;
    void ShowBigNative() override;
    void HideBigNative() override;
    void ShowFloatIconAd(float posX, float posY) override;
    void HideFloatIcon() override;
    bool HasExit() override;
    void Exit() override;
    bool HasGameCounsel() override;
    ChannelName GetChannelName() override;
    void OpenMoreGame() override;
    bool GetSpecialGameSwitch() override;
    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, float value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) override;
    void SetUserProperty(const KVArray& values) override;

private:
    void OnLogin(const std::string& text);

    std::unique_ptr<ReportDataCreator> m_reportDataCreator;
    VideoCallBack m_videoCallBack;
    IntersCallBack m_intersCallBack;
    Action m_loginSuccess;
    Action m_loginFail;
    Engine::Ref<GoogleSdkCallBack> m_receiver;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace TempoDrive
