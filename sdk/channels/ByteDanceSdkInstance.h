/*
 * Declares the ByteDance channel as overrides of MiniGameSdk, which supplies the platform access
 * and the request handling. Methods returning a value answer at once; those taking callbacks
 * report later, or before returning when no platform is available. Callbacks may be left empty.
 */
#pragma once

#include "sdk/channels/MiniGameSdk.h"

namespace TempoDrive {

// The ByteDance mini-game channels (Android and iOS builds): the shared mini-game services plus screen
// recording, customer service, desktop shortcut, sidebar entry, video rank and the maker's user API.
class ByteDanceSdkInstance : public MiniGameSdk {
public:
    // Static, so the class can be named without creating an instance; ClassName gives the same
    // text through the base interface.
    static constexpr const char* kClassName = "Nimbus.ByteDanceSdkInstance";

    explicit ByteDanceSdkInstance(bool isEnable) : MiniGameSdk(isEnable) {}
    const char* ClassName() const override { return kClassName; }

    bool IsEnterFromSidebar() override;
    bool CanRecord() override;
    bool StartRecord() override;
    bool StopRecord() override;
    // Gives 0 when the platform returns no number.
    float GetRecordDuration() override;
    bool CanShareRecord() override;
    // A cancelled share runs cancel and not fail, even when cancel is empty.
    void ShareRecord(Action success, TextAction fail, Action cancel, const std::string& title,
                     const std::vector<std::string>& topics) override;
    void ClearRecord() override;
    bool HasCustomerService() override;
    void OpenCustomerService(Action success, Action fail) override;
    bool IsSupportShortcut() override;
    void CreateShortcut(Action success, Action fail) override;
    // The response callback runs only on success; failures reach fail as text.
    void OrbitApi_User(const std::string& route, const std::string& body,
                       std::function<void(const OrbitApiResponse&)> response, TextAction fail) override;
    bool CanShareVideoToRank() override;
    void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                          const std::vector<std::string>& topics, Action success, TextAction fail,
                          Action cancel) override;
    void RequestVideoLikeRank(const std::string& tag, TextAction success, TextAction fail, int numOfTop,
                              int rankType, bool showToast) override;
    void RequestVideoTimeRank(const std::string& tag, TextAction success, TextAction fail, int numOfTop,
                              bool showToast) override;
    // complete follows success or fail and runs in both cases.
    void NavigateToVideoView(const std::string& videoId, Action success, TextAction fail,
                             Action complete) override;
};

}  // namespace TempoDrive
