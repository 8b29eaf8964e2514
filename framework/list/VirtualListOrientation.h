#pragma once

namespace NimbusFramework {

// Only Vertical lists are laid out and recycled; Horizontal is accepted and does nothing.
enum class VirtualListOrientation { Vertical = 0, Horizontal = 1 };

}  // namespace NimbusFramework
