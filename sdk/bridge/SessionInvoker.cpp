/*
 * Matches answers to waiting requests in two steps: ReceiveSession only stores a number, and the
 * next Invoke uses it up to find the result registered under it. The state is static and unlocked,
 * one set for the whole process.
 */
#include "sdk/bridge/SessionInvoker.h"

#include "engine/core/Log.h"
#include "sdk/facade/NimbusSdk.h"

namespace TempoDrive {

int64_t SessionInvoker::Register(std::shared_ptr<ISessionCallBackResult> result) {
    const int64_t session = ++_session;
    result->SetSession(session);
    _sessionCallBackResults[session] = std::move(result);
    return session;
}

void SessionInvoker::ReceiveSession(int64_t session) {
    _cacheSession = session;
}

void SessionInvoker::Invoke(const std::string& msg) {
    NimbusSdk::Log("SessionInvoker:" + msg);
    if (_cacheSession == -1)
        return;
    const int64_t session = _cacheSession;
    _cacheSession = -1;
    auto it = _sessionCallBackResults.find(session);
    if (it == _sessionCallBackResults.end()) {
        Engine::Log::Warning("SessionInvoker: 没有等待第" + std::to_string(session) + "号会话的请求");
        return;
    }
    // Erased before Execute, so the action may register new requests; this pointer keeps the
    // result alive meanwhile. A failed parse also ends the session, without running the action.
    std::shared_ptr<ISessionCallBackResult> result = it->second;
    _sessionCallBackResults.erase(it);
    if (result->Parser(msg))
        result->Execute();
}

void SessionInvoker::ResetForTests() {
    _session = 0;
    _cacheSession = -1;
    _sessionCallBackResults.clear();
}

}  // namespace TempoDrive
