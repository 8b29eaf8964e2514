#pragma once

#include "engine/spline/SplineDirection.h"
#include "engine/spline/SplineEvent.h"
#include "engine/spline/SplineMotion.h"
#include "engine/spline/SplineSample.h"
#include "engine/spline/SplineUser.h"

namespace Engine {

// Moves along its spline's clip range, once per fixed step (through SplineSystem, so never while the
// time scale is 0), and carries its transform with it as `motion` says.
//
// Uniform mode travels followSpeed world units per second (negative: backward). Time mode crosses the
// whole clip range in followDuration seconds. At an end of the clip range the wrap mode decides: Default
// stops there, Loop jumps to the other end with the distance left over, PingPong turns back.
// onEndReached (at clipTo) and onBeginningReached (at clipFrom) fire once per arrival, after the follower
// has moved and applied its transform, during the fixed step; a handler may put the follower on another
// spline or restart it.
class SplineFollower : public SplineUser {
public:
    enum class FollowMode { Uniform, Time };
    enum class Wrap { Default, Loop, PingPong };

    SplineFollower();
    ~SplineFollower() override;

    FollowMode followMode() const { return m_followMode; }
    void setFollowMode(FollowMode mode) { m_followMode = mode; }
    float followSpeed() const { return m_followSpeed; }
    void setFollowSpeed(float unitsPerSecond) { m_followSpeed = unitsPerSecond; }
    float followDuration() const { return m_followDuration; }
    // Seconds for the whole clip range in Time mode; 0 or less reaches the end at the next step.
    void setFollowDuration(float seconds) { m_followDuration = seconds; }
    Wrap wrapMode() const { return m_wrapMode; }
    void setWrapMode(Wrap wrap) { m_wrapMode = wrap; }
    // False pauses the follower where it is.
    bool follow() const { return m_follow; }
    void setFollow(bool follow) { m_follow = follow; }
    // Base direction of travel; ping-pong turns and a negative speed reverse it.
    SplineDirection direction() const { return m_direction; }
    void setDirection(SplineDirection direction) { m_direction = direction; }
    // The direction it is moving in now.
    SplineDirection travelDirection() const;

    // Spline percent of the follower, always inside the clip range.
    double percent() const { return m_percent; }
    // Places the follower at a spline percent (clamped to the clip range) without firing events.
    void SetPercent(double percent);
    // The same at a distance in world units from the spline's start.
    void SetDistance(double distance);
    // SetPercent, and a ping-pong follower heads its base direction again.
    void Restart(double percent = 0.0);
    // World distance from the start of the clip range.
    double travelledDistance() const;

    // The sample the follower stands on.
    const SplineSample& result() const { return m_result; }
    SplineMotion& motion() { return m_motion; }
    const SplineMotion& motion() const { return m_motion; }

    // One advance of deltaSeconds; the system calls it every fixed step.
    void Step(float deltaSeconds);
    void Rebuild() override;

    SplineEvent<double> onEndReached;
    SplineEvent<double> onBeginningReached;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSplineChanged() override;

private:
    void Refresh();

    FollowMode m_followMode = FollowMode::Uniform;
    float m_followSpeed = 1.0f;
    float m_followDuration = 1.0f;
    Wrap m_wrapMode = Wrap::Default;
    bool m_follow = true;
    SplineDirection m_direction = SplineDirection::Forward;
    bool m_turned = false;  // ping-pong: heading against the base direction
    double m_percent = 0.0;
    SplineSample m_result;
    SplineMotion m_motion;
};

}  // namespace Engine
