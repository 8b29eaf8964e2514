#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// When a `song_level` event is sent. The member names are the texts on the wire.
#define TEMPODRIVE_LEVEL_PHASE_MEMBERS(X) \
    X(start_phase, 0)                     \
    X(result_phase, 1)                    \
    X(revive_phase, 2)
enum class LevelPhase { TEMPODRIVE_LEVEL_PHASE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(LevelPhase, TEMPODRIVE_LEVEL_PHASE_MEMBERS)

}  // namespace TempoDrive
