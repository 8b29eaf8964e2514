#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace TempoDrive {

// On-screen performance overlay of the first scene: the smoothed frame time and rate in green at the
// upper left, e.g. "16.67 ms 60 FPS". It starts disabled; enabling the component shows it.
class Analysis : public Engine::Component {
public:
    int fontSize = 36;  // at a screen height of 1280 pixels; scaled by whole multiples of it
    std::string version;

    // Smoothing of the frame time: d += (frame time - d) * kSmoothing each frame.
    static constexpr float kSmoothing = 0.1f;

    // "<d in ms, two decimals> ms <1/d rounded> FPS\n"; the rate reads 0 while d is not positive.
    static std::string Format(float smoothedSeconds);

    float smoothedDeltaTime() const { return m_deltaTime; }
    // The label's text and size as drawn (null before creation).
    Engine::Text* label() const { return m_label.get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void BuildLabel();

    float m_deltaTime = 0.0f;
    Engine::Ref<Engine::GameObject> m_overlay;
    Engine::Ref<Engine::Text> m_label;
};

}  // namespace TempoDrive
