#pragma once

#include <functional>
#include <set>
#include <string>

namespace TempoDrive {

// Waits for the downloads of one PreDownloadAudioFiles call: success once every URL arrived, fail with the
// first error. Exactly one of the two runs; answers after that are ignored.
class H5AudioPreDownloadInstance {
public:
    H5AudioPreDownloadInstance(std::function<void()> success, std::function<void(const std::string&)> fail,
                               std::set<std::string> downloading)
        : m_success(std::move(success)), m_fail(std::move(fail)), _downloading(std::move(downloading)) {}

    void OnDownloaded(const std::string& url);
    void OnFailed(const std::string& error);

    const std::set<std::string>& downloading() const { return _downloading; }
    bool finished() const { return m_finished; }

private:
    std::function<void()> m_success;
    std::function<void(const std::string&)> m_fail;
    std::set<std::string> _downloading;
    bool m_finished = false;
};

}  // namespace TempoDrive
