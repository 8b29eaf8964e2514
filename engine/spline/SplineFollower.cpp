/*
 * Moves a percent along a spline's clip range and writes the curve sample found there to the
 * transform. Step turns elapsed time into a change of percent, applies the wrap rule at the end it
 * meets, refreshes the pose and raises the arrival event last. Manual placement uses the same
 * refresh but raises no event. The follower is registered with SplineSystem while enabled.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineSystem.h"

namespace Engine {
namespace {

// Arrivals closer than this fraction of the clip range count as reaching the end, so a Time-mode follower
// lands exactly when its duration has passed despite the rounding of the float fixed step.
constexpr double kArrivalTolerance = 1e-6;

// Whole ranges are dropped: 1.2 past the end of a range of 0.5 leaves 0.2. An infinite overshoot
// gives 0, since fmod would return NaN, and so does a negative one, which arises when the
// tolerance accepts a step that stopped just short.
double Leftover(double overshoot, double range) {
    if (!std::isfinite(overshoot) || overshoot <= 0.0)
        return 0.0;
    return std::fmod(overshoot, range);
}

}  // namespace

SplineFollower::SplineFollower() = default;

SplineFollower::~SplineFollower() {
    SplineSystem::Instance().Remove(this);
}

void SplineFollower::OnEnable() {
    SplineSystem::Instance().Add(this);
    // Places the transform now, because OnSplineChanged leaves it alone while the component is
    // inactive.
    if (spline())
        Refresh();
}

void SplineFollower::OnDisable() {
    SplineSystem::Instance().Remove(this);
}

SplineDirection SplineFollower::travelDirection() const {
    int d = static_cast<int>(m_direction);
    if (m_turned)
        d = -d;
    // The sign of the speed matters only here; Step uses its absolute value. A turned follower
    // with a negative speed is reversed twice and so runs in its base direction.
    if (m_followMode == FollowMode::Uniform && m_followSpeed < 0.0f)
        d = -d;
    return d > 0 ? SplineDirection::Forward : SplineDirection::Backward;
}

void SplineFollower::Refresh() {
    SplineComputer* c = spline();
    if (!c)
        return;
    c->Evaluate(m_percent, m_result);
    if (Transform* t = transform())
        m_motion.Apply(m_result, *t);
}

void SplineFollower::SetPercent(double percent) {
    // std::clamp would let NaN through, and Step would then keep adding to it.
    if (std::isnan(percent))
        percent = clipFrom();
    m_percent = std::clamp(percent, clipFrom(), clipTo());
    Refresh();
}

void SplineFollower::SetDistance(double distance) {
    SplineComputer* c = spline();
    SetPercent(c ? c->DistanceToPercent(distance) : 0.0);
}

void SplineFollower::Restart(double percent) {
    m_turned = false;
    SetPercent(percent);
}

double SplineFollower::travelledDistance() const {
    SplineComputer* c = spline();
    return c ? c->CalculateLength(clipFrom(), m_percent) : 0.0;
}

void SplineFollower::Rebuild() {
    SplineUser::Rebuild();
    m_percent = std::clamp(m_percent, clipFrom(), clipTo());
    Refresh();
}

void SplineFollower::OnSplineChanged() {
    m_percent = std::clamp(m_percent, clipFrom(), clipTo());
    SplineComputer* c = spline();
    if (!c)
        return;
    // The sample is updated even while inactive, so result() follows the new curve; only the
    // transform waits.
    c->Evaluate(m_percent, m_result);
    if (isActiveAndEnabled())
        if (Transform* t = transform())
            m_motion.Apply(m_result, *t);
}

void SplineFollower::Step(float deltaSeconds) {
    SplineComputer* c = spline();
    if (!m_follow || deltaSeconds <= 0.0f || !c)
        return;
    const double from = clipFrom();
    const double to = clipTo();
    const double range = to - from;
    if (range <= 0.0)
        return;

    // How far to move this step, as a change of percent.
    constexpr double kAtOnce = std::numeric_limits<double>::infinity();
    double delta;
    if (m_followMode == FollowMode::Uniform) {
        if (m_followSpeed == 0.0f)
            return;
        const double length = c->CalculateLength();
        // At speed 5 on a curve of 100 units, a step of 0.02 s adds 0.001. A curve without length
        // arrives at once instead of dividing by zero.
        delta = length > 0.0 ? std::abs(static_cast<double>(m_followSpeed)) * deltaSeconds / length : kAtOnce;
    } else {
        delta = m_followDuration > 0.0f ? range * deltaSeconds / m_followDuration : kAtOnce;
    }

    const double old = m_percent;
    const double tolerance = kArrivalTolerance * range;
    bool reachedEnd = false;
    bool reachedBeginning = false;
    double p;
    if (travelDirection() == SplineDirection::Forward) {
        p = old + delta;
        if (p >= to - tolerance) {
            switch (m_wrapMode) {
                case Wrap::Default:
                    // Resting at the end is not a new arrival, so the event does not repeat on the
                    // following steps.
                    reachedEnd = old < to;
                    p = to;
                    break;
                case Wrap::Loop:
                    reachedEnd = true;
                    // With a range of 0.2 to 0.8, reaching 0.85 continues from 0.25; PingPong
                    // would come back to 0.75.
                    p = from + Leftover(p - to, range);
                    break;
                case Wrap::PingPong:
                    reachedEnd = true;
                    p = to - Leftover(p - to, range);
                    m_turned = !m_turned;
                    break;
            }
        }
    } else {
        p = old - delta;
        if (p <= from + tolerance) {
            switch (m_wrapMode) {
                case Wrap::Default:
                    reachedBeginning = old > from;
                    p = from;
                    break;
                case Wrap::Loop:
                    reachedBeginning = true;
                    p = to - Leftover(from - p, range);
                    break;
                case Wrap::PingPong:
                    reachedBeginning = true;
                    p = from + Leftover(from - p, range);
                    m_turned = !m_turned;
                    break;
            }
        }
    }
    // The branches above test only the end ahead, so this pulls in a percent that began behind the
    // other end.
    m_percent = std::clamp(p, from, to);
    Refresh();

    // Last: a handler may move the follower elsewhere, and nothing after this overwrites that.
    if (reachedEnd)
        onEndReached.Invoke(m_percent);
    if (reachedBeginning)
        onBeginningReached.Invoke(m_percent);
}

}  // namespace Engine
