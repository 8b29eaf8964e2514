#pragma once

#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/bridge/ISessionCallBackResult.h"

namespace TempoDrive {

// The pending answer of one session: the JSON text is read into T (nlohmann from_json for T), then the
// action runs with it.
template <class T>
class SessionCallBackResult : public ISessionCallBackResult {
public:
    explicit SessionCallBackResult(std::function<void(const T&)> action) : m_action(std::move(action)) {}

    int64_t Session() const override { return m_session; }
    void SetSession(int64_t session) override { m_session = session; }

    bool Parser(const std::string& json) override {
        try {
            Rsp = nlohmann::json::parse(json).get<T>();
            return true;
        } catch (const std::exception& e) {
            Engine::Log::Error("SessionInvoker: 第" + std::to_string(m_session) +
                               "号会话的应答无法解析: " + e.what());
            return false;
        }
    }
    void Execute() override {
        if (m_action)
            m_action(Rsp);
    }

    T Rsp{};

private:
    int64_t m_session = 0;
    std::function<void(const T&)> m_action;
};

}  // namespace TempoDrive
