#pragma once

#include "engine/core/EnumTable.h"

namespace NimbusFramework {

// The four layers views are placed on, bottom to top; UISystem::Layer names the same values.
#define TEMPODRIVE_UILAYER_MEMBERS(X) \
    X(Bottom, 0)                      \
    X(Middle, 1)                      \
    X(Top, 2)                         \
    X(Tip, 3)
enum class UILayer { TEMPODRIVE_UILAYER_MEMBERS(ENGINE_ENUM_MEMBER) };

// "Bottom", "Middle", "Top", "Tip": the layer objects' names and the "layer" values of view templates.
ENGINE_ENUM_NAMES(UILayer, TEMPODRIVE_UILAYER_MEMBERS)

}  // namespace NimbusFramework
