#pragma once

#include <cstdint>

namespace IconGen {

// Small seeded generator (SplitMix64): the same seed draws the same icon on every run and machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform in [lo, hiExclusive).
    int Int(int lo, int hiExclusive) {
        return hiExclusive <= lo ? lo
                                 : lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
    }
    bool Chance(float p) { return Unit() < p; }

private:
    uint64_t m_state;
};

}  // namespace IconGen
