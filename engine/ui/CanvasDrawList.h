#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// The graphics of one canvas in draw order (bottom first), with the group state and clipping that apply
// to each. Nested canvases that sort on their own are left out; they have their own list. Building the
// list refreshes every rect of the canvas.
class CanvasDrawList {
public:
    struct Clip {
        RectTransform* rect;
        int parent;  // enclosing clip, -1 for none
    };
    struct Item {
        Graphic* graphic;
        float groupAlpha;     // product of the enclosing canvas groups' alpha
        bool blocksRaycasts;  // every enclosing group lets pointers hit it
        bool interactable;    // every enclosing group allows interaction
        int clip;             // innermost clip, -1 for none
    };

    void Build(Canvas* canvas);
    Canvas* canvas() const { return m_canvas; }
    const std::vector<Item>& items() const { return m_items; }
    const std::vector<Clip>& clips() const { return m_clips; }
    // Whether a canvas-space point lies inside the clip and all clips enclosing it.
    bool ClipContains(int clip, const glm::vec2& worldPoint) const;

private:
    struct GroupState {
        float alpha;
        bool raycasts;
        bool interactable;
    };
    void Visit(GameObject* object, GroupState state, int clip, bool isRoot);

    Canvas* m_canvas = nullptr;
    std::vector<Item> m_items;
    std::vector<Clip> m_clips;
};

}  // namespace Engine
