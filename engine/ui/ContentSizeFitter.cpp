/*
 * Resizes the rect it sits on to the size LayoutUtility reports, one axis per Apply call, and
 * stays registered with LayoutRebuilder while enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Apply(int axis) {
    auto* rt = gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    // An unchanged size is not written again, so a settled layout causes no further rect changes.
    if (rt->size()[axis] != size)
        rt->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

}  // namespace Engine
