#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace TempoDrive {

// The answer receiver of the iOS bridge, on the scene object "NIMBUS_SDK_IOS_CALLBACK":
//   "VideoPlaybackComplete"   the reward was earned
//   "IntersPlaybackComplete"  the interstitial finished
//   "OnLoginIn"               "1": login succeeded; anything else failed
//   "SDKInitSuccess"          "1": start-up succeeded; anything else failed
//   "StopGame" / "ResumeGame" the native side covers / uncovers the game: audio muted and the time scale
//                             set to 0, then both restored (the time scale to what it was at the first
//                             "StopGame"); repeats have no further effect.
class IOSSdkCallBack : public Engine::Component {
public:
    static constexpr const char* kObjectName = "NIMBUS_SDK_IOS_CALLBACK";

    using Action = std::function<void()>;
    using BoolAction = std::function<void(bool)>;

    static IOSSdkCallBack* FindOrCreate();

    void SetVideoComplete(Action action) { _videoComplete = std::move(action); }
    void SetIntersComplete(Action action) { _intersComplete = std::move(action); }
    void SetLoginCallBack(BoolAction callBack) { _loginCallBack = std::move(callBack); }
    void SetInitSdkCallBack(BoolAction callBack) { _initSdkCallBack = std::move(callBack); }
    void ClearCallBacks();

    void VideoPlaybackComplete(const std::string& text);
    void IntersPlaybackComplete(const std::string& text);
    void OnLoginIn(const std::string& text);
    void SDKInitSuccess(const std::string& text);
    void StopGame(const std::string& text);
    void ResumeGame(const std::string& text);

    bool isPauseByIOS() const { return _isPauseByIOS; }

    void Awake() override;

private:
    static bool IsSuccess(const std::string& method, const std::string& text);

    Action _videoComplete;
    Action _intersComplete;
    BoolAction _loginCallBack;
    BoolAction _initSdkCallBack;
    bool _isPauseByIOS = false;
    float _cacheTimeScale = 1.0f;
};

}  // namespace TempoDrive
