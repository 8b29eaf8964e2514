#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sdk/android/IAndroidHostActivity.h"
#include "sdk/channels/IMiniGamePlatform.h"
#include "sdk/host/SimulatedAdvert.h"
#include "sdk/host/SimulatedHostCall.h"
#include "sdk/host/SimulatedHostSettings.h"
#include "sdk/ios/IIOSNative.h"

namespace TempoDrive {

// The native SDK on a desktop: accepts the Android host-activity methods ("getVideoFlag", "showVideo",
// "reqRemoteConfig", "reportAnalytics"...), the iOS native entry points and the mini-game platform calls,
// and answers through the same receiver messages a phone sends ("NIMBUS_VideoCallBack"...), after the
// delays of its settings, on the main thread in a later frame (Runtime::Post).
//
// Analytics events and user properties it receives are appended, one JSON object a line, to
// settings().analyticsFile under the persistent data path:
//   {"kind": "analytics", "time": unixMillis, "event": {...the JSON the game sent...}}
//   {"kind": "userProperty", "time": unixMillis, "properties": {...}}
// Every line passes the log's redaction first, so a registered secret never reaches the file.
//
// Settings change at run time through settings() / SetSettings; the desktop app loads them from a file
// and command-line overrides (SimulatedHostSettings). Main thread only.
class SimulatedNativeHost : public IAndroidHostActivity, public IIOSNative, public IMiniGamePlatform {
public:
    static SimulatedNativeHost& Instance();

    SimulatedHostSettings& settings() { return m_settings; }
    void SetSettings(const SimulatedHostSettings& settings) { m_settings = settings; }

    // Called when an advert starts showing (the window draws its card); empty by default.
    std::function<void(const SimulatedAdvert&)> onAdvertShown;

    // Every call received, oldest first; ClearCalls forgets them.
    const std::vector<SimulatedHostCall>& calls() const { return m_calls; }
    int CallCount(const std::string& method) const;
    void ClearCalls() { m_calls.clear(); }
    bool bannerVisible() const { return m_bannerVisible; }
    // The analytics file's full path.
    std::string analyticsPath() const;

    // IAndroidHostActivity
    void Call(const std::string& methodName, const AndroidArgs& args) override;
    bool CallBool(const std::string& methodName, const AndroidArgs& args) override;
    std::string CallString(const std::string& methodName, const AndroidArgs& args) override;
    void CallStatic(const std::string& methodName, const AndroidArgs& args) override;

    // IIOSNative
    void CallShowBanner() override;
    void CallHideBanner() override;
    void CallShowInters(const std::string& scene) override;
    void CallShowVideo(const std::string& scene) override;
    bool HasInters() override;
    bool HasVideo() override;
    void CallOpenReview() override;
    void DotEvent(const std::string& name, const std::string& json) override;
    void CallOpenSettings() override;
    std::string CallGetCountry() override;
    void CallXSdkInit(const std::string& success, const std::string& fail) override;
    void CallXLogin(const std::string& success, const std::string& fail) override;
    void CallXLogout() override;
    void CallXSubmitExtraData(const std::string& data) override;

    // IMiniGamePlatform
    void Request(const std::string& api, const std::string& argsJson, int64_t callbackId) override;
    std::string Query(const std::string& api, const std::string& argsJson) override;
    void Send(const std::string& api, const std::string& argsJson) override;

    // Back to the default settings, no calls recorded, no banner, no advert hook (tests).
    void Reset();

private:
    void Record(const std::string& method, const AndroidArgs& args);
    // Sends text to method of the receiver object after delay seconds.
    void Answer(const std::string& receiver, const std::string& method, const std::string& text, float delay);
    void AppendAnalytics(const std::string& kind, const std::string& member, const std::string& json);
    void ShowAdvert(const std::string& kind, const std::string& scene);
    void Unknown(const std::string& method);
    static std::string TextArg(const AndroidArgs& args, size_t index);

    SimulatedHostSettings m_settings;
    std::vector<SimulatedHostCall> m_calls;
    std::set<std::string> m_unknownReported;
    bool m_bannerVisible = false;
    std::mutex m_fileLock;
};

}  // namespace TempoDrive
