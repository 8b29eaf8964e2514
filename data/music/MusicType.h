#pragma once

namespace TempoDrive {

// How a song is unlocked according to its catalogue row. The catalogue makes every song Free to play;
// the song list still shows the buy buttons of the row's type.
enum class MusicType {
    Free = 0,
    Coin = 1,
    Video = 2,
};

inline const char* EnumMemberName(MusicType type) {
    switch (type) {
        case MusicType::Free:
            return "Free";
        case MusicType::Coin:
            return "Coin";
        case MusicType::Video:
            return "Video";
    }
    return nullptr;
}

}  // namespace TempoDrive
