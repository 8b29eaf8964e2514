/*
 * Keeps m_mesh pointing at the mesh in use, and m_owned set only while that mesh is this filter's
 * own.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

void MeshFilter::setSharedMesh(Mesh* mesh) {
    m_mesh = mesh;
    if (m_owned && m_owned.get() != mesh)
        m_owned.reset();
}

Mesh* MeshFilter::setMesh(std::unique_ptr<Mesh> mesh) {
    m_owned = std::move(mesh);
    m_mesh = m_owned.get();
    return m_owned.get();
}

}  // namespace Engine
