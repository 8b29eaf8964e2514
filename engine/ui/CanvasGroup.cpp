#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; stops when fn says so.
template <class Fn>
void WalkGroups(const GameObject* object, Fn fn) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        // Walk the component list directly: this runs per control per frame, without allocating.
        for (auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->isActiveAndEnabled() || g->destroyRequested())
                continue;
            if (!fn(g))
                return;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}
}  // namespace

// The input flags are part of the raycast lists cached per UI version; alpha is read where drawn.
void CanvasGroup::setInteractable(bool on) {
    if (m_interactable != on)
        GameObject::NoteUIChange();
    m_interactable = on;
}

void CanvasGroup::setBlocksRaycasts(bool on) {
    if (m_blocksRaycasts != on)
        GameObject::NoteUIChange();
    m_blocksRaycasts = on;
}

void CanvasGroup::setIgnoreParentGroups(bool on) {
    if (m_ignoreParentGroups != on)
        GameObject::NoteUIChange();
    m_ignoreParentGroups = on;
}

void CanvasGroup::setAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::effectiveAlpha() const {
    if (m_ignoreParentGroups || !transform() || !transform()->parent())
        return m_alpha;
    return m_alpha * AlphaFor(transform()->parent()->gameObject());
}

float CanvasGroup::AlphaFor(const GameObject* object) {
    float a = 1.0f;
    WalkGroups(object, [&](CanvasGroup* g) {
        a *= g->alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::RaycastsAllowedFor(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](CanvasGroup* g) {
        allowed = g->blocksRaycasts();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::InteractionAllowedFor(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](CanvasGroup* g) {
        allowed = g->interactable();
        return allowed;
    });
    return allowed;
}

}  // namespace Engine
