#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

// A light at its transform; directional lights shine along the transform's forward.
class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };

    ~Light() override;

    Type type = Type::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot, world units
    float spotAngle = 30.0f;  // degrees

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    int m_registryIndex = -1;
};

}  // namespace Engine
