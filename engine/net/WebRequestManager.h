#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/WebRequest.h"

namespace Engine {

// Runs every WebRequest of the process on one curl multi handle, without threads: each frame, in
// Phase::AsyncDelivery, one non-blocking transfer step, then the completions of the requests that finished.
// The frame hook is added on the first Send and added again after Runtime::Reset (a reset drops the
// requests still running: they end as "Request aborted" without completion). Main thread only.
class WebRequestManager {
public:
    static WebRequestManager& Instance();

    // Starts the request; its completion runs in a later AsyncDelivery phase, never inside Send. A request
    // that was already sent is refused (logged).
    void Send(std::shared_ptr<WebRequest> request);
    // One transfer step and the due completions; the frame hook calls it, a blocking caller may loop on it.
    void Poll();
    // Requests sent and not yet delivered.
    size_t activeCount() const { return m_running.size() + m_settled.size(); }
    // Aborts every request in flight (no completions run).
    void AbortAll();

    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

private:
    friend class WebRequest;
    struct HookToken;

    WebRequestManager();
    void EnsureHook();
    // Takes a request out of the transfer set without delivering it.
    void Remove(WebRequest* request);
    void OnRuntimeGone();

    void* m_multi = nullptr;                             // CURLM*
    std::vector<std::shared_ptr<WebRequest>> m_running;  // on the multi handle
    std::vector<std::shared_ptr<WebRequest>> m_settled;  // ended at start; delivered at the next Poll
    std::weak_ptr<HookToken> m_hook;                     // alive while our hook sits in the Runtime
    bool m_polling = false;
};

}  // namespace Engine
