#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

// Ready-made tweens. Every tween here is already playing when returned; chain setters on it
// (->SetEase(Ease::OutBack)->SetUnscaledTime()). The transform helpers target their transform, so they
// die with its object; a null transform gives a tween that dies on its first update.
class Tweens {
public:
    // Generic value tweens: from getter() (read when the tween starts) to end. Colours are vec4.
    static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration);
    static TweenPtr To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                       const glm::vec2& end, float duration);
    static TweenPtr To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       const glm::vec3& end, float duration);
    static TweenPtr To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                       const glm::vec4& end, float duration);

    // World and local position.
    static TweenPtr Move(Transform* t, const glm::vec3& end, float duration);
    static TweenPtr MoveLocal(Transform* t, const glm::vec3& end, float duration);
    // Local scale; the float form is uniform.
    static TweenPtr Scale(Transform* t, const glm::vec3& end, float duration);
    static TweenPtr Scale(Transform* t, float end, float duration);
    // World / local rotation to Euler angles in degrees. By default the shortest way round (a target of
    // -1290 degrees ends at 150); with shortestPath false the angles themselves are interpolated, so
    // turns beyond 360 degrees play out.
    static TweenPtr Rotate(Transform* t, const glm::vec3& endEuler, float duration, bool shortestPath = true);
    static TweenPtr LocalRotate(Transform* t, const glm::vec3& endEuler, float duration,
                                bool shortestPath = true);

    // Shakes around the start value and ends exactly on it. vibrato: shakes per second; randomness:
    // degrees (0 to 180) a shake may turn away from the reverse of the previous one; snapping rounds the
    // offsets to whole units; fadeOut shrinks the shakes toward the end. Directions come from
    // Engine::Random. Local position, local scale and local rotation (strength in degrees).
    static TweenPtr ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                                  float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static TweenPtr ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                                  float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static TweenPtr ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr ShakeRotation(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);

    // A blow toward punch that springs back to the start value with shrinking swings. vibrato: swings
    // per second; elasticity 0..1: how far a swing goes past the start on the way back.
    static TweenPtr PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenPtr PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static TweenPtr PunchRotation(Transform* t, const glm::vec3& punchDegrees, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);

    // Moves the world position at even speed along a Catmull-Rom curve from where the transform is
    // through points; with orientToPath the transform looks along the curve.
    static TweenPtr Path(Transform* t, std::vector<glm::vec3> points, float duration,
                         bool orientToPath = false);

    // Counts from from to to, calling onValue with each new whole number (and first with from).
    static TweenPtr Counter(int from, int to, float duration, std::function<void(int)> onValue);
    // Calls callback after delay seconds.
    static TweenPtr DelayedCall(float delay, std::function<void()> callback);
};

}  // namespace Engine
