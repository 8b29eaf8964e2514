/*
 * Renders a song by filling a MixBus part by part, running the echo and the room over its sends,
 * and moving the dry mix into the result. The side-chain curve must be written first, because
 * MixBus::Add reads it while parts render. The result is then either mastered or just measured.
 */
#include "SongRenderer.h"

#include <cmath>

#include "DrumKit.h"
#include "MixBus.h"
#include "Reverb.h"
#include "StereoDelay.h"
#include "ToneSynth.h"

namespace SongSynth {

namespace {
// Level of each part before the master normalises the song; they set the balance of the mix.
constexpr float kBassGain = 0.45f;
constexpr float kLeadGain = 0.55f;
constexpr float kLayerGain = 0.2f;
constexpr float kPadGain = 0.14f;
constexpr float kArpGain = 0.25f;
}  // namespace

SongRenderer::Result SongRenderer::Render(const SongScore& score, const Arrangement& arrangement,
                                          unsigned parts, bool master) {
    const size_t frames = static_cast<size_t>(std::ceil(arrangement.lengthSeconds * kSampleRate));
    MixBus bus(frames, kSampleRate);
    // Written even when drums are not selected, so a part rendered alone ducks as it does in the
    // full mix.
    DrumKit::WriteSidechain(arrangement.drums, bus);
    if (parts & kDrums) {
        DrumKit(score.kit, score.seed).Render(arrangement.drums, bus);
    }
    // Each part has a fixed offset from the song's seed, so leaving one out does not change the
    // seed of another.
    if (parts & kBass) {
        ToneSynth(score.bass, kBassGain, score.seed + 1).Render(arrangement.bass, bus);
    }
    if (parts & kPad) {
        ToneSynth(score.pad, kPadGain, score.seed + 2).Render(arrangement.pad, bus);
    }
    if ((parts & kArp) && score.hasArp) {
        ToneSynth(score.arp, kArpGain, score.seed + 3).Render(arrangement.arp, bus);
    }
    if (parts & kLead) {
        ToneSynth(score.lead, kLeadGain, score.seed + 4).Render(arrangement.lead, bus);
        if (score.hasLeadLayer) {
            ToneSynth(score.leadLayer, kLayerGain, score.seed + 5).Render(arrangement.leadLayer, bus);
        }
    }

    // Uses the song's base tempo: at 120 bpm a beat is 0.5 s, so 0.75 beats give 0.375 s.
    const double beat = 60.0 / score.bpm;
    // The delay is handed the reverb sends as well, so it runs before the reverb reads them.
    StereoDelay(score.delayBeats * beat, score.delayFeedback, kSampleRate)
        .Process(bus.delayL, bus.delayR, bus.dryL, bus.dryR, bus.reverbL, bus.reverbR, 0.3f);
    Reverb(score.room, 0.5f, kSampleRate)
        .Process(bus.reverbL, bus.reverbR, bus.dryL, bus.dryR, score.reverbWet * 3.0f);

    Result result;
    // Moving empties the bus, so this has to come after both effects.
    result.left = std::move(bus.dryL);
    result.right = std::move(bus.dryR);
    if (master) {
        result.stats = MasterChain::Process(result.left, result.right, kSampleRate, MasterChain::Settings{});
    } else {
        result.stats = MasterChain::Measure(result.left, result.right, kSampleRate);
    }
    return result;
}

}  // namespace SongSynth
