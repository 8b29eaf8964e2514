/*
 * Maps each beat kind to a fixed string literal, with "light" for a value outside the enum.
 */
#include "Arrangement.h"

namespace SongSynth {

const char* BeatKindName(BeatKind kind) {
    switch (kind) {
        case BeatKind::Light:
            return "light";
        case BeatKind::Heavy:
            return "heavy";
        case BeatKind::StartHigh:
            return "startHigh";
        case BeatKind::EndHigh:
            return "endHigh";
    }
    return "light";
}

}  // namespace SongSynth
