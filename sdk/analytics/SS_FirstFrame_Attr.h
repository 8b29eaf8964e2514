#pragma once

namespace TempoDrive {

// Attributes of `first_frame`. The member names are the texts on the wire.
enum class SS_FirstFrame_Attr {
    frame = 0,
};

inline const char* EnumMemberName(SS_FirstFrame_Attr value) {
    switch (value) {
        case SS_FirstFrame_Attr::frame:
            return "frame";
    }
    return nullptr;
}

}  // namespace TempoDrive
