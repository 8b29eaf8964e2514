#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The ears of the scene. The game's sound is not positional, so the component only marks where a
// listener lives; the statics act on every source at once.
class AudioListener : public Component {
public:
    // Master gain over every source, 0..1 (1 at start).
    static float volume();
    static void setVolume(float volume);
    // Holds every source (and its delayed start) where it is, except sources that ignore listener pause.
    static bool pause();
    static void setPause(bool pause);
};

}  // namespace Engine
