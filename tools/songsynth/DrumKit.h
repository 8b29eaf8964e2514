#pragma once

#include <cstdint>
#include <vector>

#include "Arrangement.h"
#include "MixBus.h"
#include "SongScore.h"

namespace SongSynth {

// Synthesised drums: pitch-swept sine kick, tone-and-noise snare, clap bursts, metallic hats and
// cymbal, shaker, tuned hand drums, rim, toms and the noise riser of a build.
class DrumKit {
public:
    DrumKit(const KitSettings& kit, uint64_t seed);
    void Render(const std::vector<DrumHit>& hits, MixBus& bus) const;
    // Side-chain curve: 1 right after each kick, falling back to 0 over about a quarter second.
    static void WriteSidechain(const std::vector<DrumHit>& hits, MixBus& bus);

private:
    void RenderHit(const DrumHit& hit, MixBus& bus, uint64_t hitSeed) const;
    KitSettings m_Kit;
    uint64_t m_Seed;
};

}  // namespace SongSynth
