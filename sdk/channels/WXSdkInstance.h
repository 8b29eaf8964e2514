#pragma once

#include "sdk/channels/MiniGameSdk.h"

namespace TempoDrive {

// The WeChat mini-game channel: the shared mini-game services plus custom and scene banners, sharing, the
// game-club button, its own event tracking, HTTP done by the platform, push items, device type and screen
// size.
class WXSdkInstance : public MiniGameSdk {
public:
    static constexpr const char* kClassName = "Nimbus.WXSdkInstance";

    WXSdkInstance() = default;
    const char* ClassName() const override { return kClassName; }

    void ShowBanner(const std::string& sceneName) override;
    using MiniGameSdk::ShowBanner;
    void ShowCustomAd(int type, float x, float y) override;
    void HideCustomAd(int type) override;
    void ShowCustomAdPos(const std::string& name, float pivotX, float pivotY, float x, float y) override;
    void HideCustomAdPos(const std::string& name) override;
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  BoolAction result) override;
    void SetShareStyle(const std::string& title, const std::string& imageUrl,
                       const std::string& imageUrlId) override;
    std::shared_ptr<GameClubButton> CreateGameClubButton(float left, float top, float width, float height,
                                                         const std::string& imageUrl) override;
    void UmaTrackEvent(const std::string& eventId) override;
    void UmaTrackEvent(const std::string& eventId, const KVItems& values) override;
    // The platform's answer is an HttpGetRsp / HttpPostRsp JSON text.
    void HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
                 TextAction fail, const Header& header, int timeOutSeconds) override;
    void HttpPost(const std::string& url, const std::string& postData,
                  std::function<void(const HttpPostSuccessResult&)> success, TextAction fail,
                  const Header& header, int timeOutSeconds) override;
    void MPush_ReqItems(const std::string& planId, int count, TextAction success, TextAction fail) override;
    void MPush_ClickItem(const std::string& content, TextAction success, TextAction fail) override;
    DeviceType GetDeviceType() override;
    glm::vec2 GetMiniGameScreenSize() override;
};

}  // namespace TempoDrive
