#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "sdk/bridge/ICallBackHandler.h"
#include "sdk/bridge/IGetCallBackID.h"

namespace TempoDrive {

// A request whose answer comes back carrying a number. Make<T>(...) creates the handler, numbers it
// (process-wide counter, first id 1) and registers it; the id goes to the other side with the request,
// which answers through Run(id, data). A handler answers at most once: Execute unregisters it before
// OnExecute runs. Answers for ids that are not registered are dropped. Main thread only.
class CallBackHandler : public ICallBackHandler,
                        public IGetCallBackID,
                        public std::enable_shared_from_this<CallBackHandler> {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        auto handler = std::make_shared<T>(std::forward<Args>(args)...);
        _handlers[handler->GetCallBackID()] = handler;
        return handler;
    }

    // False when no handler waits under callbackId (the answer is dropped).
    static bool Run(int64_t callbackId, const std::string& data);
    static size_t PendingCount() { return _handlers.size(); }
    // Drops every waiting handler without answering it (tests, shutdown).
    static void ClearAll() { _handlers.clear(); }

    void Execute(const std::string& data) override;
    int64_t GetCallBackID() const override { return m_id; }

protected:
    CallBackHandler() : m_id(++_callBackId) {}
    virtual void OnExecute(const std::string& data) = 0;

private:
    int64_t m_id;

    static inline int64_t _callBackId = 0;
    static inline std::map<int64_t, std::shared_ptr<CallBackHandler>> _handlers;
};

}  // namespace TempoDrive
