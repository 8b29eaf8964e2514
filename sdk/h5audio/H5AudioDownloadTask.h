#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/events/CallBackList.h"

namespace TempoDrive {

// One download of a URL into its cache file. The body goes to a temporary name and is renamed to the
// cache file only when it all arrived with status 200, so a failed download leaves no cache file. A
// failure logs "下载失败：url:" + URL + "  error:" + reason (a write failure: "缓存到本地失败：" + reason).
// Made with std::make_shared; it keeps itself alive until it ends.
class H5AudioDownloadTask : public std::enable_shared_from_this<H5AudioDownloadTask> {
public:
    H5AudioDownloadTask(std::string url, std::string cacheFile)
        : Url(std::move(url)), m_cacheFile(std::move(cacheFile)) {}

    const std::string Url;
    NimbusFramework::CallBackList<> OnSuccessEvent;
    NimbusFramework::CallBackList<std::string> OnFailEvent;

    // Sends the request; when it ends, onEnd runs first (the owner forgets the task), then the event.
    void Start(std::function<void()> onEnd);
    bool isDone() const { return m_done; }

private:
    void End(bool ok, const std::string& error);

    std::string m_cacheFile;
    std::function<void()> m_onEnd;
    bool m_done = false;
};

}  // namespace TempoDrive
