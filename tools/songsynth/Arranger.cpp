/*
 * Turns a song score into timed drum hits, notes for bass, lead, pad and arp, and a beat map
 * picked from the same events. Arrange walks the sections with a running bar number, writes the
 * parts into m_Out, then gathers beat candidates, thins them in PickBeats and bends the finished
 * times in ApplyTempoDrift. Until that last step, times are seconds at constant tempo. The parts
 * draw from the shared m_Rng in call order, so an added or removed draw changes the variations
 * after it. Arrange resets m_Out but not the collected spans, kicks and candidates, so use a fresh
 * Arranger for each song.
 */
#include "Arranger.h"

#include <algorithm>
#include <cmath>

namespace SongSynth {

namespace {

// Rounds towards minus infinity, where plain C++ division truncates towards zero, so scale steps
// below the root land in the octave below: FloorDiv(-1, 7) is -1 and FloorDiv(-8, 7) is -2. b must
// be positive.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// The partner of FloorDiv: the result stays in 0..b-1 for negative a too, so Mod(-1, 7) is 6 and
// can index a scale.
int Mod(int a, int b) {
    return ((a % b) + b) % b;
}

// Upper case is a full hit, lower case a normal one and 'g' a faint one. Other characters give 0,
// which callers read as no hit.
float HitVelocity(char c) {
    switch (c) {
        case 'X':
        case 'H':
        case 'M':
        case 'L':
            return 1.0f;
        case 'x':
        case 'h':
        case 'm':
        case 'l':
            return 0.78f;
        case 'g':
            return 0.35f;
        default:
            return 0.0f;
    }
}

// Bars are counted from the start of the section and the pattern wraps by its own length, so 16
// characters repeat each bar and 32 span two: bar 3, step 2 reads index 50 % 32 = 18. The empty
// test also keeps the modulo from dividing by zero.
char PatternAt(const std::string& pattern, int localBar, int step) {
    if (pattern.empty()) {
        return '.';
    }
    return pattern[static_cast<size_t>(localBar * 16 + step) % pattern.size()];
}

// u runs from 0 in the first bar to 1 in the last, and a one-bar section goes straight to 1. In a
// five-bar build, bar 2 has u = 0.5 and a tone of 0.725.
float SectionTone(SectionType type, int localBar, int bars) {
    const float u = bars > 1 ? static_cast<float>(localBar) / static_cast<float>(bars - 1) : 1.0f;
    switch (type) {
        case SectionType::Intro:
            return 0.35f + 0.25f * u;
        case SectionType::Verse:
            return 0.55f;
        case SectionType::Bridge:
            return 0.4f;
        case SectionType::Build:
            return 0.5f + 0.45f * u;
        case SectionType::Climax:
            return 0.9f;
        case SectionType::Outro:
            return 0.6f - 0.3f * u;
    }
    return 0.5f;
}

}  // namespace

// m_Step is one sixteenth note in seconds: 0.125 at 120 bpm. m_CentreStep gets its real value in
// the body because NearestScaleStep reads the score through m_Score.
Arranger::Arranger(const SongScore& score)
    : m_Score(score), m_Rng(score.seed), m_Step(60.0 / score.bpm / 4.0), m_CentreStep(0) {
    m_CentreStep = NearestScaleStep(score.leadCentre);
}

// The grid without swing, used for section ends, the riser and the drop. The step may run past the
// bar, since bar and step are simply added up.
double Arranger::StepTimeStraight(int bar, int step) const {
    return (bar * 16 + step) * m_Step;
}

// Swing delays the odd sixteenths by a fraction of a step. Even steps, bar starts among them,
// agree exactly with StepTimeStraight.
double Arranger::StepTime(int bar, int step) const {
    return StepTimeStraight(bar, step) + ((step & 1) ? m_Score.swing * m_Step : 0.0);
}

// Melody is worked out in scale steps: step 0 is keyRoot and seven steps make an octave. Step -1
// becomes keyRoot - 12 + scale[6], the top scale note of the octave below.
int Arranger::ScaleStepToMidi(int step) const {
    return m_Score.keyRoot + 12 * FloorDiv(step, 7) + m_Score.scale[Mod(step, 7)];
}

// Searches four octaves either side of keyRoot. The strict comparison gives a tie to the lower
// step.
int Arranger::NearestScaleStep(int midi) const {
    int best = 0;
    int bestDistance = 1000;
    for (int s = -28; s <= 28; ++s) {
        const int d = std::abs(ScaleStepToMidi(s) - midi);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

int Arranger::ChordRootStep(int degree) const {
    // The chord root placed within half an octave of the melody's centre.
    int step = degree + 7 * FloorDiv(m_CentreStep, 7);
    // Whole octaves are added or removed, so the degree is unchanged. With the centre at 9, degree
    // 6 starts at 13, four steps too far, and drops to 6.
    while (step - m_CentreStep > 3) {
        step -= 7;
    }
    while (m_CentreStep - step > 3) {
        step += 7;
    }
    return step;
}

// Chords are thirds stacked on the scale, so their tones lie 0, 2, 4 and, with sevenths, 6 steps
// above the root in any octave. Both arguments are scale steps, not MIDI numbers.
bool Arranger::IsChordTone(int step, int degree) const {
    const int d = Mod(step - degree, 7);
    return d == 0 || d == 2 || d == 4 || (m_Score.sevenths && d == 6);
}

// The order is root, third, fifth, then seventh if used. ArrangeArp picks tones by this index and
// AddPad rotates it for inversions, so keep the order.
std::vector<int> Arranger::ChordPitchClasses(int degree) const {
    std::vector<int> tones;
    const int count = m_Score.sevenths ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        tones.push_back(Mod(
            m_Score.keyRoot + m_Score.scale[Mod(degree + 2 * i, 7)] + 12 * FloorDiv(degree + 2 * i, 7), 12));
    }
    return tones;
}

// Composes a two-bar phrase as scale steps: the rhythm string gives the onsets, then a walk from
// the melody's centre gives the pitches. Steps below 16 follow chord0 and later ones chord1. Draws
// come from the rng passed in, not m_Rng, so the tune does not depend on how many hits the other
// parts played.
Arranger::Motif Arranger::MakeMotif(const std::string& rhythm, int chord0, int chord1, double shapeFlip,
                                    Rng& rng) const {
    struct Onset {
        int step;
        int length;
        bool accent;
    };
    std::vector<Onset> onsets;
    // Dashes lengthen the note before them: "x--.X-" gives a note at 0 of length 3 and an accented
    // one at 4 of length 2. A dash that follows a rest is ignored.
    for (int i = 0; i < static_cast<int>(rhythm.size()); ++i) {
        if (rhythm[i] == 'x' || rhythm[i] == 'X') {
            int length = 1;
            while (i + length < static_cast<int>(rhythm.size()) && rhythm[i + length] == '-') {
                ++length;
            }
            onsets.push_back({i, length, rhythm[i] == 'X'});
        }
    }
    // The contour in scale steps around the centre, for u from 0 to 1. An arch goes from -1.5 up
    // to 2.5 and back; a name that matches none of the three falls from 2.5 to -2.5. A negative
    // shapeFlip turns the curve over.
    const auto shape = [&](double u) {
        const std::string& s = m_Score.leadShape;
        double v = 0.0;
        if (s == "arch") {
            v = 4.0 * std::sin(3.14159265 * u) - 1.5;
        } else if (s == "wave") {
            v = 3.0 * std::sin(2.0 * 3.14159265 * u);
        } else if (s == "rise") {
            v = -2.5 + 5.0 * u;
        } else {
            v = 2.5 - 5.0 * u;
        }
        return v * shapeFlip;
    };

    Motif motif{{}, chord0, chord1};
    const int n = static_cast<int>(onsets.size());
    int prev = m_CentreStep;
    int lastDelta = 0;
    for (int i = 0; i < n; ++i) {
        const Onset& o = onsets[i];
        const int degree = o.step < 16 ? chord0 : chord1;
        const double u = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        const double desired = m_CentreStep + shape(u);
        // Strong notes must sound on the chord, while the rest may pass between its tones.
        // PlayMotif repeats this test after transposing, so a change here belongs there too.
        const bool strong = i == 0 || i == n - 1 || o.step % 8 == 0 || o.length >= 3 || o.accent;
        int pitch = prev;
        if (strong) {
            double bestCost = 1e9;
            // Nine neighbouring steps always contain a chord tone, so one is found. The cost
            // weighs distance from the contour, size of leap and repetition, plus some chance.
            // With prev 0, desired 2 and a triad on 0, step 2 costs 1.0 and staying on 0 costs 2.2
            // before the random part.
            for (int s = prev - 4; s <= prev + 4; ++s) {
                if (!IsChordTone(s, degree)) {
                    continue;
                }
                const double cost = std::fabs(s - desired) * 0.7 + std::abs(s - prev) * 0.5 +
                                    (s == prev ? 0.8 : 0.0) + rng.Uniform() * 0.6;
                if (cost < bestCost) {
                    bestCost = cost;
                    pitch = s;
                }
            }
        } else {
            // Weak notes head for the contour; within half a step of it the direction is a coin
            // toss.
            int direction =
                desired > prev + 0.5 ? 1 : (desired < prev - 0.5 ? -1 : (rng.Chance(0.5) ? 1 : -1));
            const double r = rng.Uniform();
            // One draw decides the move: below 0.62 a step in that direction, below 0.8 two steps,
            // below 0.9 a step the other way, otherwise the note repeats.
            int delta = r < 0.62 ? direction : (r < 0.8 ? 2 * direction : (r < 0.9 ? -direction : 0));
            // Avoid trills: a step straight back usually carries on instead.
            if (lastDelta != 0 && delta == -lastDelta && rng.Chance(0.65)) {
                delta = lastDelta;
            }
            pitch = prev + delta;
        }
        // Keeps the phrase singable around the centre, whatever the walk did. The chord test has
        // to come after it, because the clamp can change a strong note's pitch.
        pitch = std::clamp(pitch, m_CentreStep - 5, m_CentreStep + 6);
        if (strong && !IsChordTone(pitch, degree)) {
            // The clamp moved it off the chord: take the nearest chord tone inside the range.
            for (int d = 1; d < 4; ++d) {
                if (IsChordTone(pitch - d, degree)) {
                    pitch -= d;
                    break;
                }
                if (IsChordTone(pitch + d, degree) && pitch + d <= m_CentreStep + 6) {
                    pitch += d;
                    break;
                }
            }
        }
        motif.notes.push_back({o.step, o.length, o.accent, pitch});
        // Measured after the clamp, so the trill test on the next note sees the move that is
        // really heard.
        lastDelta = pitch - prev;
        prev = pitch;
    }
    return motif;
}

// Plays a stored phrase from the given bar, over chords that may differ from those it was made
// for. It appends to the lead, to a copy twelve semitones lower if layer is set, and to beats
// unless that is null.
void Arranger::PlayMotif(const Motif& motif, int bar, int chord0, int chord1, bool cadence, float velocity,
                         float tone, bool layer, std::vector<BeatCandidate>* beats) {
    // Diatonic transposition by the nearest interval between the first chords, so the contour stays;
    // strong notes of the second bar then settle on the nearest tone of its own chord.
    int shift = Mod(chord0 - motif.chord0, 7);
    // Folds the interval into -3..3 so the phrase moves the short way: from chord 0 to chord 5 it
    // goes down two steps, not up five.
    if (shift > 3) {
        shift -= 7;
    }
    int lowest = 1000;
    int highest = -1000;
    for (const MotifNote& m : motif.notes) {
        lowest = std::min(lowest, m.pitch + shift);
        highest = std::max(highest, m.pitch + shift);
    }
    // The phrase moves by a whole octave as one, so its contour survives. A top note at centre + 6
    // with a shift of 3 reaches centre + 9, over the limit, and everything drops seven steps. With
    // no notes the start values of lowest and highest give 0.
    const int octave = highest > m_CentreStep + 8 ? -7 : (lowest < m_CentreStep - 7 ? 7 : 0);
    for (size_t i = 0; i < motif.notes.size(); ++i) {
        const MotifNote& m = motif.notes[i];
        const int degree = m.step < 16 ? chord0 : chord1;
        int step = m.pitch + shift + octave;
        const bool strong =
            i == 0 || i + 1 == motif.notes.size() || m.step % 8 == 0 || m.length >= 3 || m.accent;
        if (strong && !IsChordTone(step, degree)) {
            // Tries first the way the melody was already moving, so that settling on the chord is
            // less likely to reverse the contour. The first note and repeated notes try upwards
            // first.
            const int direction = i > 0 && motif.notes[i].pitch < motif.notes[i - 1].pitch ? -1 : 1;
            for (int d = 1; d <= 3; ++d) {
                if (IsChordTone(step + direction * d, degree)) {
                    step += direction * d;
                    break;
                }
                if (IsChordTone(step - direction * d, degree)) {
                    step -= direction * d;
                    break;
                }
            }
        }
        int length = m.length;
        const bool last = i + 1 == motif.notes.size();
        if (cadence && last) {
            // Close the phrase on the root or third of the chord, held to the end of the two bars.
            int best = step;
            // The nearest root or third wins, the lower one first. From a fifth, distances 0 and 1
            // fail and two steps down is the third.
            for (int d = 0; d < 4; ++d) {
                if (Mod(step - d - degree, 7) == 0 || Mod(step - d - degree, 7) == 2) {
                    best = step - d;
                    break;
                }
                if (Mod(step + d - degree, 7) == 0 || Mod(step + d - degree, 7) == 2) {
                    best = step + d;
                    break;
                }
            }
            step = best;
            // Never shortens the written note. A last note at step 28 gets at least 4 sixteenths
            // and one at step 16 at least 12, so the added length stays inside the two bars.
            length = std::max(length, std::min(12, 32 - m.step));
        }
        const int midi = ScaleStepToMidi(step);
        const int stepInBar = m.step % 16;
        // Motif steps run over two bars, so step 20 is step 4 of the following bar.
        const int noteBar = bar + m.step / 16;
        const double t = StepTime(noteBar, stepInBar);
        const double end = StepTime(noteBar, stepInBar) + length * m_Step;
        float v = velocity * (m.accent ? 1.0f : 0.84f) + (stepInBar % 4 == 0 ? 0.05f : 0.0f);
        // An accented note on a quarter at velocity 1 starts from 1.05, so the clamp after the
        // noise is what holds it at full scale.
        v = std::clamp(v + static_cast<float>(m_Rng.Noise()) * 0.04f, 0.2f, 1.0f);
        // Leaves a small gap before the next note: longer notes sound for 94% of their written
        // length, single sixteenths for 70%.
        const double held = std::max(m_Step * 0.6, (end - t) * (length > 1 ? 0.94 : 0.7));
        m_Out.lead.push_back({t, held, midi, v, tone});
        if (layer) {
            m_Out.leadLayer.push_back({t, held, midi - 12, v * 0.9f, tone});
        }
        // The exact onset is passed on, so the beat map lines up with the melody to the sample
        // clock's own start times.
        if (beats) {
            beats->push_back({t, m.accent});
        }
    }
}

// Kicks are also noted in m_KickTimes and m_KickAccent, which Arrange later reads by the same
// index, so the two must grow together. The accent is judged on the velocity as passed: a full 'X'
// kick counts, but not after the intro's scale of 0.8.
void Arranger::AddDrum(double time, DrumVoice voice, float velocity, double duration) {
    m_Out.drums.push_back({time, voice, std::clamp(velocity, 0.05f, 1.0f), duration});
    if (voice == DrumVoice::Kick) {
        m_KickTimes.push_back(time);
        m_KickAccent.push_back(velocity >= 0.95f);
    }
}

// Order and duplicates do not matter here, since PickBeats sorts the list and merges near-equal
// times.
void Arranger::AddCandidate(double time, bool heavy) {
    m_Candidates.push_back({time, heavy});
}

// Plays one bar: choose a pattern for the section, thin or enrich it, then walk the sixteenths. A
// section without its own pattern borrows from the verse, which is dereferenced unchecked, so the
// score must have drums for the verse.
void Arranger::ArrangeDrums(SectionType type, int bar, int localBar, int sectionBars, bool nextIsBuild) {
    if (type == SectionType::Build) {
        ArrangeBuildBar(bar, localBar, sectionBars);
        return;
    }
    const DrumPattern& verse = *m_Score.DrumsFor(SectionType::Verse);
    const DrumPattern* own = m_Score.DrumsFor(type);
    DrumPattern p;
    float scale = 1.0f;
    const bool finalBar = type == SectionType::Outro && localBar == sectionBars - 1;
    switch (type) {
        case SectionType::Intro:
            scale = 0.8f;
            if (own) {
                p = *own;
            } else {
                p.hat = verse.hat;
                p.shaker = verse.shaker;
                // The kick joins in the second half: bars 2 and 3 of a four-bar intro.
                if (localBar >= sectionBars / 2) {
                    p.kick = "x.......x.......";
                }
            }
            break;
        case SectionType::Verse:
            p = verse;
            break;
        case SectionType::Bridge:
            scale = 0.85f;
            if (own) {
                p = *own;
            } else {
                p.hat = verse.hat;
                p.shaker = verse.shaker;
                p.perc = verse.perc;
                p.rim = verse.rim;
            }
            break;
        case SectionType::Climax:
            if (own) {
                p = *own;
            } else {
                p = verse;
                // Gives the climax open hats on the off-beat eighths when the verse brings none,
                // which sets it apart from the verse it copies.
                if (p.open.empty()) {
                    p.open = "..x...x...x...x.";
                }
            }
            break;
        case SectionType::Outro:
            if (own) {
                p = *own;
            } else {
                p = verse;
                p.snare.clear();
                p.clap.clear();
                p.open.clear();
            }
            // Applies to a pattern of the outro's own as well, so the second half thins out either
            // way.
            if (localBar >= sectionBars / 2) {
                p.snare.clear();
                p.clap.clear();
                p.perc.clear();
            }
            break;
        // Never reached, as build bars returned at the top.
        case SectionType::Build:
            break;
    }
    // The last outro bar is a single kick and crash; returning here skips the pattern loop.
    if (finalBar) {
        const double t = StepTime(bar, 0);
        AddDrum(t, DrumVoice::Kick, 1.0f);
        AddDrum(t, DrumVoice::Crash, 0.8f);
        return;
    }

    // A fill takes the last quarter of every eighth bar and of the section's last bar. nextIsBuild
    // describes the whole section, so a verse or climax that leads into a build gets no fills in
    // any of its bars.
    const bool fill = (type == SectionType::Verse || type == SectionType::Climax) &&
                      (localBar % 8 == 7 || localBar == sectionBars - 1) && !nextIsBuild;
    // Depends only on the seed and the song's bar number, so it uses no random draw: one bar in
    // three would fill with toms, the others with snare.
    const bool tomFill = (m_Score.seed + static_cast<uint64_t>(bar)) % 3 == 0;
    for (int step = 0; step < 16; ++step) {
        const double t = StepTime(bar, step);
        const auto jitter = [&](double ms) { return t + m_Rng.Noise() * ms * 0.001; };
        const auto human = [&](float v) { return v * scale * (1.0f + m_Rng.Noise() * 0.07f); };
        const bool inFill = fill && step >= 12;
        // Kicks stay exactly on the grid, without jitter or random velocity, because their times
        // and accents feed the beat map.
        if (const float v = HitVelocity(PatternAt(p.kick, localBar, step)); v > 0.0f) {
            AddDrum(t, DrumVoice::Kick, v * scale);
        }
        if (inFill) {
            // Rises from 0.5 at step 12 to 0.89 at step 15. The kick above still plays during a
            // fill, while the continue below mutes the other voices.
            const float v = 0.5f + 0.13f * (step - 12);
            if (tomFill) {
                static const DrumVoice toms[4] = {DrumVoice::TomHigh, DrumVoice::TomHigh, DrumVoice::TomMid,
                                                  DrumVoice::TomLow};
                AddDrum(t, toms[step - 12], human(v));
            } else {
                AddDrum(t, DrumVoice::Snare, human(v));
            }
            continue;
        }
        if (const float v = HitVelocity(PatternAt(p.snare, localBar, step)); v > 0.0f) {
            AddDrum(t, DrumVoice::Snare, human(v));
        }
        if (const float v = HitVelocity(PatternAt(p.clap, localBar, step)); v > 0.0f) {
            AddDrum(t, DrumVoice::Clap, human(v));
        }
        if (const float v = HitVelocity(PatternAt(p.hat, localBar, step)); v > 0.0f) {
            AddDrum(jitter(2.0), DrumVoice::ClosedHat, human(v));
        }
        if (const float v = HitVelocity(PatternAt(p.open, localBar, step)); v > 0.0f) {
            AddDrum(jitter(2.0), DrumVoice::OpenHat, human(v));
        }
        if (const float v = HitVelocity(PatternAt(p.shaker, localBar, step)); v > 0.0f) {
            AddDrum(jitter(3.0), DrumVoice::Shaker, human(v));
        }
        if (const float v = HitVelocity(PatternAt(p.rim, localBar, step)); v > 0.0f) {
            AddDrum(jitter(1.5), DrumVoice::Rim, human(v));
        }
        const char perc = PatternAt(p.perc, localBar, step);
        if (const float v = HitVelocity(perc); v > 0.0f) {
            // In this pattern the letter chooses the drum and its case the loudness. Letters other
            // than h and m, such as 'x' or 'g', play the low drum.
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(perc)));
            const DrumVoice voice =
                lower == 'h' ? DrumVoice::PercHigh : (lower == 'm' ? DrumVoice::PercMid : DrumVoice::PercLow);
            AddDrum(jitter(2.0), voice, human(v));
        }
    }
    const double downbeat = StepTime(bar, 0);
    // A section opening is marked by a crash that is also a heavy beat candidate. The first climax
    // bar is taken by this branch, so the one below handles bars 8, 16 and so on.
    if (localBar == 0 && type != SectionType::Intro) {
        const float v = type == SectionType::Climax ? 1.0f : (type == SectionType::Bridge ? 0.5f : 0.75f);
        AddDrum(downbeat, DrumVoice::Crash, v);
        AddCandidate(downbeat, true);
    } else if (type == SectionType::Climax && localBar % 8 == 0) {
        AddDrum(downbeat, DrumVoice::Crash, 0.85f);
        AddCandidate(downbeat, true);
    }
}

