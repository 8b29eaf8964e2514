#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class Mesh;

// Vertex arrays of the engine's meshes: one interleaved buffer (position, normal, uv, colour; missing
// streams get an up normal, zero uv and white) and one index buffer holding every submesh. A mesh is
// uploaded on first use and again when its version changes; one that changes more than once is kept in a
// buffer meant for frequent updates. Meshes that fail Validate are not drawn (reported once each).
class GLMeshCache {
public:
    struct Submesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    struct Entry {
        uint32_t generation = 0;
        uint64_t version = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<Submesh> submeshes;
        int uploads = 0;
        bool invalid = false;
    };

    // Attribute locations of the vertex layout.
    static constexpr unsigned kPosition = 0, kNormal = 1, kUV = 2, kColor = 3;

    GLMeshCache() = default;
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    // The uploaded mesh, or null for an empty or invalid one.
    const Entry* Get(const Mesh* mesh);
    size_t Sweep();
    size_t size() const { return m_entries.size(); }
    uint64_t uploads() const { return m_uploads; }

private:
    void Upload(const Mesh& mesh, Entry& e);
    static void Release(Entry& e);

    std::unordered_map<uint32_t, Entry> m_entries;  // by object slot
    uint64_t m_uploads = 0;
};

}  // namespace Engine
