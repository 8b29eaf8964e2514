#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Tweens of UI values. Each takes its start value when it first plays, is bound to its target (killed
// with it) and returns the tween for easing, delay, unscaled time and callbacks. Alphas stay in 0..1
// when an overshooting ease passes the end.
class UITweens {
public:
    static TweenPtr Fade(Graphic* graphic, float alpha, float duration);
    static TweenPtr Fade(CanvasGroup* group, float alpha, float duration);
    static TweenPtr Color(Graphic* graphic, const glm::vec4& color, float duration);
    static TweenPtr FillAmount(Image* image, float amount, float duration);
    static TweenPtr AnchorPos(RectTransform* rect, const glm::vec2& position, float duration);
    static TweenPtr AnchorPosX(RectTransform* rect, float x, float duration);
    static TweenPtr AnchorPosY(RectTransform* rect, float y, float duration);
    // Uniform local scale.
    static TweenPtr Scale(Transform* transform, float scale, float duration);
};

}  // namespace Engine
