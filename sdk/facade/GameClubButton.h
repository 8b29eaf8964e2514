#pragma once

#include <string>

namespace TempoDrive {

// The game-club button of a mini-game platform. This base is what channels without a club get: every
// operation does nothing, so callers never need to test for its presence.
class GameClubButton {
public:
    virtual ~GameClubButton() = default;
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Destroy() {}
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl,
                               const std::string& imageUrlId) {}
};

}  // namespace TempoDrive
