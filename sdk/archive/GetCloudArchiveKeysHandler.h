#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"
#include "sdk/bridge/CallBackHandler.h"

namespace TempoDrive {

// The numbered answer of a key listing from a mini-game platform's storage:
// {"IsSuccess": bool, "Keys": [{"key", "version"}...], "Ret": text}. IsSuccess true runs onSuccess with
// the keys, false runs onFail with Ret; an answer that cannot be read fails with the reason. Both
// actions are dropped afterwards.
class GetCloudArchiveKeysHandler : public CallBackHandler {
public:
    using Success = std::function<void(const std::vector<ArchiveKeyInfo>&)>;
    using Fail = std::function<void(const std::string&)>;

    GetCloudArchiveKeysHandler(Success onSuccess, Fail onFail)
        : m_onSuccess(std::move(onSuccess)), m_onFail(std::move(onFail)) {}

protected:
    void OnExecute(const std::string& data) override;

private:
    Success m_onSuccess;
    Fail m_onFail;
};

}  // namespace TempoDrive
