#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Where a banner advert sits.
#define TEMPODRIVE_BANNER_TYPE_MEMBERS(X) \
    X(Bottom, 0)                          \
    X(Top, 1)
enum class BannerType { TEMPODRIVE_BANNER_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(BannerType, TEMPODRIVE_BANNER_TYPE_MEMBERS)

}  // namespace TempoDrive
