/*
 * Hit-tests a screen point by walking the canvases from last drawn to first, and each canvas's
 * draw list from its end, so hits come out top-most first without sorting. Both queries go through
 * Collect, which either gathers every hit on a canvas or stops at the first. The draw lists sit in
 * a file-wide cache that is purged on lookup, while each graphic's rect and raycast flag are
 * tested live.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// A canvas's draw list depends only on the UI hierarchy and its group flags (GameObject::uiVersion);
// geometry and raycast targets are read live. Pointer moves come many times a frame in a drag, so the
// list is kept until the version moves.
struct CachedList {
    Ref<Canvas> canvas;
    uint64_t version = 0;
    CanvasDrawList list;
};
std::vector<CachedList> g_lists;

// The returned reference points into g_lists. Another call may erase entries or grow the vector,
// so finish with one list before asking for the next.
const CanvasDrawList& ListFor(Canvas* canvas) {
    const uint64_t version = GameObject::uiVersion();
    // Entries of every canvas are purged here, not just the requested one. The survivors are all
    // current, so the search below only has to compare the canvas.
    std::erase_if(g_lists, [&](const CachedList& c) { return !c.canvas.valid() || c.version != version; });
    for (auto& c : g_lists)
        if (c.canvas.get() == canvas)
            return c.list;
    auto& entry = g_lists.emplace_back();
    entry.canvas = canvas;
    entry.version = version;
    entry.list.Build(canvas);
    return entry.list;
}

void Collect(Canvas* canvas, const glm::vec2& screen, bool firstOnly, std::vector<RaycastResult>& out) {
    const CanvasDrawList& list = ListFor(canvas);
    glm::vec3 world = canvas->ScreenToWorldPoint(screen);
    glm::vec2 p(world);
    const auto& items = list.items();
    // The index is tested before it is decremented, so the body sees size - 1 down to 0 and an
    // empty list never wraps the unsigned counter.
    for (size_t i = items.size(); i-- > 0;) {
        const auto& item = items[i];
        Graphic* g = item.graphic;
        if (!item.blocksRaycasts || !g->raycastTarget())
            continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !rt->ContainsWorldPoint(p) || !list.ClipContains(item.clip, p) ||
            !g->IsRaycastLocationValid(p))
            continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.canvas = canvas;
        r.screenPosition = screen;
        r.worldPosition = world;
        r.sortingOrder = canvas->sortingOrder();
        // Position in this canvas's draw list: a larger depth is drawn later, but depths from
        // different canvases are not comparable.
        r.depth = static_cast<int>(i);
        out.push_back(r);
        if (firstOnly)
            return;
    }
}
}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const glm::vec2& screenPosition) {
    std::vector<RaycastResult> out;
    auto canvases = Canvas::DrawOrder();
    for (size_t i = canvases.size(); i-- > 0;)
        Collect(canvases[i], screenPosition, false, out);
    return out;
}

RaycastResult GraphicRaycaster::Raycast(const glm::vec2& screenPosition) {
    std::vector<RaycastResult> out;
    auto canvases = Canvas::DrawOrder();
    for (size_t i = canvases.size(); i-- > 0 && out.empty();)
        Collect(canvases[i], screenPosition, true, out);
    return out.empty() ? RaycastResult{} : out.front();
}

}  // namespace Engine
