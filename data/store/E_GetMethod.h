/*
 * Keeps an enum's members and numbers in one list macro, so the enum and its name table expand
 * from the same source.
 */
#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Where coins came from (UserInfoDB::GetCoin).
#define TEMPODRIVE_E_GET_METHOD_MEMBERS(X) \
    X(AD, 0)                               \
    X(Game, 1)
enum class E_GetMethod { TEMPODRIVE_E_GET_METHOD_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(E_GetMethod, TEMPODRIVE_E_GET_METHOD_MEMBERS)

}  // namespace TempoDrive
