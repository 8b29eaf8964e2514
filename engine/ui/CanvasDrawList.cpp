/*
 * Flattens a canvas's hierarchy into a draw list by a depth-first walk that hands group state and
 * the innermost clip down to the children. Build clears the old lists, refreshes the rects and
 * takes the starting state from the groups above the canvas; Visit then appends graphics and
 * clips. ClipContains follows the parent indices stored on the way. The entries are raw pointers,
 * valid just as long as the objects they name.
 */
#include "engine/ui/CanvasDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void CanvasDrawList::Build(Canvas* canvas) {
    m_canvas = canvas;
    m_items.clear();
    m_clips.clear();
    if (!canvas || !canvas->isActiveAndEnabled())
        return;
    GameObject* root = canvas->gameObject();
    if (auto* rt = dynamic_cast<RectTransform*>(root->transform()))
        rt->Refresh();
    GroupState state{1.0f, true, true};
    // Starts from the parent because Visit applies the canvas object's own groups; starting at the
    // root would count their alpha twice.
    if (Transform* parent = root->transform()->parent()) {
        state.alpha = CanvasGroup::AlphaFor(parent->gameObject());
        state.raycasts = CanvasGroup::RaycastsAllowedFor(parent->gameObject());
        state.interactable = CanvasGroup::InteractionAllowedFor(parent->gameObject());
    }
    Visit(root, state, -1, true);
}

void CanvasDrawList::Visit(GameObject* object, GroupState state, int clip, bool isRoot) {
    if (!object->activeInHierarchy() || object->destroyRequested())
        return;
    // Group state is settled in a pass of its own, so a graphic gets the same state whether it
    // comes before or after the group in the component list.
    for (auto& c : object->components()) {
        if (c->destroyRequested() || !c->isActiveAndEnabled())
            continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !isRoot && canvas->overrideSorting())
            return;  // drawn in its own list
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            if (g->ignoreParentGroups())
                state = GroupState{1.0f, true, true};
            // With 0.5 from above and a group alpha of 0.5, the result is 0.25; if the group
            // ignores its parents, it is 0.5.
            state.alpha *= g->alpha();
            state.raycasts = state.raycasts && g->blocksRaycasts();
            state.interactable = state.interactable && g->interactable();
        }
    }

    bool clips = false;
    for (auto& c : object->components()) {
        if (c->destroyRequested())
            continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            // The graphic gets the clip from above, since a mask on the same object applies to its
            // children.
            if (g->isActiveAndEnabled())
                m_items.push_back(Item{g, state.alpha, state.raycasts, state.interactable, clip});
        } else if (dynamic_cast<Mask*>(c.get()) || dynamic_cast<RectMask2D*>(c.get())) {
            clips = clips || c->isActiveAndEnabled();
        }
    }

    int childClip = clip;
    if (clips)
        if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) {
            // The first clip has index 0 and parent -1; a clip nested in it gets parent 0.
            m_clips.push_back(Clip{rt, clip});
            childClip = static_cast<int>(m_clips.size()) - 1;
        }
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        Visit(t->GetChild(i)->gameObject(), state, childClip, false);
}

bool CanvasDrawList::ClipContains(int clip, const glm::vec2& worldPoint) const {
    // A clip of -1 skips the loop, so an unclipped item contains every point.
    for (int c = clip; c >= 0; c = m_clips[c].parent)
        if (!m_clips[c].rect->ContainsWorldPoint(worldPoint))
            return false;
    return true;
}

}  // namespace Engine
