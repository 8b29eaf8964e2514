#pragma once

#include <vector>

#include "EffectList.h"

namespace SfxGen {

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;
};

// Renders an effect at EffectList::kSampleRate: layers mixed, reverb added, scaled so the peak sits at
// the effect's peakDb, trailing silence trimmed and the end faded so it never stops on a click.
// The same recipe always renders the same samples.
class EffectSynth {
public:
    static StereoBuffer Render(const Effect& effect);
};

}  // namespace SfxGen
