#pragma once

#include <cstddef>
#include <vector>

namespace TempoDrive {

// Keeps the race's fixed-step time on the song as it is heard. The output reports the clip position it
// plays out only when its mixer runs (every few milliseconds), so each reading is a lower bound of where
// the song is by the time it is read; the estimate is the best of the recent lower bounds carried forward
// at the song's pitch. From the estimate and the game's own time the error is corrected a little per
// frame, or all at once past kHardResyncSeconds (a stall, a pause the output did not share, a device
// change), so nothing leaves a lasting offset. Times are seconds.
//
// Figures for the run report accumulate over the run in Totals().
class MusicClockSync {
public:
    // Past this error the game time jumps to the song instead of slewing.
    static constexpr double kHardResyncSeconds = 0.030;
    // The slew: at most this many seconds of correction per second of frame time (2 %).
    static constexpr double kSlewPerSecond = 0.02;
    // Readings older than this are not used: the wall clock and the output's clock drift apart.
    static constexpr double kWindowSeconds = 0.5;
    // A reading this far (song seconds over the pitch) behind the estimate is a seek, a restart or a new
    // song, and the readings start afresh. Less is a mixer running late: its readings stand still while
    // the output plays on (a mixer update is some 20 ms, and a busy machine holds the mixer thread back
    // by tens of ms more), so the earlier lower bounds still hold.
    static constexpr double kRewindSeconds = 0.25;

    struct Figures {
        std::vector<float> pickupOffsetsMs;  // heard pickup sound minus heard beat, per pickup
        std::vector<int> pickupBeatsMs;      // the beat of each pickup, milliseconds into its song
        double largestCorrectionMs = 0.0;    // the largest single correction once locked (signed)
        double largestLockMs = 0.0;          // the largest lock onto the song at a start or resume
        double outputLatencyMs = 0.0;        // the latency the output reported last
        int hardResyncs = 0;
        int placedAhead = 0;  // pickup sounds placed on their beat before the trigger touched
    };
    static Figures& Totals();

    // Forget the readings (a pause, a seek, a restart: the song and the wall clock part ways there).
    void Reset() { m_readings.clear(); }
    // At wall time `wall` the output played out clip second `heard`; the song moves at `pitch`.
    void AddReading(double wall, double heard, double pitch);
    // The clip second heard at wall time `wall`; false before the first reading.
    bool Estimate(double wall, double* heard) const;
    bool empty() const { return m_readings.empty(); }

    // What to add to the game time for an error (song time minus game time) over a frame of
    // `frameSeconds`: the bounded slew, or the whole error past the threshold.
    static double Correction(double error, double frameSeconds);

private:
    struct Reading {
        double wall;
        double heard;
    };
    std::vector<Reading> m_readings;
    double m_pitch = 1.0;
};

}  // namespace TempoDrive