// Plays a bar of the build, growing louder towards the drop. Only the last bar adds the riser,
// which fills its final riserBeats quarters: with riserBeats 2, riserStep is 8 and the patterns
// stop halfway through the bar.
void Arranger::ArrangeBuildBar(int bar, int localBar, int sectionBars) {
    const DrumPattern& verse = *m_Score.DrumsFor(SectionType::Verse);
    const DrumPattern* own = m_Score.DrumsFor(SectionType::Build);
    const bool last = localBar == sectionBars - 1;
    const int riserStep = 16 - 4 * m_Score.riserBeats;
    const int barsLeft = sectionBars - 1 - localBar;
    const std::string kick = own ? own->kick : "x...x...x...x...";
    const std::string hat = own ? own->hat : verse.hat;
    // Without a pattern of its own, the snare goes from two hits a bar to eighths in the
    // next-to-last bar, then to quarters up to the riser.
    const std::string snare =
        own ? own->snare
            : (barsLeft >= 2 ? "....x.......x..."
                             : (barsLeft == 1 ? "x.x.x.x.x.x.x.x." : "x...x...x...x..."));
    // Over four bars the ramp is 0.7, 0.8, 0.9 and 1.0.
    const float ramp = 0.6f + 0.4f * static_cast<float>(localBar + 1) / sectionBars;
    for (int step = 0; step < 16; ++step) {
        if (last && step >= riserStep) {
            break;
        }
        const double t = StepTime(bar, step);
        if (const float v = HitVelocity(PatternAt(kick, localBar, step)); v > 0.0f) {
            AddDrum(t, DrumVoice::Kick, v * ramp);
        }
        if (const float v = HitVelocity(PatternAt(snare, localBar, step)); v > 0.0f) {
            AddDrum(t, DrumVoice::Snare, v * ramp * (1.0f + m_Rng.Noise() * 0.05f));
        }
        if (const float v = HitVelocity(PatternAt(hat, localBar, step)); v > 0.0f) {
            AddDrum(t + m_Rng.Noise() * 0.002, DrumVoice::ClosedHat, v * ramp);
        }
    }
    if (!last) {
        return;
    }
    // The riser: one big hit (the climax beat), a snare roll that thickens from 8ths to 16ths,
    // a noise sweep, and a breath of silence before the drop.
    m_RiserStart = StepTimeStraight(bar, riserStep);
    // PickBeats reads m_RiserStart and m_Drop to place the climax jump, so they are set on the
    // straight grid, where the next section starts.
    m_Drop = StepTimeStraight(bar + 1, 0);
    AddDrum(m_RiserStart, DrumVoice::Kick, 1.0f);
    AddDrum(m_RiserStart, DrumVoice::Clap, 1.0f);
    AddDrum(m_RiserStart, DrumVoice::Crash, 0.6f);
    AddDrum(m_RiserStart, DrumVoice::Riser, 0.9f, m_Drop - m_RiserStart);
    const int rollSteps = 16 - riserStep;
    // k = 0 is the big hit and the last sixteenth stays silent. With riserBeats 2 there are 8
    // steps: odd ones are skipped below 4, so the snare plays at 2, 4, 5 and 6, rising from about
    // 0.46 to 0.79.
    for (int k = 1; k < rollSteps - 1; ++k) {
        if (k < rollSteps / 2 && (k & 1)) {
            continue;
        }
        const float v = 0.3f + 0.65f * static_cast<float>(k) / rollSteps;
        AddDrum(StepTimeStraight(bar, riserStep + k), DrumVoice::Snare, v);
    }
}

