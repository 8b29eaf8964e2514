#pragma once

#include <vector>

#include "Arrangement.h"
#include "Rng.h"
#include "SongScore.h"

namespace SongSynth {

// Turns a score into notes and drum hits bar by bar, and picks the beat map from those events:
// melody onsets where the lead plays, kicks (or chord changes) elsewhere, thinned to a playable
// spacing; the climax beat sits where the riser starts, so the climax jump lasts until the drop.
class Arranger {
public:
    explicit Arranger(const SongScore& score);
    Arrangement Arrange();

private:
    struct MotifNote {
        int step;  // 0..31 within two bars
        int length;
        bool accent;
        int pitch;  // scale step, over the chords the motif was made on
    };
    struct Motif {
        std::vector<MotifNote> notes;
        int chord0;  // degrees of the two bars it was made on
        int chord1;
    };

    struct BeatCandidate {
        double time;
        bool heavy;
    };

    double StepTime(int bar, int step) const;
    double StepTimeStraight(int bar, int step) const;
    int ScaleStepToMidi(int step) const;
    int NearestScaleStep(int midi) const;
    int ChordRootStep(int degree) const;
    bool IsChordTone(int step, int degree) const;
    std::vector<int> ChordPitchClasses(int degree) const;

    Motif MakeMotif(const std::string& rhythm, int chord0, int chord1, double shapeFlip, Rng& rng) const;
    void PlayMotif(const Motif& motif, int bar, int chord0, int chord1, bool cadence, float velocity,
                   float tone, bool layer, std::vector<BeatCandidate>* beats);

    void ArrangeDrums(SectionType type, int bar, int localBar, int sectionBars, bool nextIsBuild);
    void ArrangeBuildBar(int bar, int localBar, int sectionBars);
    void ArrangeBass(SectionType type, int bar, int localBar, int sectionBars, int degree);
    void ArrangeArp(int bar, int degree, float tone);
    void AddPad(int bar, int bars, int degree, float tone, float velocity);
    void AddDrum(double time, DrumVoice voice, float velocity, double duration = 0.0);
    void AddCandidate(double time, bool heavy);

    void PickBeats();
    // Moves every event from the steady grid onto the score's drifting tempo.
    void ApplyTempoDrift();

    const SongScore& m_Score;
    Rng m_Rng;
    Arrangement m_Out;
    double m_Step;  // seconds per 16th
    int m_CentreStep;
    std::vector<int> m_PadVoicing;

    struct SectionSpan {
        SectionType type;
        double start;
        double end;
    };
    std::vector<SectionSpan> m_Spans;
    std::vector<BeatCandidate> m_Candidates;
    std::vector<double> m_KickTimes;
    std::vector<bool> m_KickAccent;
    double m_RiserStart = 0.0;
    double m_Drop = 0.0;
    double m_LastBarStart = 0.0;
};

}  // namespace SongSynth
