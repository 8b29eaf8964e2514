#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Overrides the sizes a layout group or size fitter reads for this object. Negative means unset: the
// object's own content (text, image, nested group) decides.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    float min(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float preferred(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexible(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }
};

}  // namespace Engine
