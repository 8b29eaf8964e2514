#pragma once

namespace TempoDrive {

// When a `song_level` event is sent. The member names are the texts on the wire.
enum class LevelPhase {
    start_phase = 0,
    result_phase = 1,
    revive_phase = 2,
};

inline const char* EnumMemberName(LevelPhase value) {
    switch (value) {
        case LevelPhase::start_phase:
            return "start_phase";
        case LevelPhase::result_phase:
            return "result_phase";
        case LevelPhase::revive_phase:
            return "revive_phase";
    }
    return nullptr;
}

}  // namespace TempoDrive
