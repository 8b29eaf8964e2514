/*
 * Counts down the URLs of one pre-download and reports the outcome once. m_finished is set before
 * an action runs, so an answer arriving from inside that action is already ignored.
 */
#include "sdk/h5audio/H5AudioPreDownloadInstance.h"

#include <utility>

namespace TempoDrive {

void H5AudioPreDownloadInstance::OnDownloaded(const std::string& url) {
    if (m_finished)
        return;
    _downloading.erase(url);
    if (!_downloading.empty())
        return;
    m_finished = true;
    if (auto success = std::move(m_success))
        success();
}

void H5AudioPreDownloadInstance::OnFailed(const std::string& error) {
    if (m_finished)
        return;
    m_finished = true;
    _downloading.clear();
    if (auto fail = std::move(m_fail))
        fail(error);
}

}  // namespace TempoDrive
