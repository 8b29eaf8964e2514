#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on the same object, submesh i with material slot i.
class MeshRenderer : public Renderer {
public:
    // The filter's mesh, or null.
    Mesh* mesh() const;
    MeshFilter* meshFilter() const;
    MeshBounds worldBounds() const override;
};

}  // namespace Engine
