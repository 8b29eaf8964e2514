#pragma once

#include <cstdint>

namespace Engine {

// The one uniform generator of the process (xoshiro256**), so a seed fixes every draw of a run.
// Integer ranges include the minimum and exclude the maximum; float draws lie in 0..1.
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t seed();
    static uint64_t NextU64();
    // min <= r < max; returns min when max <= min.
    static int Range(int min, int maxExclusive);
    // min <= r <= max.
    static float Range(float min, float max);
    // 0 <= r <= 1.
    static float value();
};

}  // namespace Engine
