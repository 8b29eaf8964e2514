/*
 * Turns the text answer to a slot read into one call of the success or the failure action. Both
 * actions leave the object before anything is parsed, so a second answer would find nothing to
 * run.
 */
#include "sdk/archive/GetCloudArchiveDataHandler.h"

#include <utility>

#include "sdk/http/JsonMember.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

void GetCloudArchiveDataHandler::OnExecute(const std::string& data) {
    Success success = std::move(m_success);
    Fail fail = std::move(m_fail);
    // A moved-from std::function has an unspecified value, so the members are emptied explicitly.
    m_success = nullptr;
    m_fail = nullptr;
    bool isSuccess = false;
    std::string ret;
    CloudArchiveGetDateResult slot;
    try {
        const XJson::Json root = XJson::Parse(data);
        auto flag = root.is_object() ? root.find("IsSuccess") : root.end();
        // A flag that is not a JSON boolean counts as missing: {"IsSuccess": 1} ends in the catch
        // below.
        if (flag == root.end() || !flag->is_boolean())
            throw XJsonError("缺少 IsSuccess");
        isSuccess = flag->get<bool>();
        ret = JsonMember(root, "Ret", std::string());
        if (isSuccess)
            slot = {JsonMember(root, "Key", std::string()), JsonMember(root, "Version", int64_t{0}),
                    JsonMember(root, "Content", std::string())};
    } catch (const std::exception& e) {
        if (fail)
            fail(std::string("云存档应答无法读取：") + e.what());
        return;
    }
    // The actions run outside the try, so an exception from the success action is not reported as
    // an unreadable answer.
    if (isSuccess) {
        if (success)
            success(slot);
    } else if (fail) {
        fail(ret);
    }
}

}  // namespace TempoDrive
