/*
 * Estimates where the song is from the output's readings and sizes the correction for the game
 * clock. AddReading keeps a short window of readings, Estimate carries each one forward to the
 * asked wall time and takes the furthest, and Correction uses no stored state.
 */
#include "race/timeline/MusicClockSync.h"

#include <algorithm>
#include <cmath>

namespace TempoDrive {

MusicClockSync::Figures& MusicClockSync::Totals() {
    static Figures figures;
    return figures;
}

void MusicClockSync::AddReading(double wall, double heard, double pitch) {
    // The negated comparison refuses a NaN pitch too.
    if (!std::isfinite(wall) || !std::isfinite(heard) || !(pitch > 0.0))
        return;
    if (pitch != m_pitch)
        m_readings.clear();
    m_pitch = pitch;
    // A reading behind what the song must have reached by now is a seek or a rewind: start afresh.
    double expected = 0.0;
    if (Estimate(wall, &expected) && heard < expected - kRewindSeconds * pitch)
        m_readings.clear();
    m_readings.push_back({wall, heard});
    // The reading just pushed passes this test, so the window never ends up empty.
    const auto old = std::find_if(m_readings.begin(), m_readings.end(),
                                  [wall](const Reading& r) { return r.wall >= wall - kWindowSeconds; });
    m_readings.erase(m_readings.begin(), old);
}

bool MusicClockSync::Estimate(double wall, double* heard) const {
    if (m_readings.empty())
        return false;
    double best = -1e300;
    for (const Reading& r : m_readings)
        best = std::max(best, r.heard + (wall - r.wall) * m_pitch);
    if (heard)
        *heard = best;
    return true;
}

double MusicClockSync::Correction(double error, double frameSeconds) {
    if (!std::isfinite(error))
        return 0.0;
    if (std::fabs(error) > kHardResyncSeconds)
        return error;
    // A 20 ms frame allows 0.4 ms, so a 10 ms error shrinks by 0.4 ms; a negative frame time
    // counts as 0, keeping the clamp's bounds in order.
    const double bound = kSlewPerSecond * std::max(frameSeconds, 0.0);
    return std::clamp(error, -bound, bound);
}

}  // namespace TempoDrive
