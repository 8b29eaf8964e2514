#include "screens/hud/ScorePop.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TempoDrive {

namespace {

// The flash and the "+N" in the gold of the pickups' sparkle.
constexpr glm::vec4 kFlash{1.0f, 0.84f, 0.28f, 1.0f};
// The swell's peak scale and when it peaks; how far "+N" rises (pixels) and when it starts to fade.
constexpr float kPeakScale = 1.18f;
constexpr float kPeakSeconds = 0.05f;
constexpr float kRisePixels = 36.0f;
constexpr float kFadeFromSeconds = 0.2f;
// The gap between the score's digits and "+N".
constexpr float kGainGapPixels = 18.0f;

float OutCubic(float x) {
    const float y = 1.0f - std::clamp(x, 0.0f, 1.0f);
    return 1.0f - y * y * y;
}

Engine::RectTransform* RectOf(Engine::Text* label) {
    return label ? dynamic_cast<Engine::RectTransform*>(label->transform()) : nullptr;
}

}  // namespace

ScorePop::ScorePop(Engine::Text* score, Engine::Text* gain) : m_score(score), m_gain(gain) {
    if (score)
        m_scoreColor = score->color();
    if (gain) {
        m_gainColor = gain->color();
        m_gainColor.a = 1.0f;
        if (Engine::RectTransform* rect = RectOf(gain))
            m_gainRest = rect->anchoredPosition();
    }
    Show(kSeconds);
}

ScorePop::~ScorePop() {
    // The labels may be gone by now: the tween's end touches nothing.
    m_score = nullptr;
    m_gain = nullptr;
    if (m_tween)
        m_tween->Kill();
}

bool ScorePop::playing() const {
    return m_tween && m_tween->IsActive();
}

void ScorePop::Play(int gained) {
    if (m_tween)
        m_tween->Kill();
    if (Engine::Text* gain = m_gain.get()) {
        gain->setText("+" + std::to_string(gained));
        // Beside the digits as they read now, whatever their count.
        if (Engine::Text* score = m_score.get())
            m_gainRest.x = 0.5f * score->preferredWidth() + kGainGapPixels;
    }
    Show(0.0f);
    m_tween = Engine::Tweens::To([] { return 0.0f; }, [this](float t) { Show(t); }, kSeconds, kSeconds)
                  ->SetEase(Engine::Ease::Linear)
                  ->OnKill([this] { Show(kSeconds); });
}

void ScorePop::Show(float seconds) {
    if (Engine::Text* score = m_score.get()) {
        float scale = 1.0f;
        if (seconds < kPeakSeconds)
            scale = 1.0f + (kPeakScale - 1.0f) * seconds / kPeakSeconds;
        else if (seconds < kSwellSeconds)
            scale = kPeakScale -
                    (kPeakScale - 1.0f) * OutCubic((seconds - kPeakSeconds) / (kSwellSeconds - kPeakSeconds));
        score->transform()->setLocalScale(glm::vec3(scale, scale, 1.0f));
        const float flash = 1.0f - std::clamp(seconds / kSeconds, 0.0f, 1.0f);
        score->setColor(m_scoreColor + (kFlash - m_scoreColor) * flash * flash);
    }
    if (Engine::Text* gain = m_gain.get()) {
        glm::vec4 color = m_gainColor;
        color.a =
            seconds >= kSeconds
                ? 0.0f
                : 1.0f - std::clamp((seconds - kFadeFromSeconds) / (kSeconds - kFadeFromSeconds), 0.0f, 1.0f);
        gain->setColor(color);
        if (Engine::RectTransform* rect = RectOf(gain))
            rect->setAnchoredPosition(m_gainRest +
                                      glm::vec2(0.0f, kRisePixels * OutCubic(seconds / kSeconds)));
    }
}

}  // namespace TempoDrive
