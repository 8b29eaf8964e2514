#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Anchor of a custom advert: row (upper, middle, bottom) times column (left, centre, right).
#define TEMPODRIVE_PIVOT_TYPE_MEMBERS(X) \
    X(UpperLeft, 0)                      \
    X(UpperCenter, 1)                    \
    X(UpperRight, 2)                     \
    X(MiddleLeft, 3)                     \
    X(MiddleCenter, 4)                   \
    X(MiddleRight, 5)                    \
    X(BottomLeft, 6)                     \
    X(BottomCenter, 7)                   \
    X(BottomRight, 8)
enum class PivotType { TEMPODRIVE_PIVOT_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(PivotType, TEMPODRIVE_PIVOT_TYPE_MEMBERS)

}  // namespace TempoDrive
