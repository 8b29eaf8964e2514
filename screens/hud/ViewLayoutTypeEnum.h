#pragma once

#include <string>

namespace TempoDrive {

// In-race layout variants chosen by the remote parameter rc_view_layout_type_enum.
enum class ViewLayoutTypeEnum {
    old_game_layout_type = 0,
    new_game_layout_type1 = 1,
    new_game_layout_type2 = 2,
    new_game_layout_type3 = 3,
    new_game_layout_type4 = 4,
};

inline const char* EnumMemberName(ViewLayoutTypeEnum value) {
    switch (value) {
        case ViewLayoutTypeEnum::old_game_layout_type:
            return "old_game_layout_type";
        case ViewLayoutTypeEnum::new_game_layout_type1:
            return "new_game_layout_type1";
        case ViewLayoutTypeEnum::new_game_layout_type2:
            return "new_game_layout_type2";
        case ViewLayoutTypeEnum::new_game_layout_type3:
            return "new_game_layout_type3";
        case ViewLayoutTypeEnum::new_game_layout_type4:
            return "new_game_layout_type4";
    }
    return nullptr;
}

// The member of that name; false (value untouched) for any other text.
inline bool TryParseViewLayoutType(const std::string& name, ViewLayoutTypeEnum& value) {
    for (int i = 0; i <= 4; ++i) {
        auto candidate = static_cast<ViewLayoutTypeEnum>(i);
        if (name == EnumMemberName(candidate)) {
            value = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace TempoDrive
