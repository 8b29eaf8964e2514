#pragma once

#include <string>

namespace TempoDrive {

// The analytics scene of the new-vehicle gift views.
class GiftScene {
public:
    // "gift" followed by the player's reward count with at least two digits: "gift03", "gift12".
    static std::string Name();
};

}  // namespace TempoDrive
