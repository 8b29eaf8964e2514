/*
 * Holds the editing side of a mesh: the setters replace one stream or submesh and end in
 * MarkChanged, which refreshes the bounds and then the version. Setters don't compare stream
 * lengths, so streams can be filled one at a time in any order; Validate checks them against each
 * other once all are in.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace Engine {

void Mesh::SetPositions(std::vector<glm::vec3> v) {
    positions = std::move(v);
    MarkChanged();
}

void Mesh::SetNormals(std::vector<glm::vec3> v) {
    normals = std::move(v);
    MarkChanged();
}

void Mesh::SetUV(std::vector<glm::vec2> v) {
    uv = std::move(v);
    MarkChanged();
}

void Mesh::SetColors(std::vector<glm::vec4> v) {
    colors = std::move(v);
    MarkChanged();
}

void Mesh::SetIndices(std::vector<uint32_t> indices, size_t submesh) {
    // Submeshes skipped over are left empty: setting submesh 2 of a new mesh also creates 0 and 1
    // with no indices.
    if (submeshes.size() <= submesh)
        submeshes.resize(submesh + 1);
    submeshes[submesh] = std::move(indices);
    MarkChanged();
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    submeshes.clear();
    MarkChanged();
}

size_t Mesh::indexCount() const {
    size_t n = 0;
    for (const auto& s : submeshes)
        n += s.size();
    return n;
}

void Mesh::RecalculateBounds() {
    // Without this exit an empty mesh would keep the inverted start values below as its box.
    if (positions.empty()) {
        m_bounds = MeshBounds{};
        return;
    }
    glm::vec3 lo(std::numeric_limits<float>::max());
    // lowest() is the most negative float; min() would be the smallest positive one and break
    // meshes that lie wholly below zero.
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    m_bounds = MeshBounds{lo, hi};
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    const size_t n = positions.size();
    for (const auto& indices : submeshes) {
        // The i + 2 test leaves out an incomplete triangle at the end of the list.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Triangles with an index past the positions are skipped, so they add nothing to any
            // normal.
            if (a >= n || b >= n || c >= n)
                continue;
            // Unnormalised cross product: larger triangles weigh more.
            glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (auto& nrm : normals) {
        float len = glm::length(nrm);
        // A vertex with no triangle, or whose faces cancel out, has length 0 and gets +Y instead
        // of a division by zero.
        nrm = len > 0.0f ? nrm / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

// Reports the first mismatch found, streams before submeshes.
std::string Mesh::Validate() const {
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n)
        return "normals: " + std::to_string(normals.size()) + " for " + std::to_string(n) + " vertices";
    if (!uv.empty() && uv.size() != n)
        return "uv: " + std::to_string(uv.size()) + " for " + std::to_string(n) + " vertices";
    if (!colors.empty() && colors.size() != n)
        return "colors: " + std::to_string(colors.size()) + " for " + std::to_string(n) + " vertices";
    for (size_t s = 0; s < submeshes.size(); ++s) {
        if (submeshes[s].size() % 3 != 0)
            return "submesh " + std::to_string(s) + ": index count not a multiple of 3";
        for (uint32_t i : submeshes[s])
            if (i >= n)
                return "submesh " + std::to_string(s) + ": index " + std::to_string(i) + " out of range";
    }
    return {};
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++m_version;
}

}  // namespace Engine