// Plays one bar of bass from a pattern of onsets, dashes and chord-tone characters. The verse
// pattern is looked up with at() for every section, so the score must define one.
void Arranger::ArrangeBass(SectionType type, int bar, int localBar, int sectionBars, int degree) {
    const auto own = m_Score.bassPatterns.find(type);
    const std::string& verse = m_Score.bassPatterns.at(SectionType::Verse);
    std::string pattern;
    bool riserBar = false;
    bool finalBar = false;
    switch (type) {
        case SectionType::Intro:
            if (own != m_Score.bassPatterns.end()) {
                pattern = own->second;
            } else if (localBar >= sectionBars / 2) {
                pattern = "x-------------..";
            }
            break;
        case SectionType::Verse:
            pattern = verse;
            break;
        case SectionType::Climax:
            pattern = own != m_Score.bassPatterns.end() ? own->second : verse;
            break;
        case SectionType::Bridge:
            pattern = own != m_Score.bassPatterns.end() ? own->second : "x-------------..";
            break;
        case SectionType::Build:
            pattern = own != m_Score.bassPatterns.end() ? own->second : "x.x.x.x.x.x.x.x.";
            riserBar = localBar == sectionBars - 1;
            break;
        case SectionType::Outro:
            finalBar = localBar == sectionBars - 1;
            if (own != m_Score.bassPatterns.end()) {
                pattern = own->second;
            } else {
                pattern = localBar < sectionBars / 2 ? verse : "x-------------..";
            }
            break;
    }
    int root = m_Score.keyRoot + m_Score.scale[degree];
    // Folds the root into MIDI 28..39. The range is exactly twelve notes wide, so each pitch class
    // has one place and the two loops cannot undo each other.
    while (root > 39) {
        root -= 12;
    }
    while (root < 28) {
        root += 12;
    }
    const float tone = SectionTone(type, localBar, sectionBars);
    if (finalBar) {
        // The closing note rings 1.5 seconds past the end of its bar, into the tail of the song.
        m_Out.bass.push_back({StepTime(bar, 0), 16 * m_Step + 1.5, root, 0.9f, tone});
        return;
    }
    const int riserStep = 16 - 4 * m_Score.riserBeats;
    // Semitones from the chord root up to another chord tone. The modulo repairs the wrap past the
    // top of the scale: in a major key, degree 5 gives 4 - 9 = -5 for its fifth, which becomes 7.
    const auto interval = [&](int chordStep) {
        return Mod(m_Score.scale[Mod(degree + chordStep, 7)] - m_Score.scale[degree], 12);
    };
    for (int step = 0; step < 16; ++step) {
        const char c = PatternAt(pattern, localBar, step);
        // A dash was already counted into the length of its note, so it starts nothing itself.
        if (c == '.' || c == '-') {
            continue;
        }
        if (riserBar && step >= riserStep) {
            break;
        }
        int length = 1;
        // Stops at the bar line, so a note is not tied into the next bar.
        while (step + length < 16 && PatternAt(pattern, localBar, step + length) == '-') {
            ++length;
        }
        int midi = root;
        switch (c) {
            case 'o':
                midi = root + 12;
                break;
            case '5':
                midi = root + interval(4);
                break;
            case '3':
                midi = root + interval(2);
                break;
            case '7':
                // The seventh is placed below the root, where it leads back up to it.
                midi = root + interval(6) - 12;
                break;
            default:
                break;
        }
        const double t = StepTime(bar, step);
        const double held = length * m_Step * (length > 1 ? 0.92 : 0.7);
        float v = (c == 'X' ? 1.0f : 0.82f) + (step == 0 ? 0.06f : 0.0f);
        v = std::clamp(v + m_Rng.Noise() * 0.04f, 0.3f, 1.0f);
        m_Out.bass.push_back({t, held, midi, v, tone});
    }
    // One quarter-long root lands together with the big drum hit; the pattern was cut off at that
    // step.
    if (riserBar) {
        m_Out.bass.push_back({StepTimeStraight(bar, riserStep), 4 * m_Step, root, 1.0f, tone});
    }
}

