#pragma once

namespace TempoDrive {

// Attributes of `firebase_suc`. The member names are the texts on the wire.
enum class SS_FireBaseSucc_Attr {
    frame = 0,
};

inline const char* EnumMemberName(SS_FireBaseSucc_Attr value) {
    switch (value) {
        case SS_FireBaseSucc_Attr::frame:
            return "frame";
    }
    return nullptr;
}

}  // namespace TempoDrive
