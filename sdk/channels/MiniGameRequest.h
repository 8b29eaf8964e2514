#pragma once

#include <functional>
#include <string>

#include "sdk/bridge/CallBackHandler.h"
#include "sdk/channels/MiniGameAnswer.h"

namespace TempoDrive {

// One numbered request to a mini-game platform; its answer is parsed and handed to the action once.
class MiniGameRequest : public CallBackHandler {
public:
    using Done = std::function<void(const MiniGameAnswer&)>;
    MiniGameRequest(std::string api, Done done) : m_api(std::move(api)), m_done(std::move(done)) {}

protected:
    void OnExecute(const std::string& data) override {
        if (m_done)
            m_done(MiniGameAnswer::Parse(m_api, data));
    }

private:
    std::string m_api;
    Done m_done;
};

}  // namespace TempoDrive