// Plays one bar of broken chord. Digits 1 to 5 stand for root, third, fifth, then root and third
// an octave higher. Only the step within the bar is used, so the pattern restarts each bar, and it
// must not be empty because its size is the divisor.
void Arranger::ArrangeArp(int bar, int degree, float tone) {
    const std::vector<int> pcs = ChordPitchClasses(degree);
    int base = pcs[0];
    // Brings the root into the octave from arpCentre - 6 to arpCentre + 5; the other tones are
    // stacked above it.
    while (base < m_Score.arpCentre - 6) {
        base += 12;
    }
    while (base > m_Score.arpCentre + 5) {
        base -= 12;
    }
    std::vector<int> tones;
    for (size_t i = 0; i < pcs.size(); ++i) {
        tones.push_back(base + Mod(pcs[i] - pcs[0], 12));
    }
    const int third = tones[1];
    // Drops the seventh if there is one, so the digits mean the same for triads and seventh
    // chords.
    tones.resize(3);
    tones.push_back(base + 12);
    tones.push_back(third + 12);
    const std::string& p = m_Score.arpPattern;
    for (int step = 0; step < 16; ++step) {
        const char c = p[static_cast<size_t>(step) % p.size()];
        if (c < '1' || c > '5') {
            continue;
        }
        int length = 1;
        while (step + length < 16 && p[static_cast<size_t>(step + length) % p.size()] == '-') {
            ++length;
        }
        const float v = std::clamp((step % 4 == 0 ? 0.85f : 0.68f) + m_Rng.Noise() * 0.05f, 0.2f, 1.0f);
        m_Out.arp.push_back({StepTime(bar, step), length * m_Step * 0.8, tones[c - '1'], v, tone});
    }
}

