/*
 * Turns a request's settings into a curl transfer and curl's outcome into a single result. Begin
 * builds the easy handle from the configured fields; while curl runs, the callbacks in Transfer
 * write body, headers and progress back into the request. Finish classifies the end of the
 * transfer, Settle records it and frees what Transfer owns, and Deliver runs the completion. A
 * handle that was added to the multi handle must be removed from it before Settle, because Settle
 * destroys it.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "engine/core/Log.h"
#include "engine/net/WebRequestManager.h"

namespace Engine {
namespace {

// The end is also stripped of CR and LF because curl passes header lines with their line ending
// still attached.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

bool SameName(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

// curl keeps raw pointers to this object and its errorBuffer, so it must stay at one address until
// the handle is cleaned up; the request therefore holds it through a unique_ptr.
struct WebRequest::Transfer {
    WebRequest* owner = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    int fd = -1;           // download file being written
    std::string tempPath;  // its name until it is complete
    std::string writeError;

    // A temporary file still named in tempPath is deleted here, whatever ended the transfer.
    // Finish empties tempPath after the rename, which is what keeps a completed download.
    ~Transfer() {
        if (headers)
            curl_slist_free_all(headers);
        if (easy)
            curl_easy_cleanup(easy);
        DropTempFile();
    }

    void DropTempFile() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        if (!tempPath.empty())
            ::unlink(tempPath.c_str());
        tempPath.clear();
    }

    // A fresh name beside the target, so the final rename never crosses file systems.
    bool OpenTempFile(const std::string& target) {
        // Shared by all requests in the process, so two downloads to one target differ: for
        // "a.bin" in process 42 the names are "a.bin.part-42-1", then "a.bin.part-42-2".
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name =
                target + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
            // O_EXCL makes the open fail if the name exists instead of writing into that file.
            // Only this failure moves on to the next number; another error ends the loop.
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                tempPath = name;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        writeError = "Cannot create the download file " + target + ": " + std::strerror(errno);
        return false;
    }

    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        WebRequest& r = *t->owner;
        if (t->fd < 0) {
            r.m_body.insert(r.m_body.end(), data, data + n);
            return n;
        }
        // write may take only part of a block: if 10000 of 16000 bytes went out, the next round
        // starts at data + 10000 and asks for 6000. Returning the full n tells curl that the block
        // was consumed.
        for (size_t done = 0; done < n;) {
            ssize_t w = ::write(t->fd, data + done, n - done);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                t->writeError =
                    "Cannot write the download file " + r.m_downloadFile + ": " + std::strerror(errno);
                return 0;  // curl ends the transfer with CURLE_WRITE_ERROR
            }
            done += static_cast<size_t>(w);
        }
        return n;
    }

    // Called once per header line. Lines without a usable name, such as the blank one that ends
    // the headers, still return n, since a smaller count would end the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        WebRequest& r = *t->owner;
        std::string_view line(data, n);
        if (line.size() >= 5 && line.substr(0, 5) == "HTTP/") {
            // A new answer (after a redirect or "100 Continue"): only the last one counts.
            r.m_statusLine = Trim(line);
            r.m_responseHeaders.clear();
            return n;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return n;
        std::string name = Trim(line.substr(0, colon));
        std::string value = Trim(line.substr(colon + 1));
        // For a known name emplace changes nothing and returns the old entry, so "Vary: A"
        // followed by "vary: B" ends as "A, B" under "Vary".
        auto [it, inserted] = r.m_responseHeaders.emplace(name, value);
        if (!inserted)
            it->second += ", " + value;
        return n;
    }

    // A total of 0 means the length is not known, so only the byte count moves; 50 of 200 bytes
    // gives a progress of 0.25. Returning 0 lets the transfer go on.
    static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        WebRequest& r = *t->owner;
        r.m_downloaded = static_cast<uint64_t>(std::max<curl_off_t>(now, 0));
        if (total > 0) {
            r.m_progress = std::clamp(
                static_cast<float>(static_cast<double>(now) / static_cast<double>(total)), 0.0f, 1.0f);
            r.m_operation->setProgress(r.m_progress);
        }
        return 0;
    }
};

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::make_shared<WebRequest>("GET", url);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body) {
    auto r = std::make_shared<WebRequest>("POST", url);
    r->SetBody(std::move(body));
    return r;
}

WebRequest::WebRequest(std::string method, std::string url)
    : m_method(std::move(method)), m_url(std::move(url)) {}

WebRequest::~WebRequest() = default;

// A repeated name keeps its position and first spelling and takes the new value. Begin reads this
// list once, so later changes do not reach the transfer.
void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value)) {
        Log::Error("Request header '" + Trim(name) +
                   "' refused: names may not be empty or hold ':', "
                   "and neither names nor values may hold line breaks");
        return;
    }
    for (auto& h : m_requestHeaders)
        if (SameName(h.first, name)) {
            h.second = value;
            return;
        }
    m_requestHeaders.emplace_back(name, value);
}

void WebRequest::SetBody(std::string body) {
    if (m_sent) {
        Log::Error("The body of the request to " + m_url + " cannot change once it was sent");
        return;  // curl reads the sent body in place
    }
    m_requestBody = std::move(body);
}

// A negative value becomes 0, for which Begin leaves curl's time-out option unset.
void WebRequest::SetTimeout(int seconds) {
    m_timeoutSeconds = std::max(0, seconds);
}

void WebRequest::SetDownloadFile(const std::string& path) {
    m_downloadFile = path;
}

void WebRequest::SetCompletion(Completion completion) {
    m_completion = std::move(completion);
}

AsyncOperationPtr WebRequest::Send() {
    WebRequestManager::Instance().Send(shared_from_this());
    return m_operation;
}

// Remove must come before Settle, which frees the easy handle. It also drops the manager's
// reference, so the caller needs one of its own. Aborting before Send is possible too: the request
// becomes done and a later Send is refused.
void WebRequest::Abort() {
    if (isDone())
        return;
    WebRequestManager::Instance().Remove(this);
    Settle(Result::ConnectionError, "Request aborted");
    m_operation->Complete();
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    auto it = m_responseHeaders.find(name);
    return it == m_responseHeaders.end() ? std::string() : it->second;
}

void* WebRequest::Begin() {
    m_transfer = std::make_unique<Transfer>();
    Transfer& t = *m_transfer;
    t.owner = this;
    if (m_method != "GET" && m_method != "POST") {
        Settle(Result::ConnectionError, "Unsupported request method " + m_method);
        return nullptr;
    }
    if (!m_downloadFile.empty() && !t.OpenTempFile(m_downloadFile)) {
        Settle(Result::DataProcessingError, t.writeError);
        return nullptr;
    }
    t.easy = curl_easy_init();
    if (!t.easy) {
        Settle(Result::ConnectionError, "Cannot create a transfer");
        return nullptr;
    }
    CURL* h = t.easy;
    curl_easy_setopt(h, CURLOPT_URL, m_url.c_str());
    // URLs come from catalogues and remote answers: nothing but the web and local files, and a redirect
    // may never lead to a local file.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    if (m_timeoutSeconds > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(m_timeoutSeconds));

    bool hasContentType = false;
    for (auto& [name, value] : m_requestHeaders) {
        hasContentType = hasContentType || SameName(name, "Content-Type");
        // "Name;" is curl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    if (m_method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_requestBody.size()));
        // curl stores this pointer without copying the data, so m_requestBody must not change
        // until the transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, m_requestBody.data());
        // The body is raw data, not a form: no made-up content type, and no "100-continue" round trip.
        if (!hasContentType)
            t.headers = curl_slist_append(t.headers, "Content-Type:");
        // A name with a colon and no value tells curl to leave out a header it would otherwise add
        // by itself.
        t.headers = curl_slist_append(t.headers, "Expect:");
    }
    if (t.headers)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, t.headers);
    return h;
}

void* WebRequest::handle() const {
    return m_transfer ? m_transfer->easy : nullptr;
}

// The status is read while the handle still exists. Each Settle below destroys the Transfer behind
// t, so t must not be used after one.
void WebRequest::Finish(int curlCode) {
    Transfer& t = *m_transfer;
    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    m_status = status;

    // When OnWrite stopped the transfer, writeError holds the actual cause and is preferred to
    // curl's text. If errorBuffer is empty, the general description of the code is used.
    if (code != CURLE_OK) {
        std::string reason = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        if (code == CURLE_WRITE_ERROR && !t.writeError.empty())
            Settle(Result::DataProcessingError, t.writeError);
        else if (code == CURLE_BAD_CONTENT_ENCODING)
            Settle(Result::DataProcessingError, reason);
        else
            Settle(Result::ConnectionError, reason);
        return;
    }
    // curl reports a 404 as a completed transfer, so the status needs its own check. A body in
    // memory stays readable, while a temporary download file is deleted by Settle. The error is
    // then a status line such as "HTTP/1.1 404 Not Found".
    if (status >= 400) {
        Settle(Result::ProtocolError,
               m_statusLine.empty() ? "HTTP error " + std::to_string(status) : m_statusLine);
        return;
    }
    if (t.fd >= 0) {
        // Flushed to the disk before the rename, so a crash never leaves a short file under the final name.
        bool ok = ::fdatasync(t.fd) == 0;
        ok = ::close(t.fd) == 0 && ok;
        // Reset even if close failed, so that DropTempFile does not close the same descriptor
        // again.
        t.fd = -1;
        if (!ok || ::rename(t.tempPath.c_str(), m_downloadFile.c_str()) != 0) {
            Settle(Result::DataProcessingError,
                   "Cannot store the download file " + m_downloadFile + ": " + std::strerror(errno));
            return;
        }
        t.tempPath.clear();
    }
    m_progress = 1.0f;
    m_operation->setProgress(1.0f);
    Settle(Result::Success, {});
}

// error is taken by value because callers pass text stored in Transfer, which is destroyed here.
// The completion and the operation are left to Deliver or Abort.
void WebRequest::Settle(Result result, std::string error) {
    m_result = result;
    m_error = std::move(error);
    m_transfer.reset();  // frees the handle; an unfinished download file is removed
}

void WebRequest::Deliver() {
    if (m_completion) {
        // Moved out first: the completion may drop the last other reference to this request.
        Completion completion = std::move(m_completion);
        m_completion = nullptr;
        try {
            completion(*this);
        } catch (const std::exception& e) {
            Log::Error(std::string("Web request completion failed: ") + e.what());
        }
    }
    m_operation->Complete();
}

}  // namespace Engine
