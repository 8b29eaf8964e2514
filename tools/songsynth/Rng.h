#pragma once

#include <cstdint>

namespace SongSynth {

// Seeded per song (and per voice), so a score always renders to the same audio whatever the thread
// schedule. Content generation only: the game itself draws from its own process-wide generator.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_State(seed ^ 0x9E3779B97F4A7C15ull) {}

    uint64_t NextU64() {
        // SplitMix64.
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= r < 1.
    double Uniform() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }
    // min <= r < maxExclusive; min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) {
            return min;
        }
        return min + static_cast<int>(NextU64() % static_cast<uint64_t>(maxExclusive - min));
    }
    // -1 <= r < 1, for noise sources.
    float Noise() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
    bool Chance(double p) { return Uniform() < p; }

private:
    uint64_t m_State;
};

}  // namespace SongSynth
