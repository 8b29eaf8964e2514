#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class RectTransform;

// Runs layout groups and content size fitters. Every frame after LateUpdate it rebuilds each subtree
// that holds an enabled layout component; ForceRebuildLayoutImmediate does a subtree at once (after
// changing a list's children, before reading its sizes). Per axis, horizontal first, the tree is walked
// top-down: a fitter sizes its own rect, then a group places its children.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Rebuilds every registered subtree now (the frame hook calls it).
    static void RebuildAll();

    // Layout components register while enabled.
    static void Register(Component* component);
    static void Unregister(Component* component);

private:
    static void EnsureHooked();
    static void Visit(RectTransform* rect, int axis);
};

}  // namespace Engine
