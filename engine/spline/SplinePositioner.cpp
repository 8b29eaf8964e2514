/*
 * Holds a percent along the spline, samples the curve there and poses the transform from that
 * sample. Setters and rebuilds meet in one placing step that clamps the percent first; while
 * inactive, a spline change refreshes only the stored sample.
 */
#include "engine/spline/SplinePositioner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"

namespace Engine {

void SplinePositioner::Place() {
    m_percent = std::clamp(m_percent, clipFrom(), clipTo());
    SplineComputer* c = spline();
    if (!c)
        return;
    c->Evaluate(m_percent, m_result);
    if (Transform* t = transform())
        m_motion.Apply(m_result, *t);
}

void SplinePositioner::SetPercent(double percent) {
    // NaN would pass through std::clamp, since comparisons with it are false.
    m_percent = std::isnan(percent) ? clipFrom() : percent;
    Place();
}

void SplinePositioner::SetDistance(double distance) {
    SplineComputer* c = spline();
    SetPercent(c ? c->DistanceToPercent(distance) : 0.0);
}

void SplinePositioner::Rebuild() {
    SplineUser::Rebuild();
    Place();
}

void SplinePositioner::OnEnable() {
    Place();
}

void SplinePositioner::OnSplineChanged() {
    if (isActiveAndEnabled()) {
        Place();
        return;
    }
    m_percent = std::clamp(m_percent, clipFrom(), clipTo());
    if (SplineComputer* c = spline())
        c->Evaluate(m_percent, m_result);
}

}  // namespace Engine