// Adds one held chord. m_PadVoicing carries the chosen notes to the next call, across sections
// too, so the pads must be added in playing order.
void Arranger::AddPad(int bar, int bars, int degree, float tone, float velocity) {
    std::vector<int> pcs = ChordPitchClasses(degree);
    // Closest voicing to the previous chord inside E3..F5: the pad moves as little as possible.
    std::vector<int> best;
    int bestCost = 1 << 30;
    for (size_t inversion = 0; inversion < pcs.size(); ++inversion) {
        // Thirteen neighbouring keys contain each pitch class at least once, so each inversion has
        // a lowest note to start from.
        for (int low = 52; low <= 64; ++low) {
            if (Mod(low, 12) != pcs[inversion]) {
                continue;
            }
            std::vector<int> voicing{low};
            // Builds upwards in close position: each voice takes the first key above the previous
            // one that matches the next chord tone.
            for (size_t k = 1; k < pcs.size(); ++k) {
                int next = voicing.back() + 1;
                while (Mod(next, 12) != pcs[(inversion + k) % pcs.size()]) {
                    ++next;
                }
                voicing.push_back(next);
            }
            if (voicing.back() > 77) {
                continue;
            }
            int cost = 0;
            // The cost is the total movement of the voices. From 60, 64, 67 to an F major chord,
            // 60, 65, 69 costs 3 and 57, 60, 65 costs 9, so the first wins. With no previous chord
            // of the same size, nearness to key 62 decides.
            if (m_PadVoicing.size() == voicing.size()) {
                for (size_t k = 0; k < voicing.size(); ++k) {
                    cost += std::abs(voicing[k] - m_PadVoicing[k]);
                }
            } else {
                for (int v : voicing) {
                    cost += std::abs(v - 62);
                }
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = voicing;
            }
        }
    }
    m_PadVoicing = best;
    const double t = StepTime(bar, 0);
    const double held = bars * 16 * m_Step;
    for (int midi : best) {
        m_Out.pad.push_back({t, held, midi, std::clamp(velocity + m_Rng.Noise() * 0.03f, 0.1f, 1.0f), tone});
    }
}

