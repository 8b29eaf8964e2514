#pragma once

#include <vector>

namespace TempoDrive {

// Decides, once for the whole song, whether tracked beats lie on the beat or half a beat off it. A
// tracker follows the strongest onsets, and where the kick and bass are syncopated those can fall
// between the beats for a whole song. The harmony does not: chords and melody notes change on the beat.
// The cue is how much the pitch-class content differs across each beat against across the point half a
// beat later, summed over the song; the attacks (the rise of the whole band's level) on the beats
// against half a beat later weigh in with a small weight, for songs whose harmony tells little.
class BeatPhase {
public:
    // beats: seconds, ascending, from a tracker that keeps one phase (see BeatTracker). Returns them, or
    // the midpoints between them when the cues put the beat there.
    static std::vector<double> Correct(const std::vector<double>& beats, const std::vector<float>& mono,
                                       int sampleRate);
};

}  // namespace TempoDrive
