#pragma once

#include <vector>

#include "Arrangement.h"
#include "MasterChain.h"
#include "SongScore.h"

namespace SongSynth {

// Mixes a song: drums, bass, pad, arpeggio and lead into the dry bus with side-chain ducking,
// then echo, room and the master chain. 44.1 kHz stereo float.
class SongRenderer {
public:
    static constexpr int kSampleRate = 44100;

    enum Part : unsigned {
        kDrums = 1u << 0,
        kBass = 1u << 1,
        kPad = 1u << 2,
        kArp = 1u << 3,
        kLead = 1u << 4,
        kAll = 0xFFu,
    };

    struct Result {
        std::vector<float> left;
        std::vector<float> right;
        MasterChain::Stats stats;
    };

    // parts selects what plays; `master` false leaves the level unnormalised, for balancing parts.
    static Result Render(const SongScore& score, const Arrangement& arrangement, unsigned parts = kAll,
                         bool master = true);
};

}  // namespace SongSynth
