/*
 * Keeps one xoshiro256** state behind both integer and float draws, so a draw of either kind
 * advances the same sequence. If nothing has called Seed before the first draw, the generator
 * seeds itself from the default.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {

uint64_t g_seed = 0x5EED;
uint64_t g_s[4];
bool g_seeded = false;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

void EnsureSeeded() {
    if (!g_seeded)
        Random::Seed(g_seed);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    uint64_t x = seed;
    // SplitMix spreads one seed over four words; a state of all zeros would make xoshiro return
    // zero forever.
    for (auto& s : g_s)
        s = SplitMix(x);
    g_seeded = true;
}

uint64_t Random::seed() {
    return g_seed;
}

uint64_t Random::NextU64() {
    EnsureSeeded();
    const uint64_t result = Rotl(g_s[1] * 5, 7) * 9;
    const uint64_t t = g_s[1] << 17;
    g_s[2] ^= g_s[0];
    g_s[3] ^= g_s[1];
    g_s[1] ^= g_s[2];
    g_s[0] ^= g_s[3];
    g_s[2] ^= t;
    g_s[3] = Rotl(g_s[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    // Widened to 64 bits first, since maxExclusive - min can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps the draw exactly uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For Range(0, 6), UINT64_MAX % 6 is 3, so limit is a multiple of 6 and r % 6 favours no
    // result.
    uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace Engine
