#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/channels/MiniGameAnswer.h"
#include "sdk/facade/ISdkInstance.h"

namespace TempoDrive {

class IMiniGamePlatform;
class ReportDataCreator;

// Base of the mini-game channels: start-up, login, adverts, exit and user facts through the platform's
// script side (MiniGamePlatform::current()). Without a platform every request fails at once with
// "小游戏平台不可用" and every fact reads false / empty. Answers that arrive after this object is gone are
// dropped.
class MiniGameSdk : public ISdkInstance {
public:
    static constexpr const char* kNoPlatform = "小游戏平台不可用";

    explicit MiniGameSdk(bool isEnable = true);
    ~MiniGameSdk() override;

    bool IsEnable() const { return m_isEnable; }

    void InitializeSdk(VideoCallBack onVideo, IntersCallBack onInters = {}) override;
    void InitSdk(Action success, Action fail) override;
    void Login(Action success, Action fail) override;
    bool HasVideo() override;
    void ShowVideo() override { ShowVideo(std::string()); }
    void ShowVideo(const std::string& sceneName) override;
    bool HasInters() override;
    void ShowInters() override { ShowInters(std::string()); }
    void ShowInters(const std::string& sceneName) override;
    void ShowBanner(BannerType type) override;
    void HideBanner() override;
    bool HasBigNative() override;
    void ShowBigNative() override;
    void HideBigNative() override;
    bool HasExit() override;
    void Exit() override;
    bool HasGameCounsel() override;
    std::string GetSDKUserID() override;
    // Analytics go to the platform's "reportAnalytics" as the JSON message of ReportDataCreator.
    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, float value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                  EventLevel level) override;
    void DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) override;

protected:
    using Done = std::function<void(const MiniGameAnswer&)>;
    // Sends a numbered request; done runs once with the answer (on the main thread, never inside the
    // call unless the platform is missing).
    void Request(const std::string& api, const std::string& argsJson, Done done);
    std::string Query(const std::string& api, const std::string& argsJson = "{}");
    bool QueryFlag(const std::string& api, const std::string& argsJson = "{}");
    void Send(const std::string& api, const std::string& argsJson = "{}");
    IMiniGamePlatform* Platform() const;
    // Runs ok or fail by the answer.
    static Done Either(Action ok, Action fail);

    VideoCallBack m_videoCallBack;
    IntersCallBack m_intersCallBack;

private:
    bool m_isEnable;
    std::unique_ptr<ReportDataCreator> m_reportDataCreator;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace TempoDrive
