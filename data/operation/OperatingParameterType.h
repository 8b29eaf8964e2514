#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Kind of an operation parameter, stored in "Config/OperatingParameter" as its number.
#define TEMPODRIVE_OPERATING_PARAMETER_TYPE_MEMBERS(X) \
    X(String, 0)                                       \
    X(Int, 1)                                          \
    X(Float, 2)                                        \
    X(Bool, 3)
enum class OperatingParameterType { TEMPODRIVE_OPERATING_PARAMETER_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(OperatingParameterType, TEMPODRIVE_OPERATING_PARAMETER_TYPE_MEMBERS)

}  // namespace TempoDrive
