/*
 * Maps progress onto a curve chosen by type and names the types for logs. The In and Out forms of
 * a shape mirror each other, Out(t) = 1 - In(1 - t), and an InOut form joins two such halves at
 * half height. The ends are answered before the formulas run, since some of these only come close
 * to 0 or 1 there.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // overshoot of about 10 %
// About 2.595: a stronger pull, because InOutBack halves the height of each side.
constexpr float kBackInOut = kBack * 1.525f;
// A factor for the angle: 10 * t grows by 3 per full swing, so one swing takes 0.3 of the
// progress.
constexpr float kElasticPeriod = (2.0f * kPi) / 3.0f;

// Four parabolas of equal steepness. The later three are centred on their own low point and raised
// to touch 1 at both ends: the second starts at t = 1 / 2.75 with 7.5625 * (0.5 / 2.75)^2 + 0.75 =
// 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

// NaN fails the first test's comparison and gives 0. A type outside the enumeration drops out of
// the switch and is treated as linear.
float Ease::Evaluate(Type type, float t) {
    // Exact ends for every curve, so a finished tween lands on its end value.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (type) {
        case Linear:
            return t;
        case InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case OutSine:
            return std::sin(t * kPi * 0.5f);
        case InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case InQuad:
            return t * t;
        case OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case InOutQuad:
            // The halves meet at 0.5 and mirror each other: t = 0.25 gives 0.125, t = 0.75 gives
            // 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case InCubic:
            return t * t * t;
        case OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case InBack:
            // The square outweighs the cube early on, so the curve dips below 0: t = 0.5 gives
            // about -0.088.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case OutBack: {
            // u runs from -1 to 0, which puts the overshoot near the end: t = 0.5 gives about
            // 1.088.
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
        }
        case InBounce:
            return 1.0f - BounceOut(1.0f - t);
        case OutBounce:
            return BounceOut(t);
        case InOutBounce:
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + BounceOut(2.0f * t - 1.0f)) * 0.5f;
        case InElastic:
            // Towards t = 1 the angle nears -pi / 2 and the sine -1, so the leading minus brings
            // the curve up to 1.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case InExpo:
            // Just above t = 0 this is about 0.001, a small step from the exact 0 returned
            // earlier.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
    }
    return t;
}

const char* Ease::Name(Type type) {
    switch (type) {
        case Linear:
            return "linear";
        case InSine:
            return "inSine";
        case OutSine:
            return "outSine";
        case InOutSine:
            return "inOutSine";
        case InQuad:
            return "inQuad";
        case OutQuad:
            return "outQuad";
        case InOutQuad:
            return "inOutQuad";
        case InCubic:
            return "inCubic";
        case OutCubic:
            return "outCubic";
        case InOutCubic:
            return "inOutCubic";
        case InBack:
            return "inBack";
        case OutBack:
            return "outBack";
        case InOutBack:
            return "inOutBack";
        case InBounce:
            return "inBounce";
        case OutBounce:
            return "outBounce";
        case InOutBounce:
            return "inOutBounce";
        case InElastic:
            return "inElastic";
        case OutElastic:
            return "outElastic";
        case InExpo:
            return "inExpo";
        case OutExpo:
            return "outExpo";
    }
    return "unknown";
}

}  // namespace Engine
