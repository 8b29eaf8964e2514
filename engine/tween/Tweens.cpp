/*
 * Builds ready-made tweens for values, transforms, shakes, punches, paths, counters and delayed
 * calls, each resting on Tween::Create with an apply and usually a begin function. The two
 * functions share a small heap object: begin fills it with the start state just before the first
 * render, and apply reads it on each frame. A tween therefore starts from where things are when it
 * begins to play, not from where they were when it was made. Transform tweens hold a Ref that is
 * tested before use and also set the transform as their target, so the manager kills them once it
 * is destroyed.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// from * (1 - p) + to * p lands exactly on both ends, unlike from + (to - from) * p.
template <class T>
T Lerp(const T& from, const T& to, float p) {
    return from * (1.0f - p) + to * p;
}

template <class T>
TweenPtr MakeTo(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                float duration) {
    // Lives on the heap because begin writes it and apply reads it, each from its own lambda.
    // Without a getter it keeps its initial value, so a float starts from 0.
    auto from = std::make_shared<T>();
    return Tween::Create(
        duration,
        [from, setter = std::move(setter), end](float p) {
            if (setter)
                setter(Lerp(*from, end, p));
        },
        [from, getter = std::move(getter)] {
            if (getter)
                *from = getter();
        });
}

Ref<Object> TargetOf(Transform* t) {
    return Ref<Object>(static_cast<Object*>(t));
}

// A transform tween: get reads the start value when the tween starts, set writes each frame; both only
// run while the transform lives.
template <class T, class Get, class Set>
TweenPtr TransformTo(Transform* t, const T& end, float duration, Get get, Set set) {
    Ref<Transform> ref(t);
    auto tween = MakeTo<T>([ref, get]() -> T { return ref ? get(*ref.get()) : T{}; },
                           [ref, set](const T& v) {
                               if (Transform* x = ref.get())
                                   set(*x, v);
                           },
                           end, duration);
    // The target does more than guard the lambdas: it lets KillAll and IsTweening find this tween
    // by its transform.
    return tween->SetTarget(TargetOf(t));
}

glm::vec3 RandomDirection() {
    // Picks points in a cube and keeps those inside the unit ball, so directions don't crowd
    // towards the cube's corners. The lower bound avoids dividing by a length near zero. About
    // half of the picks pass, so reaching the fixed fallback after 32 tries is very unlikely.
    for (int i = 0; i < 32; ++i) {
        const glm::vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        const float l2 = glm::dot(v, v);
        if (l2 > 1e-4f && l2 <= 1.0f)
            return v / std::sqrt(l2);
    }
    return glm::vec3(1.0f, 0.0f, 0.0f);
}

// v turned by a random angle of up to maxDegrees about a random axis across it.
glm::vec3 Turn(const glm::vec3& v, float maxDegrees) {
    if (maxDegrees <= 0.0f)
        return v;
    for (int i = 0; i < 8; ++i) {
        // The cross product is perpendicular to v, so turning about it moves v by the full angle.
        // It shrinks to nothing when the random direction is nearly parallel to v, and then
        // another one is tried. After 8 failures v is returned unturned.
        const glm::vec3 axis = glm::cross(v, RandomDirection());
        const float len = glm::length(axis);
        if (len > 1e-3f) {
            const float angle = glm::radians(Random::Range(0.0f, maxDegrees));
            return glm::angleAxis(angle, axis / len) * v;
        }
    }
    return v;
}

// Offsets of a shake: zero, count shakes, zero again, played at even intervals.
std::vector<glm::vec3> ShakePoints(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                   bool snapping, bool fadeOut) {
    // vibrato counts shakes per second: 10 over 0.5 seconds gives 5 shakes, so 7 points with the
    // zero at each end. At least one shake is made, even with a vibrato or duration of 0.
    const int count = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    const float turn = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<glm::vec3> pts;
    pts.reserve(count + 2);
    pts.emplace_back(0.0f);
    glm::vec3 dir = RandomDirection();
    for (int k = 0; k < count; ++k) {
        // Each shake swings to the opposite side of the one before and then strays by up to turn
        // degrees. With 0 it goes back and forth along one line.
        if (k > 0)
            dir = Turn(-dir, turn);
        // Fading steps down evenly from full strength: 5 shakes get 1, 0.8, 0.6, 0.4 and 0.2.
        const float mag = fadeOut ? 1.0f - static_cast<float>(k) / count : 1.0f;
        glm::vec3 o = dir * strength * mag;
        // Rounds the shake points to whole units. Positions between two points are still
        // interpolated, so they can be fractional.
        if (snapping)
            o = glm::round(o);
        pts.push_back(o);
    }
    pts.emplace_back(0.0f);
    return pts;
}

glm::vec3 SampleShake(const std::vector<glm::vec3>& pts, float p) {
    // Both ends give no offset, so the transform is back at its start value when the tween ends.
    // Writing the test as !(p > 0) catches NaN as well.
    if (pts.size() < 2 || !(p > 0.0f) || p >= 1.0f)
        return glm::vec3(0.0f);
    // With 7 points, p 0.25 gives f 1.5, which is halfway between points 1 and 2. The limit on i
    // keeps i + 1 inside the list if rounding pushes f up to the last point.
    const float f = p * static_cast<float>(pts.size() - 1);
    const size_t i = std::min(static_cast<size_t>(f), pts.size() - 2);
    return Lerp(pts[i], pts[i + 1], f - static_cast<float>(i));
}

glm::vec3 PunchOffset(const glm::vec3& punch, int lobes, float elasticity, float p) {
    if (!(p > 0.0f) || p >= 1.0f)
        return glm::vec3(0.0f);
    // Each lobe is half a sine wave, and its height falls from lobe to lobe. Odd lobes swing to
    // the other side, scaled by elasticity. With 4 lobes and elasticity 0.5, p 0.375 gives f 1.5,
    // so lobe 1 at its peak: 0.75 * -0.5, or -0.375 of the punch. Elasticity 0 leaves the odd
    // lobes flat.
    const float f = p * static_cast<float>(lobes);
    const int k = std::min(static_cast<int>(f), lobes - 1);
    const float amp = 1.0f - static_cast<float>(k) / lobes;
    float s = std::sin(kPi * (f - static_cast<float>(k)));
    if (k % 2 == 1)
        s *= -elasticity;
    return punch * amp * s;
}

enum class Channel { Position, Scale, Rotation };

glm::vec3 ReadLocal(const Transform& t, Channel c) {
    // Channel::Rotation would read the scale here, so callers must handle rotation themselves
    // before calling.
    return c == Channel::Position ? t.localPosition() : t.localScale();
}

// Offsets added to the local position or scale, or turned onto the local rotation (degrees), captured
// when the tween starts.
TweenPtr OffsetTween(Transform* t, Channel channel, float duration,
                     std::function<std::function<glm::vec3(float)>()> makeOffsets) {
    // start serves position and scale, startRot serves rotation. offset stays empty until begin
    // has run, and apply does nothing while it is.
    struct Data {
        glm::vec3 start{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        std::function<glm::vec3(float)> offset;
    };
    auto data = std::make_shared<Data>();
    Ref<Transform> ref(t);
    auto tween = Tween::Create(
        duration,
        [data, ref, channel](float p) {
            Transform* x = ref.get();
            if (!x || !data->offset)
                return;
            // The offset is added to the captured start, not to the current value, so offsets
            // don't pile up from frame to frame. It also means that other changes to the same
            // channel are overwritten while the tween plays.
            const glm::vec3 o = data->offset(p);
            if (channel == Channel::Rotation)
                x->setLocalRotation(data->startRot * glm::quat(glm::radians(o)));
            else if (channel == Channel::Position)
                x->setLocalPosition(data->start + o);
            else
                x->setLocalScale(data->start + o);
        },
        [data, ref, channel, makeOffsets = std::move(makeOffsets)] {
            if (Transform* x = ref.get()) {
                data->start = channel == Channel::Rotation ? glm::vec3(0.0f) : ReadLocal(*x, channel);
                data->startRot = x->localRotation();
            }
            // Built when the tween begins, so the random points of a shake are chosen then. Begin
            // runs once, so further loops repeat the same shake.
            data->offset = makeOffsets();
        });
    // Replaces the default OutQuad, because the offset functions already shape the motion over
    // time. A caller can still chain another ease afterwards.
    return tween->SetEase(Ease::Linear)->SetTarget(TargetOf(t));
}

TweenPtr Shake(Transform* t, Channel channel, float duration, const glm::vec3& strength, int vibrato,
               float randomness, bool snapping, bool fadeOut) {
    return OffsetTween(t, channel, duration, [=] {
        // Held by pointer, so copying the returned function doesn't copy the points.
        auto pts = std::make_shared<std::vector<glm::vec3>>(
            ShakePoints(duration, strength, vibrato, randomness, snapping, fadeOut));
        return [pts](float p) { return SampleShake(*pts, p); };
    });
}

TweenPtr Punch(Transform* t, Channel channel, const glm::vec3& punch, float duration, int vibrato,
               float elasticity) {
    // Counted like the shakes: vibrato 10 over 0.5 seconds gives 5 lobes, and there is at least
    // one.
    const int lobes = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    return OffsetTween(t, channel, duration,
                       [=] { return [=](float p) { return PunchOffset(punch, lobes, e, p); }; });
}

TweenPtr RotateImpl(Transform* t, const glm::vec3& endEuler, float duration, bool shortest, bool world) {
    // Without shortest the three angles are blended as plain numbers, so going from 0 to 360 makes
    // a full turn. The quaternion way below would not move at all for that, and from 0 to 270 it
    // turns 90 degrees the other way.
    if (!shortest) {
        if (world)
            return TransformTo<glm::vec3>(
                t, endEuler, duration, [](const Transform& x) { return x.eulerAngles(); },
                [](Transform& x, const glm::vec3& v) { x.setEulerAngles(v); });
        return TransformTo<glm::vec3>(
            t, endEuler, duration, [](const Transform& x) { return x.localEulerAngles(); },
            [](Transform& x, const glm::vec3& v) { x.setLocalEulerAngles(v); });
    }
    auto from = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat to(glm::radians(endEuler));
    Ref<Transform> ref(t);
    auto tween = Tween::Create(
        duration,
        [from, to, ref, world](float p) {
            Transform* x = ref.get();
            if (!x)
                return;
            // Uses the end rotation itself instead of a slerp result that may be slightly off. An
            // ease that overshoots past 1 therefore holds at the end rather than turning further.
            const glm::quat q = p >= 1.0f ? to : glm::slerp(*from, to, p);
            if (world)
                x->setRotation(q);
            else
                x->setLocalRotation(q);
        },
        [from, ref, world] {
            if (Transform* x = ref.get())
                *from = world ? x->rotation() : x->localRotation();
        });
    return tween->SetTarget(TargetOf(t));
}

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float s) {
    // Passes through p1 at s 0 and p2 at s 1, while p0 and p3 shape the tangents there.
    // Neighbouring segments share those tangents, so the curve has no kink where they meet.
    const float s2 = s * s, s3 = s2 * s;
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

// A curve through its points, sampled densely so positions can be read by travelled distance.
struct PathCurve {
    std::vector<glm::vec3> samples;
    std::vector<float> distance;  // from the start, per sample

    void Build(const std::vector<glm::vec3>& pts) {
        constexpr int kPerSegment = 16;
        samples.clear();
        distance.clear();
        const size_t n = pts.size();
        if (n == 0)
            return;
        for (size_t i = 0; i + 1 < n; ++i) {
            // Ends continue the first and last segments straight on.
            const glm::vec3 p0 = i > 0 ? pts[i - 1] : 2.0f * pts[0] - pts[1];
            const glm::vec3 p3 = i + 2 < n ? pts[i + 2] : 2.0f * pts[n - 1] - pts[n - 2];
            // Stops one step short of the segment's end, since the next segment starts with that
            // point. The last point is added after the loop: 3 points give 2 * 16 + 1 = 33
            // samples. A single point gives one sample and length 0.
            for (int k = 0; k < kPerSegment; ++k)
                samples.push_back(
                    CatmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(k) / kPerSegment));
        }
        samples.push_back(pts.back());
        distance.resize(samples.size());
        distance[0] = 0.0f;
        for (size_t i = 1; i < samples.size(); ++i)
            distance[i] = distance[i - 1] + glm::length(samples[i] - samples[i - 1]);
    }
    float length() const { return distance.empty() ? 0.0f : distance.back(); }
    glm::vec3 At(float d) const {
        // Needs at least one sample, which the caller has to check first.
        if (samples.size() == 1 || d <= 0.0f)
            return samples.front();
        if (d >= length())
            return samples.back();
        // Finds the first sample farther along than d. As d lies strictly between 0 and the length
        // here, a sample exists on both sides. Repeated points share one distance and are stepped
        // over.
        const size_t i = std::upper_bound(distance.begin(), distance.end(), d) - distance.begin();
        const float seg = distance[i] - distance[i - 1];
        const float f = seg > 0.0f ? (d - distance[i - 1]) / seg : 0.0f;
        return Lerp(samples[i - 1], samples[i], f);
    }
};

}  // namespace

TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
    // Wrapped only when there is a setter. A lambda around an empty function would itself count as
    // set, pass MakeTo's test and throw when called.
    std::function<void(const float&)> set;
    if (setter)
        set = [setter = std::move(setter)](const float& v) { setter(v); };
    return MakeTo<float>(std::move(getter), std::move(set), end, duration);
}

TweenPtr Tweens::To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                    const glm::vec2& end, float duration) {
    return MakeTo<glm::vec2>(std::move(getter), std::move(setter), end, duration);
}

TweenPtr Tweens::To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& end, float duration) {
    return MakeTo<glm::vec3>(std::move(getter), std::move(setter), end, duration);
}

TweenPtr Tweens::To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& end, float duration) {
    return MakeTo<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

TweenPtr Tweens::Move(Transform* t, const glm::vec3& end, float duration) {
    return TransformTo<glm::vec3>(
        t, end, duration, [](const Transform& x) { return x.position(); },
        [](Transform& x, const glm::vec3& v) { x.setPosition(v); });
}

TweenPtr Tweens::MoveLocal(Transform* t, const glm::vec3& end, float duration) {
    return TransformTo<glm::vec3>(
        t, end, duration, [](const Transform& x) { return x.localPosition(); },
        [](Transform& x, const glm::vec3& v) { x.setLocalPosition(v); });
}

TweenPtr Tweens::Scale(Transform* t, const glm::vec3& end, float duration) {
    return TransformTo<glm::vec3>(
        t, end, duration, [](const Transform& x) { return x.localScale(); },
        [](Transform& x, const glm::vec3& v) { x.setLocalScale(v); });
}

TweenPtr Tweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, glm::vec3(end), duration);
}

TweenPtr Tweens::Rotate(Transform* t, const glm::vec3& endEuler, float duration, bool shortestPath) {
    return RotateImpl(t, endEuler, duration, shortestPath, true);
}

TweenPtr Tweens::LocalRotate(Transform* t, const glm::vec3& endEuler, float duration, bool shortestPath) {
    return RotateImpl(t, endEuler, duration, shortestPath, false);
}

TweenPtr Tweens::ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut) {
    return Shake(t, Channel::Position, duration, strength, vibrato, randomness, snapping, fadeOut);
}

TweenPtr Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut) {
    return Shake(t, Channel::Position, duration, glm::vec3(strength), vibrato, randomness, snapping, fadeOut);
}

TweenPtr Tweens::ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool fadeOut) {
    return Shake(t, Channel::Scale, duration, strength, vibrato, randomness, false, fadeOut);
}

TweenPtr Tweens::ShakeRotation(Transform* t, float duration, const glm::vec3& strength, int vibrato,
                               float randomness, bool fadeOut) {
    return Shake(t, Channel::Rotation, duration, strength, vibrato, randomness, false, fadeOut);
}

TweenPtr Tweens::PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
    return Punch(t, Channel::Position, punch, duration, vibrato, elasticity);
}

TweenPtr Tweens::PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity) {
    return Punch(t, Channel::Scale, punch, duration, vibrato, elasticity);
}

TweenPtr Tweens::PunchRotation(Transform* t, const glm::vec3& punchDegrees, float duration, int vibrato,
                               float elasticity) {
    return Punch(t, Channel::Rotation, punchDegrees, duration, vibrato, elasticity);
}

TweenPtr Tweens::Path(Transform* t, std::vector<glm::vec3> points, float duration, bool orientToPath) {
    auto curve = std::make_shared<PathCurve>();
    Ref<Transform> ref(t);
    auto tween = Tween::Create(
        duration,
        [curve, ref, orientToPath](float p) {
            Transform* x = ref.get();
            if (!x || curve->samples.empty())
                return;
            // Overshooting eases would ask for places beyond the curve, so the transform waits at
            // the end instead.
            p = std::clamp(p, 0.0f, 1.0f);
            const float len = curve->length();
            // Progress is measured in travelled distance, not in points, so widely spaced points
            // don't speed the movement up. With a linear ease the speed stays even.
            const float d = p * len;
            const glm::vec3 pos = curve->At(d);
            x->setPosition(pos);
            if (orientToPath && len > 0.0f) {
                // Look a little ahead; at the very end, along the last stretch.
                const float step = std::max(len * 0.01f, 1e-4f);
                glm::vec3 dir = d + step <= len ? curve->At(d + step) - pos : pos - curve->At(d - step);
                // Where the two places coincide there is no direction to face, so the rotation is
                // left as it is.
                if (glm::dot(dir, dir) > 1e-12f)
                    x->LookAt(pos + dir);
            }
        },
        [curve, ref, points = std::move(points)] {
            std::vector<glm::vec3> pts;
            pts.reserve(points.size() + 1);
            // The path starts at the transform's position at that moment, so the caller's points
            // are the places to go to next. Without any points the curve is that single position.
            if (Transform* x = ref.get())
                pts.push_back(x->position());
            pts.insert(pts.end(), points.begin(), points.end());
            curve->Build(pts);
        });
    return tween->SetTarget(TargetOf(t));
}

TweenPtr Tweens::Counter(int from, int to, float duration, std::function<void(int)> onValue) {
    struct Data {
        bool shown = false;
        int last = 0;
    };
    auto data = std::make_shared<Data>();
    // Reports a value when it differs from the last one, so several frames on the same number make
    // one call. shown lets the first value through even if it equals the initial last of 0.
    auto show = [data, onValue = std::move(onValue)](int v) {
        if (data->shown && v == data->last)
            return;
        data->shown = true;
        data->last = v;
        if (onValue)
            onValue(v);
    };
    return Tween::Create(
        duration,
        [show, from, to](float p) {
            const double v = Lerp(static_cast<double>(from), static_cast<double>(to), p);
            // Rounds to the nearest whole number: from 0 to 10, p 0.26 gives 2.6 and shows 3. From
            // p 1 on it shows to itself, so an ease overshooting there doesn't count past it.
            show(p >= 1.0f ? to : static_cast<int>(std::lround(v)));
        },
        [show, from] { show(from); });
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback) {
    // The wait is the tween's duration, and without an apply function its renders draw nothing.
    // The callback is its OnComplete, so a plain Kill drops the call while Kill(true) makes it
    // right away. With delay 0 it runs in the manager's next update, not inside this function.
    return Tween::Create(std::max(0.0f, delay), nullptr)
        ->SetEase(Ease::Linear)
        ->OnComplete(std::move(callback));
}

}  // namespace Engine
