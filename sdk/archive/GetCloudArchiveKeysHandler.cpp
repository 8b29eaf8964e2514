/*
 * Turns the text answer to a key listing into one call of the success or the failure action,
 * taking both out of the object first. An action that re-enters the handler therefore finds no
 * action left.
 */
#include "sdk/archive/GetCloudArchiveKeysHandler.h"

#include <utility>

#include "sdk/http/JsonMember.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

void GetCloudArchiveKeysHandler::OnExecute(const std::string& data) {
    Success onSuccess = std::move(m_onSuccess);
    Fail onFail = std::move(m_onFail);
    m_onSuccess = nullptr;
    m_onFail = nullptr;
    bool isSuccess = false;
    std::string ret;
    std::vector<ArchiveKeyInfo> keys;
    try {
        const XJson::Json root = XJson::Parse(data);
        auto flag = root.is_object() ? root.find("IsSuccess") : root.end();
        // The throw goes to the catch below, so a missing flag and malformed JSON share one
        // failure path.
        if (flag == root.end() || !flag->is_boolean())
            throw XJsonError("缺少 IsSuccess");
        isSuccess = flag->get<bool>();
        ret = JsonMember(root, "Ret", std::string());
        // Keys are read only for a positive answer; a negative one needs just Ret.
        if (isSuccess)
            keys = JsonMember(root, "Keys", std::vector<ArchiveKeyInfo>());
    } catch (const std::exception& e) {
        if (onFail)
            onFail(std::string("云存档应答无法读取：") + e.what());
        return;
    }
    if (isSuccess) {
        if (onSuccess)
            onSuccess(keys);
    } else if (onFail) {
        onFail(ret);
    }
}

}  // namespace TempoDrive
