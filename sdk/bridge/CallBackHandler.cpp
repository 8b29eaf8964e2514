#include "sdk/bridge/CallBackHandler.h"

namespace TempoDrive {

bool CallBackHandler::Run(int64_t callbackId, const std::string& data) {
    auto it = _handlers.find(callbackId);
    if (it == _handlers.end())
        return false;
    std::shared_ptr<CallBackHandler> handler = it->second;
    handler->Execute(data);
    return true;
}

void CallBackHandler::Execute(const std::string& data) {
    // The registry may hold the last reference; keep the handler alive while it answers.
    std::shared_ptr<CallBackHandler> self = shared_from_this();
    _handlers.erase(m_id);
    OnExecute(data);
}

}  // namespace TempoDrive
