#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// Finds the beats of a song in mono PCM with one of the two beat-tracking libraries the game uses:
// aubio's real-time tempo tracker or the Queen Mary DSP complex-spectral-difference onset function
// with its two-pass tempo tracker. Both are kept so their figures can be compared on the test songs;
// kDefault is the one the import uses.
class BeatTracker {
public:
    enum class Method { Aubio, QmDsp };
    static constexpr Method kDefault = Method::QmDsp;

    // Beat times in seconds from the start of the audio, ascending. Empty for silence.
    static std::vector<double> Track(const std::vector<float>& mono, int sampleRate,
                                     Method method = kDefault);

    static const char* Name(Method method);
};

}  // namespace TempoDrive
