/*
 * Random integer draws, with or without one excluded value, and a clamped linear mapping.
 */
#include "framework/extensions/EMathf.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace NimbusFramework {

int EMathf::GetRandom(int min, int max) {
    return Engine::Random::Range(min, max);
}

int EMathf::GetRandomExcept(int min, int max, int except) {
    if (max <= min)
        return 0;
    const bool excluded = except >= min && except < max;
    // An except outside the range removes nothing, so it must not shorten the draw.
    const long long choices = static_cast<long long>(max) - min - (excluded ? 1 : 0);
    if (choices <= 0)
        return 0;
    // Draw among the remaining values and step over the excluded one.
    const int r = Engine::Random::Range(0, static_cast<int>(choices));
    const int value = min + r;
    // For 1..4 without 3, r is 0..2: values 1 and 2 stay, and 3 becomes 4.
    return excluded && value >= except ? value + 1 : value;
}

float EMathf::ReMap(float value, float min, float max) {
    const float t = std::clamp(value, 0.0f, 1.0f);
    return min + (max - min) * t;
}

}  // namespace NimbusFramework
