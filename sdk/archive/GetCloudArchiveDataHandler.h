#pragma once

#include <functional>
#include <string>

#include "sdk/archive/CloudArchiveGetDateResult.h"
#include "sdk/bridge/CallBackHandler.h"

namespace TempoDrive {

// The numbered answer of a slot read from a mini-game platform's storage:
// {"IsSuccess": bool, "Key": text, "Version": number, "Content": text, "Ret": text}. IsSuccess true runs
// the success action with the slot, false runs the failure action with Ret; an answer that cannot be
// read fails with the reason. Both actions are dropped afterwards.
//
//   auto handler = CallBackHandler::Make<GetCloudArchiveDataHandler>(onSlot, onFail);
//   platform->Request("getArchiveData", args, handler->GetCallBackID());
class GetCloudArchiveDataHandler : public CallBackHandler {
public:
    using Success = std::function<void(const CloudArchiveGetDateResult&)>;
    using Fail = std::function<void(const std::string&)>;

    GetCloudArchiveDataHandler(Success success, Fail fail)
        : m_success(std::move(success)), m_fail(std::move(fail)) {}

protected:
    void OnExecute(const std::string& data) override;

private:
    Success m_success;
    Fail m_fail;
};

}  // namespace TempoDrive
