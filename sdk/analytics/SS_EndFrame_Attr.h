#pragma once

namespace TempoDrive {

// Attributes of `end_frame`. The member names are the texts on the wire.
enum class SS_EndFrame_Attr {
    frame = 0,
    loading_time_v2 = 1,
    local_load_done_v2 = 2,
};

inline const char* EnumMemberName(SS_EndFrame_Attr value) {
    switch (value) {
        case SS_EndFrame_Attr::frame:
            return "frame";
        case SS_EndFrame_Attr::loading_time_v2:
            return "loading_time_v2";
        case SS_EndFrame_Attr::local_load_done_v2:
            return "local_load_done_v2";
    }
    return nullptr;
}

}  // namespace TempoDrive
