#pragma once

namespace TempoDrive {

// Importance of an analytics event, passed to the native analytics as a number.
enum class EventLevel {
    Level_0 = 0,
    Level_1 = 1,
    Level_2 = 2,
    Level_3 = 3,
    Level_4 = 4,
    Level_5 = 5,
    Level_6 = 6,
    Level_7 = 7,
    Level_8 = 8,
    Level_9 = 9,
    Level_10 = 10
};

inline const char* EnumMemberName(EventLevel value) {
    switch (value) {
        case EventLevel::Level_0:
            return "Level_0";
        case EventLevel::Level_1:
            return "Level_1";
        case EventLevel::Level_2:
            return "Level_2";
        case EventLevel::Level_3:
            return "Level_3";
        case EventLevel::Level_4:
            return "Level_4";
        case EventLevel::Level_5:
            return "Level_5";
        case EventLevel::Level_6:
            return "Level_6";
        case EventLevel::Level_7:
            return "Level_7";
        case EventLevel::Level_8:
            return "Level_8";
        case EventLevel::Level_9:
            return "Level_9";
        case EventLevel::Level_10:
            return "Level_10";
    }
    return nullptr;
}

}  // namespace TempoDrive
