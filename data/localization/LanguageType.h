#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Interface languages; the setting stores the member name ("EN").
#define TEMPODRIVE_LANGUAGE_TYPE_MEMBERS(X) \
    X(ZH, 0)                                \
    X(TC, 1)                                \
    X(EN, 2)
enum class LanguageType { TEMPODRIVE_LANGUAGE_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(LanguageType, TEMPODRIVE_LANGUAGE_TYPE_MEMBERS)

}  // namespace TempoDrive
