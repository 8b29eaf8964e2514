#pragma once

namespace TempoDrive {

// Attributes of the chest view. The member names are the texts on the wire.
enum class SS_KeyReward {
    view_show = 0,
    close_click = 1,
    open01_click = 2,
    open02_click = 3,
    open03_click = 4,
    video_more_click = 5,
};

inline const char* EnumMemberName(SS_KeyReward value) {
    switch (value) {
        case SS_KeyReward::view_show:
            return "view_show";
        case SS_KeyReward::close_click:
            return "close_click";
        case SS_KeyReward::open01_click:
            return "open01_click";
        case SS_KeyReward::open02_click:
            return "open02_click";
        case SS_KeyReward::open03_click:
            return "open03_click";
        case SS_KeyReward::video_more_click:
            return "video_more_click";
    }
    return nullptr;
}

}  // namespace TempoDrive
