#pragma once

#include <cstdint>
#include <vector>

#include "Arrangement.h"
#include "MixBus.h"
#include "SongScore.h"

namespace SongSynth {

// Renders the notes of one melodic part with its timbre: detuned saws, pulse, two-operator FM,
// plucked string, flute, drawbar organ or driven sine, each through an ADSR envelope and, for
// the subtractive timbres, a swept resonant low-pass.
class ToneSynth {
public:
    ToneSynth(const ToneSettings& settings, float roleGain, uint64_t seed);
    void Render(const std::vector<NoteEvent>& notes, MixBus& bus) const;

private:
    void RenderNote(const NoteEvent& note, MixBus& bus, uint64_t noteSeed) const;
    ToneSettings m_Settings;
    float m_RoleGain;
    uint64_t m_Seed;
};

}  // namespace SongSynth
