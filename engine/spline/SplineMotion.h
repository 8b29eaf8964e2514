#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/spline/SplineSample.h"

namespace Engine {

class Transform;

// How a follower or positioner carries its transform: which parts of the sample it applies, and offsets
// in the sample's own frame.
class SplineMotion {
public:
    bool applyPosition = true;
    bool applyRotation = true;
    // x along the sample's right, y along its up, in world units (a lane to the side of the road).
    glm::vec2 offset{0.0f};
    // Euler degrees, applied in the sample's frame after its rotation.
    glm::vec3 rotationOffset{0.0f};

    glm::vec3 Position(const SplineSample& sample) const;
    glm::quat Rotation(const SplineSample& sample) const;
    void Apply(const SplineSample& sample, Transform& target) const;
};

}  // namespace Engine
