/*
 * Turns engine meshes into GPU vertex and index buffers on demand, with one entry per object slot.
 * Get compares the stored generation and version with the mesh, then either returns the entry as
 * it stands or validates the mesh and passes it to Upload, which interleaves the streams and joins
 * the submesh indices. Sweep and the destructor hand entries to Release, so they need the GL
 * context current just as Get does.
 */
#include "engine/render/gl/GLMeshCache.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {
constexpr int kFloatsPerVertex = 12;
}

GLMeshCache::~GLMeshCache() {
    for (auto& [slot, e] : m_entries)
        Release(e);
}

void GLMeshCache::Release(Entry& e) {
    if (e.vao)
        glDeleteVertexArrays(1, &e.vao);
    if (e.vbo)
        glDeleteBuffers(1, &e.vbo);
    if (e.ibo)
        glDeleteBuffers(1, &e.ibo);
    e.vao = e.vbo = e.ibo = 0;
}

const GLMeshCache::Entry* GLMeshCache::Get(const Mesh* mesh) {
    if (!mesh || mesh->vertexCount() == 0 || mesh->indexCount() == 0)
        return nullptr;
    // A slot seen for the first time gets a default entry here. Pointers handed out earlier
    // survive growth of the map, since unordered_map does not move its elements, but they end when
    // Sweep erases the entry.
    Entry& e = m_entries[mesh->slot()];
    // A different generation means the slot now belongs to another mesh, so the old buffers go and
    // the upload count and invalid flag start afresh.
    if (e.generation != mesh->generation()) {
        Release(e);
        e = Entry{};
        e.generation = mesh->generation();
    } else if ((e.vao || e.invalid) && e.version == mesh->version()) {
        return e.invalid ? nullptr : &e;
    }
    // Stored before validation, so a broken mesh is not validated again until its version moves.
    e.version = mesh->version();
    std::string problem = mesh->Validate();
    if (!problem.empty()) {
        // Logged only on the change to invalid; further broken versions stay quiet until a valid
        // one clears the flag.
        if (!e.invalid)
            Log::Error("render: mesh '" + mesh->name() + "' is not drawn: " + problem);
        e.invalid = true;
        return nullptr;
    }
    e.invalid = false;
    Upload(*mesh, e);
    return &e;
}

void GLMeshCache::Upload(const Mesh& mesh, Entry& e) {
    const size_t n = mesh.vertexCount();
    std::vector<float> data(n * kFloatsPerVertex);
    const bool hasN = mesh.normals.size() == n, hasUV = mesh.uv.size() == n, hasC = mesh.colors.size() == n;
    for (size_t i = 0; i < n; ++i) {
        float* v = &data[i * kFloatsPerVertex];
        const auto& p = mesh.positions[i];
        v[0] = p.x, v[1] = p.y, v[2] = p.z;
        glm::vec3 nn = hasN ? mesh.normals[i] : glm::vec3(0, 1, 0);
        v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
        glm::vec2 uv = hasUV ? mesh.uv[i] : glm::vec2(0.0f);
        v[6] = uv.x, v[7] = uv.y;
        glm::vec4 c = hasC ? mesh.colors[i] : glm::vec4(1.0f);
        v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indexCount());
    e.submeshes.clear();
    for (const auto& sub : mesh.submeshes) {
        // Submeshes of 6 and 3 indices become {0, 6} and {6, 3}. Empty ones keep their place, so
        // positions still match the mesh's own list.
        e.submeshes.push_back(
            Submesh{static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(sub.size())});
        indices.insert(indices.end(), sub.begin(), sub.end());
    }
    ++e.uploads;
    const GLenum usage = e.uploads > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(kUV);
        glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(8 * sizeof(float)));
    } else {
        // Binding the vertex array brings back its index buffer. GL_ARRAY_BUFFER is not part of
        // that state, so it is bound separately.
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), usage);
    glBindVertexArray(0);
    ++m_uploads;
}

size_t GLMeshCache::Sweep() {
    size_t removed = 0;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!Object::Resolve(it->first, it->second.generation)) {
            Release(it->second);
            it = m_entries.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace Engine
