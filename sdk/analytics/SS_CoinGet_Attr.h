#pragma once

namespace TempoDrive {

// Attributes of coins gained. The member names are the texts on the wire.
enum class SS_CoinGet_Attr {
    num = 0,
};

inline const char* EnumMemberName(SS_CoinGet_Attr value) {
    switch (value) {
        case SS_CoinGet_Attr::num:
            return "num";
    }
    return nullptr;
}

}  // namespace TempoDrive