// Writes the parts section by section, then works on the whole song: hat lengths, beat candidates,
// beat choice and tempo drift. Those later steps need the complete drum and melody lists.
Arrangement Arranger::Arrange() {
    m_Out = Arrangement{};
    const int totalBars = m_Score.TotalBars();
    m_Out.lengthSeconds = totalBars * m_Score.BarSeconds() + SongScore::TailSeconds();
    std::vector<BeatCandidate> leadOnsets;

    int bar = 0;
    for (size_t si = 0; si < m_Score.sections.size(); ++si) {
        const SectionPlan& plan = m_Score.sections[si];
        const SectionType type = plan.type;
        const bool nextIsBuild =
            si + 1 < m_Score.sections.size() && m_Score.sections[si + 1].type == SectionType::Build;
        const std::vector<int>& progression = m_Score.ChordsFor(type);
        // The progression repeats bar by bar from the start of each section, except that the last
        // outro bar is always the tonic.
        const auto degreeAt = [&](int localBar) {
            if (type == SectionType::Outro && localBar == plan.bars - 1) {
                return 0;
            }
            return progression[static_cast<size_t>(localBar) % progression.size()];
        };
        // Spans follow each other without gaps, which lets the later lookups compare only against
        // the end.
        m_Spans.push_back({type, StepTime(bar, 0), StepTimeStraight(bar + plan.bars, 0)});
        if (type == SectionType::Climax) {
            m_Out.climaxStart = StepTimeStraight(bar, 0);
            m_Out.climaxEnd = StepTimeStraight(bar + plan.bars, 0);
        }

        for (int lb = 0; lb < plan.bars; ++lb) {
            const int degree = degreeAt(lb);
            ArrangeDrums(type, bar + lb, lb, plan.bars, nextIsBuild);
            ArrangeBass(type, bar + lb, lb, plan.bars, degree);
            const bool riserBar = type == SectionType::Build && lb == plan.bars - 1;
            const bool finalBar = type == SectionType::Outro && lb == plan.bars - 1;
            if (m_Score.hasArp && m_Score.arpSections.count(type) && !riserBar && !finalBar) {
                ArrangeArp(bar + lb, degree, SectionTone(type, lb, plan.bars));
            }
        }
        // Pad: one held chord per run of bars with the same harmony.
        const float padVelocity =
            type == SectionType::Climax ? 0.8f : (type == SectionType::Intro ? 0.8f : 0.7f);
        for (int lb = 0; lb < plan.bars;) {
            int run = 1;
            // Chords 0, 0, 3, 4 become one pad of two bars and two of one bar. The final outro bar
            // is kept apart even after another tonic bar, so that it can be held longer.
            while (lb + run < plan.bars && degreeAt(lb + run) == degreeAt(lb) &&
                   !(type == SectionType::Outro && lb + run == plan.bars - 1)) {
                ++run;
            }
            const bool finalChord = type == SectionType::Outro && lb + run == plan.bars;
            // The last chord is held one bar beyond the music, into the tail.
            AddPad(bar + lb, finalChord ? run + 1 : run, degreeAt(lb), SectionTone(type, lb, plan.bars),
                   padVelocity);
            lb += run;
        }

        // Melody, in two-bar units: A A B A' (the last one closes on the chord).
        if (type == SectionType::Verse || type == SectionType::Bridge || type == SectionType::Climax ||
            type == SectionType::Outro) {
            const SectionType rhythmType = type == SectionType::Outro ? SectionType::Verse : type;
            const auto rhythm = m_Score.leadRhythms.count(rhythmType)
                                    ? m_Score.leadRhythms.at(rhythmType)
                                    : m_Score.leadRhythms.at(SectionType::Verse);
            const std::vector<int>& prog = m_Score.ChordsFor(rhythmType);
            const size_t pn = prog.size();
            // Seeded from the section type, not from its position, so each verse has the same
            // tune, and the outro, which borrows the verse type, quotes it.
            Rng motifRng(m_Score.seed * 7919 + static_cast<uint64_t>(rhythmType) * 104729);
            const int savedCentre = m_CentreStep;
            // Lifts the climax and lowers the bridge. MakeMotif and PlayMotif both measure their
            // range from this centre, so it is restored only after the last unit has been played.
            if (type == SectionType::Climax) {
                m_CentreStep += 2;
            } else if (type == SectionType::Bridge) {
                m_CentreStep -= 1;
            }
            // The modulo lets progressions shorter than four chords wrap round.
            const Motif a = MakeMotif(rhythm, prog[0], prog[1 % pn], 1.0, motifRng);
            const Motif b = MakeMotif(rhythm, prog[2 % pn], prog[3 % pn], -0.7, motifRng);
            // The second eight bars answer with a new contrasting phrase.
            const Motif b2 = MakeMotif(rhythm, prog[2 % pn], prog[3 % pn], 0.6, motifRng);
            // The outro plays far less melody and keeps its last bar free: eight bars give (8 - 1)
            // / 4 = 1 unit. Elsewhere an odd last bar has no melody.
            const int units = type == SectionType::Outro ? (plan.bars - 1) / 4 : plan.bars / 2;
            const float velocity =
                type == SectionType::Climax ? 1.0f : (type == SectionType::Bridge ? 0.78f : 0.9f);
            for (int u = 0; u < units; ++u) {
                const int lb = u * 2;
                const int phase = u % 4;
                const bool cadence = phase == 3 || u == units - 1;
                // Over eight units the order is a, a, b, a, a, a, b2, a, with a cadence on the
                // fourth and eighth and on whichever unit comes last.
                const Motif& m = phase == 2 ? ((u / 4) % 2 == 1 ? b2 : b) : a;
                const float tone = SectionTone(type, lb, plan.bars);
                PlayMotif(m, bar + lb, degreeAt(lb), degreeAt(lb + 1), cadence, velocity, tone,
                          type == SectionType::Climax && m_Score.hasLeadLayer, &leadOnsets);
            }
            m_CentreStep = savedCentre;
        }
        if (type == SectionType::Outro) {
            // Last note: the tonic, held over the final chord.
            const int lastBar = bar + plan.bars - 1;
            const int tonic = ScaleStepToMidi(ChordRootStep(0));
            m_Out.lead.push_back({StepTime(lastBar, 0), 16 * m_Step, tonic, 0.7f, 0.4f});
            m_LastBarStart = StepTime(lastBar, 0);
            AddCandidate(m_LastBarStart, true);
        }
        bar += plan.bars;
    }

    // The choke search below looks only forward, so it depends on this order. Hits at the same
    // time may end up in either order.
    std::sort(m_Out.drums.begin(), m_Out.drums.end(),
              [](const DrumHit& x, const DrumHit& y) { return x.time < y.time; });
    // Open hats ring until the next hat chokes them.
    for (size_t i = 0; i < m_Out.drums.size(); ++i) {
        DrumHit& h = m_Out.drums[i];
        if (h.voice != DrumVoice::OpenHat) {
            continue;
        }
        h.duration = 0.35;
        for (size_t k = i + 1; k < m_Out.drums.size(); ++k) {
            const DrumHit& next = m_Out.drums[k];
            if (next.voice == DrumVoice::ClosedHat || next.voice == DrumVoice::OpenHat) {
                // With sixteenths of 0.125 s, an open hat at step 2 followed by a closed one at
                // step 4 lasts about 0.25 s; with no hat within 0.35 s it keeps the full 0.35.
                h.duration = std::min(h.duration, next.time - h.time);
                break;
            }
        }
    }

    for (const BeatCandidate& c : leadOnsets) {
        AddCandidate(c.time, c.heavy);
    }
    const double quarter = 4.0 * m_Step;
    const auto spanOf = [&](double t) -> const SectionSpan& {
        for (const SectionSpan& s : m_Spans) {
            // The small margin puts a time that falls on a boundary, give or take rounding, into
            // the section that starts there.
            if (t < s.end - 1e-9) {
                return s;
            }
        }
        return m_Spans.back();
    };
    // Kicks carry the beat where the melody rests; in intro, build and outro they are the beat.
    for (size_t k = 0; k < m_KickTimes.size(); ++k) {
        const double t = m_KickTimes[k];
        const SectionType type = spanOf(t).type;
        bool melodyNear = false;
        if (type != SectionType::Intro && type != SectionType::Build) {
            for (const BeatCandidate& c : leadOnsets) {
                // A kick is dropped when a melody onset lies within 0.9 of a quarter, 0.45 s at
                // 120 bpm. Intro and build skip this test.
                if (std::fabs(c.time - t) < quarter * 0.9) {
                    melodyNear = true;
                    break;
                }
            }
        }
        if (!melodyNear) {
            AddCandidate(t, m_KickAccent[k]);
        }
    }
    // Intro bars without a kick: the chord changes.
    for (const SectionSpan& s : m_Spans) {
        if (s.type != SectionType::Intro) {
            continue;
        }
        for (double t = s.start; t < s.end - 1e-9; t += 16 * m_Step) {
            // The margin at both ends makes a kick on a bar line count for the bar it opens.
            const bool kick = std::any_of(m_KickTimes.begin(), m_KickTimes.end(), [&](double k) {
                return k >= t - 1e-9 && k < t + 16 * m_Step - 1e-9;
            });
            if (!kick) {
                AddCandidate(t, false);
            }
        }
    }
    // PickBeats compares times with the section spans, the riser and the drop, which stay at
    // constant tempo, so it has to run before the drift is applied.
    PickBeats();
    ApplyTempoDrift();
    // The pulse the music is felt on: every quarter note of the bars, on the same clock as the notes.
    for (int q = 0; q < totalBars * 4; ++q) {
        // ApplyTempoDrift does not touch this list, so the pulse is warped as it is written.
        m_Out.beatTimes.push_back(m_Score.WarpTime(q * 4.0 * m_Step));
    }
    return m_Out;
}

