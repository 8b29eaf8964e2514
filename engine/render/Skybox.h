#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Engine {

// A camera's own sky, used instead of RenderSettings::skybox by the camera on the same object.
class Skybox : public Component {
public:
    Material* material() const { return m_material.get(); }
    void setMaterial(Material* m) { m_material = m; }

private:
    Ref<Material> m_material;
};

}  // namespace Engine
