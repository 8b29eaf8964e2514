#pragma once

#include <functional>
#include <string>

#include "sdk/facade/GameClubButton.h"

namespace TempoDrive {

// The game-club button of the WeChat platform, addressed by the number the platform gave it.
class WXGameClubButton : public GameClubButton {
public:
    using Sender = std::function<void(const std::string& api, const std::string& argsJson)>;
    WXGameClubButton(std::string id, Sender send) : m_id(std::move(id)), m_send(std::move(send)) {}

    void Show() override;
    void Hide() override;
    void Destroy() override;
    void SetShareStyle(const std::string& title, const std::string& imageUrl,
                       const std::string& imageUrlId) override;
    const std::string& id() const { return m_id; }

private:
    std::string m_id;
    Sender m_send;
    bool m_destroyed = false;
};

}  // namespace TempoDrive
