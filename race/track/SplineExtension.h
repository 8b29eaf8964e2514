#pragma once

#include <glm/glm.hpp>

#include "engine/spline/SplineDirection.h"
#include "engine/spline/SplinePoint.h"
#include "engine/spline/SplineSample.h"

namespace Engine {
class SplineComputer;
}

namespace TempoDrive {

// Distance-based queries over a whole spline (clip range 0..1). Distances are world units from the
// spline's start; every function brings the spline up to date first. A null spline yields defaults.
class SplineExtension {
public:
    // The sample at distance from the start, travelling forward; clamped to the spline.
    static Engine::SplineSample EvaluateByDistance(Engine::SplineComputer* spline, double distance);
    static glm::vec3 EvaluatePositionByDistance(Engine::SplineComputer* spline, double distance);
    // distance / length (not clamped); 0 for an empty spline.
    static double DistanceToPercent(Engine::SplineComputer* spline, double distance);
    // The last control point in world space; a default point when the spline has none.
    static Engine::SplinePoint GetLastSplinePoint(Engine::SplineComputer* spline);
    // The percent reached from start after distance world units, clamped to 0..1: travelling forward from 1
    // or backward from 0 stays at the start, and distance 0 returns the start clamped.
    static double Travel(Engine::SplineComputer* spline, double start, double distance,
                         Engine::SplineDirection direction = Engine::SplineDirection::Forward);
};

}  // namespace TempoDrive
