#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Alpha and input switches for a whole subtree. Groups multiply down the tree: a graphic's drawn alpha is
// the product of every enclosing group's alpha, and input passes only when every enclosing group allows
// it. ignoreParentGroups stops the walk at this group.
class CanvasGroup : public Component {
public:
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on);
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void setIgnoreParentGroups(bool on);

    // This group's alpha times those of the groups above it.
    float effectiveAlpha() const;

    // The combined state of the groups enclosing an object (its own included).
    static float AlphaFor(const GameObject* object);
    static bool RaycastsAllowedFor(const GameObject* object);
    static bool InteractionAllowedFor(const GameObject* object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace Engine
