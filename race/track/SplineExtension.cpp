/*
 * Converts between world distances and the 0 to 1 percent of a spline, and samples it by distance.
 * The distance functions rebuild a changed spline before measuring it, so that the length matches
 * its current points.
 */
#include "race/track/SplineExtension.h"

#include <algorithm>

#include "engine/spline/SplineComputer.h"

namespace TempoDrive {

Engine::SplineSample SplineExtension::EvaluateByDistance(Engine::SplineComputer* spline, double distance) {
    if (!spline)
        return {};
    spline->RebuildIfNeeded();
    // This is the spline's own DistanceToPercent, not the static function of that name below,
    // which does not clamp.
    return spline->Evaluate(spline->DistanceToPercent(distance));
}

glm::vec3 SplineExtension::EvaluatePositionByDistance(Engine::SplineComputer* spline, double distance) {
    return EvaluateByDistance(spline, distance).position;
}

double SplineExtension::DistanceToPercent(Engine::SplineComputer* spline, double distance) {
    if (!spline)
        return 0.0;
    spline->RebuildIfNeeded();
    const double length = spline->CalculateLength();
    // On a spline of 200 units, 50 gives 0.25 and 300 gives 1.5.
    return length > 0.0 ? distance / length : 0.0;
}

Engine::SplinePoint SplineExtension::GetLastSplinePoint(Engine::SplineComputer* spline) {
    if (!spline || spline->GetPointCount() == 0)
        return {};
    return spline->GetPoint(spline->GetPointCount() - 1, Engine::SplineComputer::Space::World);
}

double SplineExtension::Travel(Engine::SplineComputer* spline, double start, double distance,
                               Engine::SplineDirection direction) {
    const double from = std::clamp(start, 0.0, 1.0);
    if (!spline || distance == 0.0)
        return from;
    spline->RebuildIfNeeded();
    const double length = spline->CalculateLength();
    if (length <= 0.0)
        return from;
    // The direction's integer value serves as the sign. With a factor of 1, 50 units from 0.9 on a
    // 200 unit spline would reach 1.15 and are cut to 1.
    return std::clamp(from + static_cast<int>(direction) * distance / length, 0.0, 1.0);
}

}  // namespace TempoDrive
