#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace SongSynth {

enum class SectionType { Intro, Verse, Bridge, Build, Climax, Outro };

// How one melodic or harmonic part sounds. Times in seconds, cutoffs in Hz, detune in cents,
// the filter envelope amount in octaves, vibrato depth in semitones, pan -1..1.
struct ToneSettings {
    std::string timbre;
    float gain = 1.0f;
    float pan = 0.0f;
    float reverb = 0.2f;
    float delay = 0.0f;
    float duck = 0.0f;
    float attack = 0.01f;
    float decay = 0.3f;
    float sustain = 0.7f;
    float release = 0.2f;
    float cutoff = 2000.0f;
    float envAmount = 1.0f;
    float filterDecay = 0.3f;
    float resonance = 0.7f;
    int voices = 1;
    float detune = 0.0f;
    float width = 0.5f;
    float fmRatio = 1.0f;
    float fmIndex = 1.0f;
    float fmDecay = 0.3f;
    float vibrato = 0.0f;
    float drive = 0.0f;
    float pulseWidth = 0.5f;
    bool bassMode = false;  // steeper filter and a sine under the oscillator
};

// One bar or more of 16th steps per drum voice. 'x' hit, 'X' accent, 'g' ghost, '.' rest;
// the perc voice takes 'h', 'm', 'l' (high, mid, low drum; upper case accents).
struct DrumPattern {
    std::string kick, snare, clap, hat, open, shaker, perc, rim;
    bool HasKick() const;
};

struct KitSettings {
    float kickTune = 50.0f;  // Hz at the end of the pitch drop
    float kickDecay = 0.3f;
    float snareTone = 185.0f;
    float snareDecay = 0.16f;
    float hatDecay = 0.04f;
    float hatTone = 1.0f;
    float percTune = 1.0f;
    float gain = 1.0f;
};

struct SectionPlan {
    SectionType type;
    int bars;
};

struct CoverStyle {
    std::string style;
    std::array<uint32_t, 3> colors{};  // 0xRRGGBB
};

struct SongScore {
    std::string id;
    std::string region;
    double bpm = 120.0;
    int keyRoot = 57;        // MIDI note of the tonic near the middle of the keyboard
    std::vector<int> scale;  // semitone offsets of the seven degrees
    uint64_t seed = 1;
    double swing = 0.0;  // share of a 16th by which odd 16ths are late
    bool guide = false;
    bool sevenths = false;
    int riserBeats = 4;  // quarter notes of riser (and climax jump) at the end of the build
    // Tempo drift for beat-tracking test songs; both 0 for the catalogue's steady songs.
    double tempoRamp = 0.0;  // tempo runs linearly from (1 - ramp) to (1 + ramp) x bpm over the bars
    int tempoChangeBar = 0;  // from this bar on the song plays at tempoChangeBpm (0: no change)
    double tempoChangeBpm = 0.0;

    std::vector<SectionPlan> sections;
    std::map<SectionType, std::vector<int>> chords;  // 0-based scale degrees, one per bar
    std::map<SectionType, DrumPattern> drums;
    KitSettings kit;

    ToneSettings bass;
    std::map<SectionType, std::string> bassPatterns;
    ToneSettings lead;
    std::map<SectionType, std::string> leadRhythms;  // two bars of 16ths
    int leadCentre = 69;
    std::string leadShape = "arch";
    bool hasLeadLayer = false;
    ToneSettings leadLayer;  // doubles the climax melody an octave down
    ToneSettings pad;
    bool hasArp = false;
    ToneSettings arp;
    std::string arpPattern;
    std::set<SectionType> arpSections;
    int arpCentre = 72;

    float room = 0.6f;
    float reverbWet = 0.3f;
    double delayBeats = 0.75;
    float delayFeedback = 0.35f;
    CoverStyle cover;

    double BarSeconds() const { return 4.0 * 60.0 / bpm; }
    // Real seconds of a moment given in seconds of the steady bpm grid (identity without drift).
    double WarpTime(double gridSeconds) const;
    int TotalBars() const;
    // Song length including the ringing tail after the last bar.
    double LengthSeconds() const;
    static double TailSeconds() { return 3.5; }

    const std::vector<int>& ChordsFor(SectionType type) const;
    const DrumPattern* DrumsFor(SectionType type) const;

    // Reads and checks every song of a score file; throws std::runtime_error naming the song and field.
    static std::vector<SongScore> LoadFile(const std::string& path);
};

const char* SectionName(SectionType type);

}  // namespace SongSynth
