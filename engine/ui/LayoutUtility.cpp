/*
 * Answers how large a rect wants to be along one axis by asking its components in a fixed order,
 * where the first one with an answer wins. A negative value from a LayoutElement counts as not set
 * and passes the question on to the layout group and then, for the preferred size, to text or
 * image. Components that are not active and enabled are treated as absent.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {
LayoutElement* ElementOf(const RectTransform* rect) {
    auto* e = rect->gameObject()->GetComponent<LayoutElement>();
    return e && e->isActiveAndEnabled() ? e : nullptr;
}
LayoutGroup* GroupOf(const RectTransform* rect) {
    auto* g = rect->gameObject()->GetComponent<LayoutGroup>();
    return g && g->isActiveAndEnabled() ? g : nullptr;
}

float ContentMin(const RectTransform* rect, int axis) {
    if (LayoutGroup* g = GroupOf(rect))
        return g->MinSize(axis);
    return 0.0f;
}

// The first match wins and sizes are not combined: a group hides a Text on the same object, and a
// Text hides an Image.
float ContentPreferred(const RectTransform* rect, int axis) {
    if (LayoutGroup* g = GroupOf(rect))
        return g->PreferredSize(axis);
    GameObject* go = rect->gameObject();
    if (auto* t = go->GetComponent<Text>(); t && t->isActiveAndEnabled())
        return axis == 0 ? t->preferredWidth() : t->preferredHeight();
    if (auto* i = go->GetComponent<Image>(); i && i->isActiveAndEnabled())
        return axis == 0 ? i->preferredWidth() : i->preferredHeight();
    return 0.0f;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    if (!rect)
        return 0.0f;
    if (LayoutElement* e = ElementOf(rect); e && e->min(axis) >= 0.0f)
        return e->min(axis);
    return ContentMin(rect, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (!rect)
        return 0.0f;
    float pref;
    if (LayoutElement* e = ElementOf(rect); e && e->preferred(axis) >= 0.0f)
        pref = e->preferred(axis);
    else
        pref = ContentPreferred(rect, axis);
    // The preferred size is held at or above the minimum: an element with preferred 50 and min 80
    // yields 80.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    if (!rect)
        return 0.0f;
    if (LayoutElement* e = ElementOf(rect); e && e->flexible(axis) >= 0.0f)
        return e->flexible(axis);
    return 0.0f;
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // A null rect counts as ignored; testing it first keeps gameObject() from being called through
    // a null pointer.
    if (!rect || !rect->gameObject()->activeInHierarchy())
        return true;
    LayoutElement* e = ElementOf(rect);
    return e && e->ignoreLayout;
}

}  // namespace Engine
