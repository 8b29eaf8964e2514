#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "sdk/facade/CallBackCode.h"

namespace TempoDrive {

// The answer receiver of the Android bridge, on the scene object "NIMBUS_SDK_CALLBACK". The host sends a
// text to one of its methods by name; the engine delivers it on the main thread:
//   "NIMBUS_VideoCallBack"                  "1": reward earned; anything else: not earned
//   "NIMBUS_IntersCallBack"                 "0": the interstitial closed; anything else is ignored
//   "CirrusAndroidReqRemoteConfigCallback"  the remote configuration text
class GoogleSdkCallBack : public Engine::Component {
public:
    static constexpr const char* kObjectName = "NIMBUS_SDK_CALLBACK";

    using VideoCallBack = std::function<void(const std::string&)>;
    using RemoteConfigCallBack = std::function<void(const std::string&)>;
    using IntersCallBack = std::function<void(CallBackCode, const std::string&)>;

    // The receiver under kObjectName, created (surviving scene loads) when there is none yet.
    static GoogleSdkCallBack* FindOrCreate();

    void SetVideoCallBack(VideoCallBack callBack) { _videoCallBack = std::move(callBack); }
    void SetRemoteConfigCallBack(RemoteConfigCallBack callBack) {
        _onRequestRemoteConfigCallBack = std::move(callBack);
    }
    void SetIntersCallBack(IntersCallBack callBack) { _intersCallBack = std::move(callBack); }
    void ClearCallBacks();

    void NIMBUS_VideoCallBack(const std::string& text);
    void NIMBUS_IntersCallBack(const std::string& text);
    void CirrusAndroidReqRemoteConfigCallback(const std::string& text);

    void Awake() override;

private:
    VideoCallBack _videoCallBack;
    RemoteConfigCallBack _onRequestRemoteConfigCallBack;
    IntersCallBack _intersCallBack;
};

}  // namespace TempoDrive
