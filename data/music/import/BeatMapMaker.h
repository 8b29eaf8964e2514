#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// Turns the beats a tracker found into a playable beat map: a pickup density within the shipped songs'
// range (beats thinned to every other one, or halves filled in), a climax jump into the most energetic
// section, heavy beats where the music hits harder, and a difficulty level.
class BeatMapMaker {
public:
    struct Point {
        int timeMs = 0;
        std::string pressKey = "light";  // "light", "heavy", "startHigh" or "endHigh"
    };
    struct Result {
        std::vector<Point> points;
        double bpm = 0.0;  // of the tracked beats (median spacing)
        double pickupsPerMinute = 0.0;
        int level = 0;         // 0, 1 or 2
        int climaxIndex = -1;  // index of the startHigh point
    };

    // Pickups per minute of the shipped beat maps (their range, measured over the catalogue).
    static constexpr double kMinPickupsPerMinute = 80.0;
    static constexpr double kMaxPickupsPerMinute = 150.0;
    // The climax jump lasts at least this long (milliseconds), as in the shipped songs.
    static constexpr int kMinJumpMs = 1000;
    static constexpr int kMinBeats = 16;

    // beats: seconds, ascending. mono: the song (for the energy of its sections). False with the reason
    // when the beats cannot make a map (too few, or none regular enough).
    static bool Make(const std::vector<double>& beats, const std::vector<float>& mono, int sampleRate,
                     Result& out, std::string& error);

    // The level of a map: denser and faster is harder.
    static int LevelFor(double pickupsPerMinute, double bpm);

    // The beat-map file: [{"time": ms, "pressKey": kind}, ...].
    static std::string ToJson(const std::vector<Point>& points);
};

}  // namespace TempoDrive
