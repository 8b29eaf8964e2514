#pragma once

namespace TempoDrive {

// Attributes of `coin_consume`. The member names are the texts on the wire.
enum class SS_CoinConsume_Attr {
    num = 0,
    scene = 1,
};

inline const char* EnumMemberName(SS_CoinConsume_Attr value) {
    switch (value) {
        case SS_CoinConsume_Attr::num:
            return "num";
        case SS_CoinConsume_Attr::scene:
            return "scene";
    }
    return nullptr;
}

}  // namespace TempoDrive
