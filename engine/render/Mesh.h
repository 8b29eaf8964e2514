#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"
#include "engine/render/MeshBounds.h"

namespace Engine {

// Geometry shared by MeshFilters. Vertex streams are parallel arrays: normals, uv and colors are either
// empty or as long as positions. Each submesh is a triangle list of indices into the vertex streams and is
// drawn with the material of the same index on the MeshRenderer.
//
// Writers fill the public vectors directly and then call MarkChanged() (or use the setters, which do it), so
// the backend can re-upload when `version` differs from what it last saw.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : Asset(std::move(name)) {}

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<std::vector<uint32_t>> submeshes;

    void SetPositions(std::vector<glm::vec3> v);
    void SetNormals(std::vector<glm::vec3> v);
    void SetUV(std::vector<glm::vec2> v);
    void SetColors(std::vector<glm::vec4> v);
    // Grows the submesh list when index is past its end.
    void SetIndices(std::vector<uint32_t> indices, size_t submesh = 0);

    // Empties every stream and submesh.
    void Clear();

    size_t vertexCount() const { return positions.size(); }
    size_t submeshCount() const { return submeshes.size(); }
    size_t indexCount() const;

    // Recomputes bounds from positions; called by MarkChanged.
    void RecalculateBounds();
    // Smooth per-vertex normals from the triangles of all submeshes.
    void RecalculateNormals();
    // Empty string when the streams and indices are consistent, else what is wrong.
    std::string Validate() const;

    const MeshBounds& bounds() const { return m_bounds; }
    // Bumped on every change; starts at 0 for an empty mesh.
    uint64_t version() const { return m_version; }
    // Call after editing the public vectors directly: recomputes bounds and bumps the version.
    void MarkChanged();

private:
    MeshBounds m_bounds;
    uint64_t m_version = 0;
};

}  // namespace Engine
