/*
 * Drives all sent requests from one curl multi handle, one step per Poll. Send starts a request
 * and puts it in m_running, or in m_settled if it failed before a transfer began. Poll advances
 * the transfers, moves ended ones out of m_running through Finish, and delivers them together with
 * the settled ones. The vectors hold shared references, so a request stays alive until it is
 * delivered or removed even if its sender lets go of it.
 */
#include "engine/net/WebRequestManager.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

WebRequestManager& WebRequestManager::Instance() {
    return Runtime::Instance().context().Get<WebRequestManager>(EngineContext::Part::Web);
}

void* ContextParts::NewWeb(Runtime&) {
    return new WebRequestManager();
}

void ContextParts::DeleteWeb(void* part) {
    delete static_cast<WebRequestManager*>(part);
}

WebRequestManager::WebRequestManager() {
    // Process-wide and not thread-safe: once, and never undone while other threads may use curl.
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
}

WebRequestManager::~WebRequestManager() {
    OnRuntimeGone();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

// The flag keeps a second Send from adding another hook, which would run Poll twice in a frame.
void WebRequestManager::EnsureHook() {
    if (m_hooked)
        return;
    m_hooked = true;
    Runtime::Instance().AddHook(Phase::AsyncDelivery, [this] { Poll(); });
}

void WebRequestManager::Send(std::shared_ptr<WebRequest> request) {
    if (!request)
        return;
    if (request->m_sent || request->isDone()) {
        Log::Error("Web request to " + request->url() + " was already sent");
        return;
    }
    // Set before Begin, because from there on curl points into the request body and SetBody has to
    // refuse changes.
    request->m_sent = true;
    EnsureHook();
    CURL* easy = static_cast<CURL*>(request->Begin());
    if (easy) {
        CURLMcode rc = curl_multi_add_handle(static_cast<CURLM*>(m_multi), easy);
        if (rc == CURLM_OK) {
            m_running.push_back(std::move(request));
            return;
        }
        request->Settle(WebRequest::Result::ConnectionError, curl_multi_strerror(rc));
    }
    // Ended before any transfer: still answered in a later frame, like every other request.
    m_settled.push_back(std::move(request));
}

void WebRequestManager::Poll() {
    // A completion that calls Poll returns here at once. Requests it sends land in m_running or
    // the emptied m_settled and wait for the next Poll, so the loop over finished is not
    // disturbed.
    if (m_polling || (m_running.empty() && m_settled.empty()))
        return;
    m_polling = true;
    std::vector<std::shared_ptr<WebRequest>> finished;
    finished.swap(m_settled);

    auto* multi = static_cast<CURLM*>(m_multi);
    if (!m_running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            // Handle and result are copied first because curl_multi_remove_handle invalidates msg.
            // The request must also be looked up before Finish, after which its handle() is null.
            CURL* easy = msg->easy_handle;
            CURLcode result = msg->data.result;
            auto pos = std::find_if(m_running.begin(), m_running.end(),
                                    [&](const auto& r) { return r->handle() == easy; });
            curl_multi_remove_handle(multi, easy);
            if (pos == m_running.end())
                continue;
            std::shared_ptr<WebRequest> request = std::move(*pos);
            m_running.erase(pos);
            request->Finish(result);
            finished.push_back(std::move(request));
        }
    }
    // Completions run last, when the transfer set is consistent: they may send or abort other requests.
    for (auto& request : finished)
        if (request->isDone())
            request->Deliver();
    m_polling = false;
}

void WebRequestManager::Remove(WebRequest* request) {
    auto match = [&](const std::shared_ptr<WebRequest>& r) { return r.get() == request; };
    auto pos = std::find_if(m_running.begin(), m_running.end(), match);
    if (pos != m_running.end()) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>((*pos)->handle()));
        m_running.erase(pos);
    }
    m_settled.erase(std::remove_if(m_settled.begin(), m_settled.end(), match), m_settled.end());
}

void WebRequestManager::AbortAll() {
    // Works on a copy because Abort erases from m_running through Remove. The copied references
    // also keep each request alive during its own Abort.
    auto running = m_running;
    running.insert(running.end(), m_settled.begin(), m_settled.end());
    for (auto& r : running)
        r->Abort();
    // Abort returns early for requests that have already ended, so clearing the list is what stops
    // their completions.
    m_settled.clear();
}

void WebRequestManager::OnRuntimeGone() {
    // The frames and scene objects these requests would answer to are gone with the old Runtime.
    auto requests = std::move(m_running);
    m_running.clear();
    for (auto& r : requests) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(r->handle()));
        r->Settle(WebRequest::Result::ConnectionError, "Request aborted");
    }
    m_settled.clear();
}

}  // namespace Engine
