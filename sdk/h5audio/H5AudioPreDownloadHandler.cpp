/*
 * Turns the page script's JSON answer into exactly one of two actions, each optional. Both are
 * moved out of the members before either runs, so a second answer would find nothing to call.
 */
#include "sdk/h5audio/H5AudioPreDownloadHandler.h"

#include <utility>

#include "sdk/h5audio/H5AudioStrings.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

void H5AudioPreDownloadHandler::OnExecute(const std::string& data) {
    auto success = std::move(m_success);
    auto fail = std::move(m_fail);
    m_success = nullptr;
    m_fail = nullptr;
    // With exceptions off, unreadable text gives a discarded value, which is no object and so ends
    // in the failure action.
    const XJson::Json root = XJson::Json::parse(data, nullptr, false);
    bool ok = false;
    if (root.is_object())
        if (auto it = root.find(H5AudioStrings::success); it != root.end() && it->is_boolean())
            ok = it->get<bool>();
    if (ok) {
        if (success)
            success();
    } else if (fail) {
        fail(kScriptError);
    }
}

}  // namespace TempoDrive
