#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Release stage; its lower-case name ("r" for Release) ends the version code.
#define TEMPODRIVE_BUILD_TYPE_MEMBERS(X) \
    X(Base, 0)                           \
    X(Alpha, 1)                          \
    X(Beta, 2)                           \
    X(RC, 3)                             \
    X(Release, 4)
enum class BuildType { TEMPODRIVE_BUILD_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(BuildType, TEMPODRIVE_BUILD_TYPE_MEMBERS)

}  // namespace TempoDrive
