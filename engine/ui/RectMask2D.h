#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips the object's children to its rect, without a graphic of its own (scroll view viewports).
class RectMask2D : public Component {};

}  // namespace Engine
