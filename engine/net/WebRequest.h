#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine {

// Orders header names without regard to case ("date" finds "Date").
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// One HTTP(S) GET or POST, or a file:// read, run by WebRequestManager on the main loop.
//
//   auto req = Engine::WebRequest::Get(url);
//   req->SetTimeout(12);
//   req->SetCompletion([](Engine::WebRequest& r) { ... r.result(), r.bytes() ... });
//   req->Send();  // or, in a routine: co_await req->Send();
//
// Create requests with Get/Post or std::make_shared (Send needs shared ownership). Configure before Send;
// results are valid once isDone(). The completion runs on the main thread in an AsyncDelivery phase after
// the Send (never inside it). Bodies are raw bytes (decoding audio or images is the caller's business).
// TLS certificates and host names are always verified. Only http, https and file URLs are accepted;
// redirects are followed to http and https only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,      // no answer: host unreachable, time-out, aborted, truncated body, missing file
        ProtocolError,        // an answer with HTTP status >= 400
        DataProcessingError,  // the answer arrived but could not be stored (download file, bad encoding)
    };
    using Completion = std::function<void(WebRequest&)>;
    using HeaderMap = std::map<std::string, std::string, CaseInsensitiveLess>;

    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // `body` is sent as is; no Content-Type unless one is set with SetRequestHeader.
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body);

    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Replaces an earlier value of the same name. Names or values with line breaks are refused (logged).
    void SetRequestHeader(const std::string& name, const std::string& value);
    void SetBody(std::string body);
    // Whole request, in seconds; 0 (the default) sets no time-out of its own.
    void SetTimeout(int seconds);
    // Writes the body to `path` instead of memory: to a temporary file in the same folder, renamed to `path`
    // only when the whole body arrived with a success status, so a failure leaves no file at `path`.
    void SetDownloadFile(const std::string& path);
    void SetCompletion(Completion completion);

    // Hands the request to WebRequestManager; returns its operation (progress, done) for routines.
    AsyncOperationPtr Send();
    // Stops a running request: done at once with ConnectionError "Request aborted"; the completion does not
    // run, the operation completes.
    void Abort();

    const std::string& method() const { return m_method; }
    const std::string& url() const { return m_url; }
    const AsyncOperationPtr& operation() const { return m_operation; }

    bool isDone() const { return m_result != Result::InProgress; }
    Result result() const { return m_result; }
    // 0..1 from the announced body length; stays 0 while the length is unknown; 1 after success.
    float downloadProgress() const { return m_progress; }
    uint64_t downloadedBytes() const { return m_downloaded; }
    // HTTP status of the final answer (after redirects); 0 before an answer and for file:// URLs.
    long responseCode() const { return m_status; }
    // Empty on success; curl's reason ("Operation timed out after ...") or the HTTP status line.
    const std::string& error() const { return m_error; }
    // Headers of the final answer; repeated names are joined with ", ".
    const HeaderMap& responseHeaders() const { return m_responseHeaders; }
    // Case-insensitive; "" when absent.
    std::string GetResponseHeader(const std::string& name) const;
    bool HasResponseHeader(const std::string& name) const { return m_responseHeaders.count(name) != 0; }
    // The body (empty when it was written to a download file).
    const std::vector<uint8_t>& bytes() const { return m_body; }
    std::string text() const { return std::string(m_body.begin(), m_body.end()); }
    const std::string& downloadFile() const { return m_downloadFile; }

private:
    friend class WebRequestManager;
    struct Transfer;  // the curl handle and transfer state while running

    // Steps run by WebRequestManager on the main thread.
    void* Begin();  // the configured CURL* for the multi handle; nullptr when the request ended at once
    void Finish(int curlCode);
    void Settle(Result result, std::string error);
    void Deliver();
    void* handle() const;  // the CURL* while transferring

    std::string m_method;
    std::string m_url;
    std::string m_requestBody;
    std::vector<std::pair<std::string, std::string>> m_requestHeaders;
    int m_timeoutSeconds = 0;
    std::string m_downloadFile;
    Completion m_completion;
    AsyncOperationPtr m_operation = std::make_shared<AsyncOperation>();

    Result m_result = Result::InProgress;
    bool m_sent = false;
    float m_progress = 0.0f;
    uint64_t m_downloaded = 0;
    long m_status = 0;
    std::string m_error;
    std::string m_statusLine;
    HeaderMap m_responseHeaders;
    std::vector<uint8_t> m_body;
    std::unique_ptr<Transfer> m_transfer;
};

}  // namespace Engine
