#include "sdk/http/HttpUtil.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"

namespace TempoDrive {

std::string HttpUtil::Post(const std::string& url, const std::string& json, int timeOut) {
    auto request = Engine::WebRequest::Post(url, json);
    request->SetRequestHeader("Content-Type", "application/json");
    if (timeOut >= 1)
        request->SetTimeout(timeOut);
    request->Send();
    // The request's own time-out ends the wait; the extra margin only guards against a manager that is
    // not polling (a call from inside a completion).
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::seconds(timeOut >= 1 ? timeOut + 5 : 0);
    while (!request->isDone()) {
        Engine::WebRequestManager::Instance().Poll();
        if (request->isDone())
            break;
        if (timeOut >= 1 && std::chrono::steady_clock::now() > giveUp) {
            request->Abort();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (request->result() != Engine::WebRequest::Result::Success) {
        Engine::Log::Error("HttpUtil.Post 失败：" + url + " " + request->error());
        return {};
    }
    return request->text();
}

}  // namespace TempoDrive
