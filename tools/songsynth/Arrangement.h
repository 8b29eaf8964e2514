#pragma once

#include <string>
#include <vector>

namespace SongSynth {

enum class DrumVoice {
    Kick,
    Snare,
    Clap,
    ClosedHat,
    OpenHat,
    Crash,
    Shaker,
    PercHigh,
    PercMid,
    PercLow,
    Rim,
    TomHigh,
    TomMid,
    TomLow,
    Riser,
};

struct DrumHit {
    double time;  // seconds
    DrumVoice voice;
    float velocity;   // 0..1
    double duration;  // seconds; open hats are choked, risers sweep over it
};

struct NoteEvent {
    double time;      // seconds
    double duration;  // seconds the key is held
    int midi;
    float velocity;  // 0..1
    float tone;      // 0..1 brightness of the section (0.5 neutral)
};

enum class BeatKind { Light, Heavy, StartHigh, EndHigh };

struct BeatPoint {
    int timeMs;  // at speed 1, from the start of the audio
    BeatKind kind;
};

// Everything a song plays, on one clock, plus the beat map taken from the same events.
struct Arrangement {
    double lengthSeconds = 0.0;
    double climaxStart = 0.0;
    double climaxEnd = 0.0;
    std::vector<DrumHit> drums;
    std::vector<NoteEvent> bass, lead, leadLayer, pad, arp;
    std::vector<BeatPoint> beats;
    std::vector<double> beatTimes;  // seconds of every quarter note: the exact pulse, for tracker tests
};

const char* BeatKindName(BeatKind kind);

}  // namespace SongSynth
