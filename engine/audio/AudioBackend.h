#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

// What a voice is doing as far as the backend knows. A voice that played to its end without looping
// reads Stopped at position 0.
enum class VoiceState { Stopped, Playing, Paused };

// 0 is never a voice.
using VoiceId = uint32_t;

// The sound output behind AudioSource. One voice plays one clip; it is made stopped at position 0.
// Positions are seconds into the clip at normal pitch. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;

    // 0 when no voice can be made (an empty clip, the output's voice limit).
    virtual VoiceId CreateVoice(const AudioClip& clip) = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // gain >= 0 (1 = the clip's level); pitch >= 0 scales speed and frequency together.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual float GetGain(VoiceId voice) const = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    // Starts a stopped voice from its position or resumes a paused one.
    virtual void Play(VoiceId voice) = 0;
    // Holds a playing voice where it is; no effect on a stopped one.
    virtual void Pause(VoiceId voice) = 0;
    // Stops and rewinds to 0.
    virtual void Stop(VoiceId voice) = 0;

    virtual VoiceState GetState(VoiceId voice) const = 0;
    virtual double GetPosition(VoiceId voice) const = 0;
    // Seeks; on a stopped voice the position is where the next Play starts.
    virtual void SetPosition(VoiceId voice, double seconds) = 0;

    // Where a playing voice is as heard: *seconds is the clip position leaving the output now and
    // *latency the output's delay in seconds. False when the output cannot tell (the null backend keeps
    // time by the frame clock, which is then the truth).
    virtual bool GetHeardPosition(VoiceId voice, double* seconds, double* latency) const { return false; }
    // Mixes `sound` at `gain` into what the voice plays, starting exactly at clip second `at` and sounding
    // at normal pitch whatever the voice's pitch. False when that part of the clip may already be on its
    // way to the output, or the backend cannot mix into a voice; nothing is changed then. A seek, stop or
    // destruction of the voice takes back what was mixed into it.
    virtual bool MixInto(VoiceId voice, const AudioClip& sound, double at, float gain) { return false; }
    // Output seconds beyond the heard position (on top of the latency) that the mixer may already have
    // taken from a voice: a sound mixed in must start at least latency plus this much ahead.
    virtual double MixLeadSeconds() const { return 0.0; }

    // Channel `channel` of clip frames [first, first + count) as the voice of a streamed clip plays them
    // (without what was mixed in), full scale 1: what the spectrum reads around the play position. Frames
    // outside the clip or no longer at hand read 0. False when the voice has no streamed clip.
    virtual bool ReadStreamFrames(VoiceId voice, int64_t first, int count, int channel, float* out) {
        return false;
    }
    // The output has gone (a device unplugged): its voices are silent and keep their last position.
    virtual bool lost() const { return false; }

    // Once per frame, with the unscaled frame time.
    virtual void Update(float unscaledDeltaTime) {}
    // The clip is being destroyed and none of its voices remain: drop whatever was made from it.
    virtual void ReleaseClip(const AudioClip& clip) {}
};

}  // namespace Engine
