/*
 * Runs one web request into the cache file and turns its outcome into a single End() call, which
 * logs a failure, lets the owner know and fires the matching event. Write errors, transport errors
 * and bad status codes each end in failure with their own text.
 */
#include "sdk/h5audio/H5AudioDownloadTask.h"

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace TempoDrive {

void H5AudioDownloadTask::Start(std::function<void()> onEnd) {
    m_onEnd = std::move(onEnd);
    auto request = Engine::WebRequest::Get(Url);
    request->SetDownloadFile(m_cacheFile);
    // The captured shared_ptr keeps the task alive until the request ends, even if the owner lets
    // go of it.
    request->SetCompletion([self = shared_from_this()](Engine::WebRequest& r) {
        using Result = Engine::WebRequest::Result;
        if (r.result() == Result::DataProcessingError) {
            self->End(false, "缓存到本地失败：" + r.error());
            return;
        }
        if (r.result() != Result::Success) {
            self->End(false, r.error());
            return;
        }
        // A local file has no status; a web answer must be a 200 (a 204 or a redirect that was not
        // followed carries no audio).
        const bool isFile = r.url().rfind("file:", 0) == 0;
        if (!isFile && r.responseCode() != 200) {
            // The rejected answer may already be in the cache file, where it could later pass for
            // audio; the error_code overload keeps a failed removal from throwing.
            std::error_code ignored;
            std::filesystem::remove(self->m_cacheFile, ignored);
            self->End(false, "HTTP " + std::to_string(r.responseCode()));
            return;
        }
        self->End(true, std::string());
    });
    request->Send();
}

void H5AudioDownloadTask::End(bool ok, const std::string& error) {
    // Set first, so that the callbacks see isDone() as true.
    m_done = true;
    if (!ok)
        Engine::Log::Error("下载失败：url:" + Url + "  error:" + error);
    if (auto onEnd = std::move(m_onEnd))
        onEnd();
    if (ok)
        OnSuccessEvent.Invoke();
    else
        OnFailEvent.Invoke(error);
}

}  // namespace TempoDrive
