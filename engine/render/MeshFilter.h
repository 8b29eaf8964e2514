#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace Engine {

// The geometry a MeshRenderer on the same object draws. The mesh is either shared (owned elsewhere: the
// store, a generator; reads null once freed) or owned by this filter.
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return m_mesh.get(); }
    void setSharedMesh(Mesh* mesh);
    // Takes the mesh; it lives as long as this filter or until replaced.
    Mesh* setMesh(std::unique_ptr<Mesh> mesh);
    // The mesh drawn: the owned one if any, else the shared one.
    Mesh* mesh() const { return m_mesh.get(); }

private:
    std::unique_ptr<Mesh> m_owned;
    Ref<Mesh> m_mesh;
};

}  // namespace Engine
