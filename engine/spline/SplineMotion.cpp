/*
 * Offsets a sampled curve point within its own frame and writes the enabled parts, position and
 * rotation, to a transform.
 */
#include "engine/spline/SplineMotion.h"

#include "engine/core/Transform.h"

namespace Engine {

glm::vec3 SplineMotion::Position(const SplineSample& sample) const {
    return sample.position + sample.right * offset.x + sample.up * offset.y;
}

glm::quat SplineMotion::Rotation(const SplineSample& sample) const {
    const glm::quat base = sample.rotation();
    if (rotationOffset == glm::vec3(0.0f))
        return base;
    // The offset is multiplied on the right, so it turns about the sample's axes; on the left it
    // would turn about world axes.
    return base * glm::quat(glm::radians(rotationOffset));
}

void SplineMotion::Apply(const SplineSample& sample, Transform& target) const {
    if (applyPosition)
        target.setPosition(Position(sample));
    if (applyRotation)
        target.setRotation(Rotation(sample));
}

}  // namespace Engine
