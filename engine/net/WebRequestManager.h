#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/net/WebRequest.h"

namespace Engine {

// Runs every WebRequest of the runtime on one curl multi handle, without threads: each frame, in
// Phase::AsyncDelivery, one non-blocking transfer step, then the completions of the requests that finished.
// One per runtime (EngineContext::Part::Web); the frame hook is added on the first Send. When the runtime
// goes (Runtime::Reset, exit) the requests still running end as "Request aborted" without completion.
// Main thread only.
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

    ~WebRequestManager();
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

private:
    friend class WebRequest;
    friend void* ContextParts::NewWeb(Runtime& runtime);

    WebRequestManager();
    void EnsureHook();
    // Takes a request out of the transfer set without delivering it.
    void Remove(WebRequest* request);
    void OnRuntimeGone();

    void* m_multi = nullptr;                             // CURLM*
    std::vector<std::shared_ptr<WebRequest>> m_running;  // on the multi handle
    std::vector<std::shared_ptr<WebRequest>> m_settled;  // ended at start; delivered at the next Poll
    bool m_hooked = false;
    bool m_polling = false;
};

}  // namespace Engine
