/*
 * Clips a spline mesh to a stretch given in world units, by dividing both ends by the length of
 * its spline.
 */
#include "race/track/SplineMeshExtension.h"

#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"

namespace TempoDrive {

void SplineMeshExtension::SetClipRangeByDistance(Engine::SplineMesh* splineMesh, double startDistance,
                                                 double endDistance) {
    if (!splineMesh || !splineMesh->spline())
        return;
    Engine::SplineComputer* spline = splineMesh->spline();
    spline->RebuildIfNeeded();
    const double length = spline->CalculateLength();
    if (length <= 0.0)
        return;
    // On 200 units, 50 to 150 becomes 0.25 to 0.75. The ratios are passed on without clamping.
    splineMesh->SetClipRange(startDistance / length, endDistance / length);
}

}  // namespace TempoDrive
