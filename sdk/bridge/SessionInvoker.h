#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/bridge/ISessionCallBackResult.h"

namespace TempoDrive {

// Answers announced by a session number: the other side first calls ReceiveSession(n), then Invoke(json)
// with the answer of session n. Requests register their pending result with Register, which numbers them.
// Main thread only.
class SessionInvoker {
public:
    // Numbers the result (1, 2, ...) and keeps it until its answer arrives; returns the number.
    static int64_t Register(std::shared_ptr<ISessionCallBackResult> result);

    static void ReceiveSession(int64_t session);
    // Without an announced session the message is ignored; a session without a waiting result is dropped.
    static void Invoke(const std::string& msg);

    static size_t PendingCount() { return _sessionCallBackResults.size(); }
    static void ResetForTests();

private:
    static inline int64_t _session = 0;
    static inline int64_t _cacheSession = -1;
    static inline std::map<int64_t, std::shared_ptr<ISessionCallBackResult>> _sessionCallBackResults;
};

}  // namespace TempoDrive
