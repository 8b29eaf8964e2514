#pragma once

#include <vector>

namespace TempoDrive {

// Decides, once for the whole song, whether tracked beats lie on the beat or half a beat off it. A
// tracker follows the strongest onsets, and where the kick and bass are syncopated those can fall
// between the beats for long stretches. Two cues are weighed over every beat of the song: the attacks
// (the rise of the whole band's level) and the harmony, which changes on the beat (how much the
// pitch-class content differs across each beat against across the point half a beat later). Either cue
// alone misleads on some songs; their sum over a whole song has not.
class BeatPhase {
public:
    // beats: seconds, ascending, from a tracker that keeps one phase (see BeatTracker). Returns them, or
    // the midpoints between them when the cues put the beat there.
    static std::vector<double> Correct(const std::vector<double>& beats, const std::vector<float>& mono,
                                       int sampleRate);
};

}  // namespace TempoDrive
