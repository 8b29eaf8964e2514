/*
 * Each call becomes a one-way JSON message carrying the button's id, passed to the sender given at
 * construction; an empty sender drops it silently. Destroy is final: after it the other calls send
 * nothing.
 */
#include "sdk/channels/WXGameClubButton.h"

#include <nlohmann/json.hpp>

namespace TempoDrive {

void WXGameClubButton::Show() {
    if (!m_destroyed && m_send)
        m_send("gameClubButton.show", nlohmann::json{{"id", m_id}}.dump());
}

void WXGameClubButton::Hide() {
    if (!m_destroyed && m_send)
        m_send("gameClubButton.hide", nlohmann::json{{"id", m_id}}.dump());
}

void WXGameClubButton::Destroy() {
    if (m_destroyed)
        return;
    // Set before sending, so a second Destroy sends nothing, even one made from inside the sender.
    m_destroyed = true;
    if (m_send)
        m_send("gameClubButton.destroy", nlohmann::json{{"id", m_id}}.dump());
}

void WXGameClubButton::SetShareStyle(const std::string& title, const std::string& imageUrl,
                                     const std::string& imageUrlId) {
    if (!m_destroyed && m_send)
        m_send(
            "gameClubButton.setShareStyle",
            nlohmann::json{{"id", m_id}, {"title", title}, {"imageUrl", imageUrl}, {"imageUrlId", imageUrlId}}
                .dump());
}

}  // namespace TempoDrive
