#pragma once

namespace TempoDrive {

// Event names of the systematic family: user-interface, level, consumption and obtaining of goods. The member
// names are the texts on the wire.
enum class Tally_Event {
    ue = 0,
    level = 1,
    consume = 2,
    obtain = 3,
};

inline const char* EnumMemberName(Tally_Event value) {
    switch (value) {
        case Tally_Event::ue:
            return "ue";
        case Tally_Event::level:
            return "level";
        case Tally_Event::consume:
            return "consume";
        case Tally_Event::obtain:
            return "obtain";
    }
    return nullptr;
}

}  // namespace TempoDrive
