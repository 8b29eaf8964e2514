/*
 * Each factory hands Between an end value and a getter and setter for one property, and Between
 * builds the tween. The start value is read when the tween starts rather than when it is made, so
 * a tween played after another continues from where that one left the property. A null target
 * gives a null tween, which callers must check before chaining.
 */
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// A tween from the value read at its start to `to`, written through set while the target lives.
template <class T, class V, class Get, class Set>
TweenPtr Between(T* target, V to, float duration, Get get, Set set) {
    if (!target)
        return nullptr;
    Ref<T> ref(target);
    // Shared by both callbacks: the start callback fills it and the update callback reads it,
    // which separate copies in each could not do.
    auto from = std::make_shared<V>(to);
    auto tween = Tween::Create(
        duration,
        [ref, from, to, set](float t) {
            // t may pass 1 under an overshooting ease: from 0.5 to 1, t = 1.1 gives 1.05, which is
            // why some setters clamp.
            if (T* obj = ref.get())
                set(obj, *from + (to - *from) * t);
        },
        [ref, from, get] {
            if (T* obj = ref.get())
                *from = get(obj);
        });
    tween->SetTarget(Ref<Object>(target));
    return tween;
}
}  // namespace

TweenPtr UITweens::Fade(Graphic* graphic, float alpha, float duration) {
    return Between(
        graphic, alpha, duration, [](Graphic* g) { return g->alpha(); },
        [](Graphic* g, float a) { g->setAlpha(std::clamp(a, 0.0f, 1.0f)); });
}

TweenPtr UITweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return Between(
        group, alpha, duration, [](CanvasGroup* g) { return g->alpha(); },
        [](CanvasGroup* g, float a) { g->setAlpha(a); });
}

TweenPtr UITweens::Color(Graphic* graphic, const glm::vec4& color, float duration) {
    return Between(
        graphic, color, duration, [](Graphic* g) { return g->color(); },
        [](Graphic* g, glm::vec4 c) { g->setColor(glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f))); });
}

TweenPtr UITweens::FillAmount(Image* image, float amount, float duration) {
    return Between(
        image, amount, duration, [](Image* i) { return i->fillAmount(); },
        [](Image* i, float v) { i->setFillAmount(v); });
}

TweenPtr UITweens::AnchorPos(RectTransform* rect, const glm::vec2& position, float duration) {
    return Between(
        rect, position, duration, [](RectTransform* r) { return r->anchoredPosition(); },
        [](RectTransform* r, glm::vec2 p) { r->setAnchoredPosition(p); });
}

TweenPtr UITweens::AnchorPosX(RectTransform* rect, float x, float duration) {
    return Between(
        rect, x, duration, [](RectTransform* r) { return r->anchoredPosition().x; },
        [](RectTransform* r, float v) {
            // y is read again at each step, so an AnchorPosY tween can run on the same rect at the
            // same time.
            r->setAnchoredPosition({v, r->anchoredPosition().y});
        });
}

TweenPtr UITweens::AnchorPosY(RectTransform* rect, float y, float duration) {
    return Between(
        rect, y, duration, [](RectTransform* r) { return r->anchoredPosition().y; },
        [](RectTransform* r, float v) {
            r->setAnchoredPosition({r->anchoredPosition().x, v});
        });
}

// Each axis, z included, runs from its own start: (2, 1, 1) going to 1 is (1.5, 1, 1) at t = 0.5.
TweenPtr UITweens::Scale(Transform* transform, float scale, float duration) {
    return Between(
        transform, glm::vec3(scale), duration, [](Transform* t) { return t->localScale(); },
        [](Transform* t, glm::vec3 s) { t->setLocalScale(s); });
}

}  // namespace Engine
