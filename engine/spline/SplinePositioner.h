#pragma once

#include "engine/spline/SplineMotion.h"
#include "engine/spline/SplineSample.h"
#include "engine/spline/SplineUser.h"

namespace Engine {

// Places its transform at a percent of its spline (clamped to the clip range), with `motion`'s offsets.
// SetPercent, SetDistance and Rebuild place the transform at once, enabled or not (placement code reads
// the transform right after). While active and enabled it also follows the spline when it is rebuilt or
// moves.
class SplinePositioner : public SplineUser {
public:
    double percent() const { return m_percent; }
    void SetPercent(double percent);
    // Distance in world units from the spline's start.
    void SetDistance(double distance);
    const SplineSample& result() const { return m_result; }
    SplineMotion& motion() { return m_motion; }
    const SplineMotion& motion() const { return m_motion; }

    void Rebuild() override;
    void OnEnable() override;

protected:
    void OnSplineChanged() override;

private:
    void Place();

    double m_percent = 0.0;
    SplineSample m_result;
    SplineMotion m_motion;
};

}  // namespace Engine
