#pragma once

#include "engine/render/MaterialPropertySet.h"

namespace Engine {

// Property values applied to one renderer (or one of its material slots) on top of its shared materials,
// without copying them. Renderer::SetPropertyBlock takes a copy: later edits of the block show only after it
// is applied again, so one block can be filled and applied to many renderers in turn.
class MaterialPropertyBlock : public MaterialPropertySet {};

}  // namespace Engine
