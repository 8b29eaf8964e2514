#pragma once

#include <string>
#include <vector>

#include "MonoSignal.h"

namespace SyncMeter {

// Measures where pickup sounds are heard against the beats of the song in a capture of the game's output.
// The song (already played at the race's speed and sampled at the capture's rate) is found in the capture
// by correlation, first over its opening stretch, then again around every beat (a pause moves the song
// along the capture). Around each beat the aligned song is subtracted, leaving the sounds played over it,
// and the pickup sound is located in that residue by correlation with its own waveform.
class SyncAnalysis {
public:
    struct Pickup {
        int beatMs = 0;         // the beat, milliseconds into the song at normal speed
        bool found = false;     // the pickup sound was found near the beat
        double offsetMs = 0.0;  // heard pickup sound minus heard beat (positive: late)
    };

    SyncAnalysis(MonoSignal capture, MonoSignal song, MonoSignal sound, double speed);

    // Finds the song's start in the capture; false with *error when it is not there.
    bool FindSong(std::string* error);
    // Capture sample where song sample 0 would sound (by the opening stretch).
    double songStart() const { return m_start; }
    // One result per beat, in order.
    std::vector<Pickup> Measure(const std::vector<int>& beatsMs);

private:
    // Best lag in [from, to] of song[songBegin, songEnd) against the capture at start + lag; the
    // normalised correlation goes to *score.
    long BestLag(long start, long songBegin, long songEnd, long from, long to, long stride,
                 double* score) const;
    std::vector<float> Envelope(const std::vector<float>& x, int hop) const;

    MonoSignal m_capture;
    MonoSignal m_song;
    MonoSignal m_sound;
    double m_speed;
    long m_start = 0;
};

}  // namespace SyncMeter
