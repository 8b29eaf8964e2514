#pragma once

#include <functional>
#include <string>

#include "sdk/bridge/CallBackHandler.h"

namespace TempoDrive {

// The numbered answer of a page script's pre-download: the JSON object {"call_back_id", "success"}.
// "success" true runs the success action; anything else runs the failure action with
// "js 端发生错误，请留意console 信息". Both actions are dropped afterwards.
class H5AudioPreDownloadHandler : public CallBackHandler {
public:
    static constexpr const char* kScriptError = "js 端发生错误，请留意console 信息";

    H5AudioPreDownloadHandler(std::function<void()> success, std::function<void(const std::string&)> fail)
        : m_success(std::move(success)), m_fail(std::move(fail)) {}

    // Drops both actions unrun (the request never reached the script).
    void Disarm() {
        m_success = nullptr;
        m_fail = nullptr;
    }

protected:
    void OnExecute(const std::string& data) override;

private:
    std::function<void()> m_success;
    std::function<void(const std::string&)> m_fail;
};

}  // namespace TempoDrive
