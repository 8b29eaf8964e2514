#pragma once

namespace TempoDrive {

// Interstitial outcomes a channel implementation reports to the facade.
enum class CallBackCode { IntersOnClose = 0 };

inline const char* EnumMemberName(CallBackCode value) {
    switch (value) {
        case CallBackCode::IntersOnClose:
            return "IntersOnClose";
    }
    return nullptr;
}

}  // namespace TempoDrive
