#pragma once

#include <optional>
#include <string_view>

namespace TempoDrive {

// Mode of the race to be played or being played; held by GameApp::gameMode.
enum class GameMode {
    default_song = 0,
    infinite = 1,
    pvp = 2,
};

inline const char* EnumMemberName(GameMode mode) {
    switch (mode) {
        case GameMode::default_song:
            return "default_song";
        case GameMode::infinite:
            return "infinite";
        case GameMode::pvp:
            return "pvp";
    }
    return "default_song";
}

// The mode of a member name ("pvp"), or none.
inline std::optional<GameMode> GameModeFromName(std::string_view name) {
    for (GameMode mode : {GameMode::default_song, GameMode::infinite, GameMode::pvp})
        if (name == EnumMemberName(mode))
            return mode;
    return std::nullopt;
}

}  // namespace TempoDrive