// Moves the finished parts, beats and climax limits onto the drifting clock. Order is kept as long
// as WarpTime never runs backwards.
void Arranger::ApplyTempoDrift() {
    if (m_Score.tempoRamp <= 0.0 && m_Score.tempoChangeBar <= 0) {
        return;
    }
    const auto warpSpan = [&](double& time, double& duration) {
        // The end must be computed before time is overwritten. Warping both ends, not the
        // duration, keeps notes that touched still touching.
        const double end = m_Score.WarpTime(time + duration);
        time = m_Score.WarpTime(time);
        duration = end - time;
    };
    for (DrumHit& h : m_Out.drums) {
        warpSpan(h.time, h.duration);
    }
    for (std::vector<NoteEvent>* part :
         {&m_Out.bass, &m_Out.lead, &m_Out.leadLayer, &m_Out.pad, &m_Out.arp}) {
        for (NoteEvent& n : *part) {
            warpSpan(n.time, n.duration);
        }
    }
    for (BeatPoint& b : m_Out.beats) {
        b.timeMs = static_cast<int>(std::lround(m_Score.WarpTime(b.timeMs / 1000.0) * 1000.0));
    }
    // Only the bars follow the tempo; the tail keeps its length in seconds.
    const double bars = m_Out.lengthSeconds - SongScore::TailSeconds();
    m_Out.lengthSeconds = m_Score.WarpTime(bars) + SongScore::TailSeconds();
    m_Out.climaxStart = m_Score.WarpTime(m_Out.climaxStart);
    m_Out.climaxEnd = m_Score.WarpTime(m_Out.climaxEnd);
}

