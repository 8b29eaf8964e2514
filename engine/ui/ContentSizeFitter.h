#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sizes its own rect to its content's minimum or preferred size (a text's, or a layout group's from its
// children) per axis. Applied with the layout pass.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply(int axis);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
