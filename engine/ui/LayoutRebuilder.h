#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class RectTransform;

// Runs layout groups and content size fitters. After LateUpdate of a frame in which anything a layout
// reads changed, it rebuilds each subtree that holds an enabled layout component; ForceRebuildLayoutImmediate
// does a subtree at once (after changing a list's children, before reading its sizes). Per axis,
// horizontal first, the tree is walked top-down: a fitter sizes its own rect, then a group places its
// children.
//
// What a layout reads, and what tells the rebuilder it changed: the UI hierarchy (GameObject::uiVersion:
// objects created, reparented, reordered, destroyed, activated, components enabled) and MarkDirty, which
// the setters call when a value changes: rect anchors, pivot, size and position (a group re-places a child
// that was moved), the canvas size, a text's content and style, an image's sprite and type, the text
// measurer. Layout components' own fields (padding, spacing, fit modes, LayoutElement sizes) are read
// from the layout file when the component is added; code that changes them later calls MarkDirty.
// A rebuild that itself changed a rect runs once more in the next frame, as the per-frame rebuild did.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Rebuilds every registered subtree now (the frame hook calls it).
    static void RebuildAll();
    // Something a layout reads changed: rebuild at the end of this frame.
    static void MarkDirty();

    // Layout components register while enabled.
    static void Register(Component* component);
    static void Unregister(Component* component);

private:
    static void EnsureHooked();
    static void Visit(RectTransform* rect, int axis);
};

}  // namespace Engine
