/*
 * Builds a sample's rotation with a left-handed look-at, +Z forward.
 */
#include "engine/spline/SplineSample.h"

namespace Engine {

glm::quat SplineSample::rotation() const {
    return glm::quatLookAtLH(forward, up);
}

}  // namespace Engine
