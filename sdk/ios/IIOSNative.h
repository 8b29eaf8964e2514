#pragma once

#include <string>

namespace TempoDrive {

// The native entry points of the iOS SDK. Calls return at once; answers that take time come back as
// messages to the receiver object "NIMBUS_SDK_IOS_CALLBACK" ("VideoPlaybackComplete", "OnLoginIn"...).
// CallXSdkInit and CallXLogin name the receiver methods to answer with on success and on failure.
class IIOSNative {
public:
    virtual ~IIOSNative() = default;
    virtual void CallShowBanner() = 0;
    virtual void CallHideBanner() = 0;
    virtual void CallShowInters(const std::string& scene) = 0;
    virtual void CallShowVideo(const std::string& scene) = 0;
    virtual bool HasInters() = 0;
    virtual bool HasVideo() = 0;
    virtual void CallOpenReview() = 0;
    virtual void DotEvent(const std::string& name, const std::string& json) = 0;
    virtual void CallOpenSettings() = 0;
    virtual std::string CallGetCountry() = 0;
    virtual void CallXSdkInit(const std::string& success, const std::string& fail) = 0;
    virtual void CallXLogin(const std::string& success, const std::string& fail) = 0;
    virtual void CallXLogout() = 0;
    virtual void CallXSubmitExtraData(const std::string& data) = 0;
};

}  // namespace TempoDrive
