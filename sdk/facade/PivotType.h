#pragma once

namespace TempoDrive {

// Anchor of a custom advert: row (upper, middle, bottom) times column (left, centre, right).
enum class PivotType {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

inline const char* EnumMemberName(PivotType value) {
    switch (value) {
        case PivotType::UpperLeft:
            return "UpperLeft";
        case PivotType::UpperCenter:
            return "UpperCenter";
        case PivotType::UpperRight:
            return "UpperRight";
        case PivotType::MiddleLeft:
            return "MiddleLeft";
        case PivotType::MiddleCenter:
            return "MiddleCenter";
        case PivotType::MiddleRight:
            return "MiddleRight";
        case PivotType::BottomLeft:
            return "BottomLeft";
        case PivotType::BottomCenter:
            return "BottomCenter";
        case PivotType::BottomRight:
            return "BottomRight";
    }
    return nullptr;
}

}  // namespace TempoDrive
