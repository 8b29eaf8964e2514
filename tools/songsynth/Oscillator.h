/*
 * Computes single waveform samples from a phase passed in by the caller. The only state is a sine
 * table, built on first use and then shared. Saw and Pulse draw the plain shape and smooth its
 * jumps with Blep, which lowers aliasing.
 */
#pragma once

#include <array>
#include <cmath>

namespace SongSynth {

// Band-limited oscillator shapes and a table sine; phases run in 0..1.
class Oscillator {
public:
    // Accepts phases outside 0..1, since floor wraps them: 1.25 becomes table position 1024, the
    // crest.
    static float Sine(double phase) {
        static const Table table;
        const double p = (phase - std::floor(phase)) * kTableSize;
        const int i = static_cast<int>(p);
        const float f = static_cast<float>(p - i);
        return table.values[i] + (table.values[i + 1] - table.values[i]) * f;
    }

    // PolyBLEP correction around a discontinuity; dt = frequency / sample rate.
    static float Blep(double t, double dt) {
        // Just after the jump the correction runs from -1 up to 0; just before it, from 0 up to
        // +1.
        if (t < dt) {
            t /= dt;
            return static_cast<float>(t + t - t * t - 1.0);
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return static_cast<float>(t * t + t + t + 1.0);
        }
        return 0.0f;
    }

    // Phase must already lie in 0..1. At phase 0 the raw value -1 minus Blep's -1 gives 0, the
    // middle of the jump.
    static float Saw(double phase, double dt) {
        return static_cast<float>(2.0 * phase - 1.0) - Blep(phase, dt);
    }

    static float Pulse(double phase, double dt, double width) {
        float v = phase < width ? 1.0f : -1.0f;
        v += Blep(phase, dt);
        // Moves the falling edge to phase 0 for Blep: with width 0.25, phase 0.25 becomes 1.0 and
        // wraps to 0.
        double shifted = phase + 1.0 - width;
        shifted -= std::floor(shifted);
        v -= Blep(shifted, dt);
        return v;
    }

    static double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

private:
    static constexpr int kTableSize = 4096;
    struct Table {
        // The extra entry lets interpolation read i + 1 when i is 4095.
        std::array<float, kTableSize + 1> values;
        Table() {
            for (int i = 0; i <= kTableSize; ++i) {
                values[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * i / kTableSize));
            }
        }
    };
};

}  // namespace SongSynth
