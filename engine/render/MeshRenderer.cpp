/*
 * Finds the geometry through the MeshFilter on the same object at each call, so a swapped mesh
 * shows up at once, and derives the world box from the mesh's local bounds.
 */
#include "engine/render/MeshRenderer.h"

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

MeshFilter* MeshRenderer::meshFilter() const {
    return gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
}

Mesh* MeshRenderer::mesh() const {
    MeshFilter* f = meshFilter();
    return f ? f->mesh() : nullptr;
}

MeshBounds MeshRenderer::worldBounds() const {
    Mesh* m = mesh();
    if (!m || m->vertexCount() == 0)
        return Renderer::worldBounds();
    const MeshBounds& b = m->bounds();
    const glm::mat4& world = transform()->localToWorldMatrix();
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Bits 0, 1 and 2 of i pick max or min on x, y and z, so i = 5 is (max, min, max). All eight
    // corners are needed because rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                         (i & 4) ? b.max.z : b.min.z);
        glm::vec3 w = glm::vec3(world * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return MeshBounds{lo, hi};
}

}  // namespace Engine
