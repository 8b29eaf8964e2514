#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace TempoDrive {

// The race score's pop when a pickup scores: the number swells for a moment and flashes gold, and "+N"
// rises beside it and fades. Runs on scaled time, so a pause holds it. A pop started while one runs
// starts over from the new number.
class ScorePop {
public:
    // Seconds the whole pop takes; the swell is over after kSwellSeconds.
    static constexpr float kSeconds = 0.5f;
    static constexpr float kSwellSeconds = 0.22f;

    // score: the score label (scaled about its centre); gain: the "+N" label beside it (its pivot on its
    // left edge, hidden between pops). Either may be null.
    ScorePop(Engine::Text* score, Engine::Text* gain);
    ~ScorePop();
    ScorePop(const ScorePop&) = delete;
    ScorePop& operator=(const ScorePop&) = delete;

    // Pops the score as it reads now, with `gained` beside it.
    void Play(int gained);
    bool playing() const;

private:
    // The pop at `seconds` into it (kSeconds and on: at rest).
    void Show(float seconds);

    Engine::Ref<Engine::Text> m_score;
    Engine::Ref<Engine::Text> m_gain;
    glm::vec4 m_scoreColor{1.0f};
    glm::vec4 m_gainColor{1.0f};
    glm::vec2 m_gainRest{0.0f};  // the "+N" label's anchored position at the start of the pop
    Engine::TweenPtr m_tween;
};

}  // namespace TempoDrive
