#pragma once

namespace TempoDrive {

// Where coins came from (UserInfoDB::GetCoin).
enum class E_GetMethod { AD = 0, Game = 1 };

inline const char* EnumMemberName(E_GetMethod value) {
    switch (value) {
        case E_GetMethod::AD:
            return "AD";
        case E_GetMethod::Game:
            return "Game";
    }
    return nullptr;
}

}  // namespace TempoDrive
