#pragma once

namespace NimbusFramework {

// The four layers views are placed on, bottom to top; UISystem::Layer names the same values.
enum class UILayer { Bottom = 0, Middle = 1, Top = 2, Tip = 3 };

// "Bottom", "Middle", "Top", "Tip": the layer objects' names and the "layer" values of view templates.
inline const char* EnumMemberName(UILayer layer) {
    switch (layer) {
        case UILayer::Bottom:
            return "Bottom";
        case UILayer::Middle:
            return "Middle";
        case UILayer::Top:
            return "Top";
        case UILayer::Tip:
            return "Tip";
    }
    return nullptr;
}

}  // namespace NimbusFramework
