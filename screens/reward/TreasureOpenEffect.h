#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace TempoDrive {

// The burst of an opening chest, drawn from plain images: the lid's flash swells and fades, light rays
// turn and grow, and a ring of sparks widens. Layout entry {"type": "TreasureOpenEffect"} on a node with
// the optional children "Rays", "Flash" and "Ring". Play shows the node and calls completed once, when
// the burst has peaked (kCompleteSeconds); the afterglow then fades and the node hides itself.
class TreasureOpenEffect : public Engine::Component {
public:
    static constexpr float kCompleteSeconds = 0.6f;
    static constexpr float kFadeSeconds = 0.4f;

    void Play(std::function<void()> completed);
    bool isPlaying() const { return m_playing; }

    static void RegisterLayoutComponent();

private:
    bool m_playing = false;
    Engine::TweenPtr m_sequence;
};

}  // namespace TempoDrive
