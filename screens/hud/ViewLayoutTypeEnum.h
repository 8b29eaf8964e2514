/*
 * Feeds one member list to both the enum and its name table, so a layout added there can also be
 * parsed from text. UITypeControllerEX uses values 1 to 4, less one, as array slots.
 */
#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// In-race layout variants chosen by the remote parameter rc_view_layout_type_enum.
#define TEMPODRIVE_VIEW_LAYOUT_TYPE_ENUM_MEMBERS(X) \
    X(old_game_layout_type, 0)                      \
    X(new_game_layout_type1, 1)                     \
    X(new_game_layout_type2, 2)                     \
    X(new_game_layout_type3, 3)                     \
    X(new_game_layout_type4, 4)
enum class ViewLayoutTypeEnum { TEMPODRIVE_VIEW_LAYOUT_TYPE_ENUM_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(ViewLayoutTypeEnum, TEMPODRIVE_VIEW_LAYOUT_TYPE_ENUM_MEMBERS)

}  // namespace TempoDrive