// Thins the candidates into a playable beat map: sort and merge, enforce a minimum gap, insert the
// jump before the drop, mark the end of the climax and remove equal milliseconds.
void Arranger::PickBeats() {
    const double q = 4.0 * m_Step;
    const bool guide = m_Score.guide;
    // With guide set, the gap is a whole number of quarters. Otherwise a floor in seconds takes
    // over at fast tempos: at 120 bpm an eighth is 0.25 s, so a verse uses 0.28, while at 90 bpm
    // the eighth of 0.33 s stands.
    const auto gapFor = [&](SectionType type) {
        switch (type) {
            case SectionType::Intro:
                return guide ? 2.0 * q : std::max(q, 0.42);
            case SectionType::Verse:
                return guide ? q : std::max(q / 2.0, 0.28);
            case SectionType::Bridge:
                return guide ? 2.0 * q : std::max(q, 0.38);
            case SectionType::Build:
                return guide ? q : std::max(q / 2.0, 0.3);
            case SectionType::Climax:
                return guide ? q : std::max(q / 2.0, 0.3);
            case SectionType::Outro:
                return guide ? 2.0 * q : std::max(q, 0.4);
        }
        return q;
    };
    const auto typeAt = [&](double t) {
        for (const SectionSpan& s : m_Spans) {
            if (t < s.end - 1e-9) {
                return s.type;
            }
        }
        return m_Spans.back().type;
    };

    std::vector<BeatCandidate> all = m_Candidates;
    std::sort(all.begin(), all.end(),
              [](const BeatCandidate& a, const BeatCandidate& b) { return a.time < b.time; });
    std::vector<BeatCandidate> merged;
    for (const BeatCandidate& c : all) {
        // A melody note, kick and crash on one downbeat become one beat, heavy if any of them was.
        // The first time is kept, so a chain of close events cannot stretch the merge beyond 15
        // ms.
        if (!merged.empty() && c.time - merged.back().time < 0.015) {
            merged.back().heavy = merged.back().heavy || c.heavy;
            continue;
        }
        merged.push_back(c);
    }

    constexpr double kFirstBeat = 1.8;  // seconds of road before the first pickup
    std::vector<BeatCandidate> kept;
    for (const BeatCandidate& c : merged) {
        if (c.time < kFirstBeat) {
            continue;
        }
        // The hit at the riser start is removed here too; it returns below as the StartHigh beat.
        if (c.time > m_RiserStart - gapFor(SectionType::Build) && c.time < m_Drop - 1e-6) {
            continue;  // the climax jump: nothing between the climax beat and the drop
        }
        if (!kept.empty() && c.time - kept.back().time < gapFor(typeAt(c.time))) {
            // An accent wins over a plain beat it crowds out, if that keeps the spacing.
            if (c.heavy && !kept.back().heavy &&
                (kept.size() < 2 || c.time - kept[kept.size() - 2].time >= gapFor(typeAt(c.time)))) {
                kept.back() = c;
            }
            continue;
        }
        kept.push_back(c);
    }

    std::vector<BeatPoint> beats;
    bool dropPlaced = false;
    for (const BeatCandidate& c : kept) {
        // The first kept beat at or after the drop triggers the pair: StartHigh at the riser, then
        // the drop. If that beat is not on the drop itself, a heavy one is added there.
        if (!dropPlaced && c.time >= m_Drop - 1e-6) {
            beats.push_back({static_cast<int>(std::lround(m_RiserStart * 1000.0)), BeatKind::StartHigh});
            if (std::fabs(c.time - m_Drop) > 1e-3) {
                beats.push_back({static_cast<int>(std::lround(m_Drop * 1000.0)), BeatKind::Heavy});
            }
            dropPlaced = true;
        }
        // A drop beat inserted above took no part in the spacing test, so followers that are too
        // close to it are removed here.
        if (dropPlaced && c.time > m_Drop + 1e-6 && c.time - m_Drop < gapFor(SectionType::Climax)) {
            continue;
        }
        beats.push_back({static_cast<int>(std::lround(c.time * 1000.0)),
                         std::fabs(c.time - m_Drop) < 1e-3 ? BeatKind::Heavy
                                                           : (c.heavy ? BeatKind::Heavy : BeatKind::Light)});
    }
    // The last beat inside the climax closes it.
    for (size_t i = beats.size(); i-- > 0;) {
        if (beats[i].timeMs < static_cast<int>(std::lround(m_Out.climaxEnd * 1000.0)) &&
            beats[i].kind != BeatKind::StartHigh) {
            if (beats[i].timeMs > static_cast<int>(std::lround(m_Drop * 1000.0))) {
                beats[i].kind = BeatKind::EndHigh;
            }
            break;
        }
    }
    // Integer milliseconds could collide for events less than 1 ms apart.
    std::vector<BeatPoint> unique;
    for (const BeatPoint& b : beats) {
        // Keeps the times strictly increasing; of two beats in the same millisecond the earlier
        // entry stays.
        if (!unique.empty() && b.timeMs <= unique.back().timeMs) {
            continue;
        }
        unique.push_back(b);
    }
    m_Out.beats = std::move(unique);
}

}  // namespace SongSynth
