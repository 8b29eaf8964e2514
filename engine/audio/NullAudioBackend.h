#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioStreamReader.h"
#include "engine/audio/AudioStreamWindow.h"

namespace Engine {

// Silent output that keeps time like a real one: every frame each playing voice moves on by the
// unscaled frame time times its pitch, a non-looping voice stops at the clip's end and a looping one
// wraps. A frame's time was spent before the frame began, so a change made during frame N (start,
// resume, seek) shows from frame N + 1's advance, and a voice paused during frame N still gets frame N's
// advance; a change made between frames applies to the next frame. Headless runs and machines without
// a sound device use it. A streamed clip is decoded only where its frames are read (the spectrum), from
// the play position the clock gives, so a run decodes the same frames whatever the machine.
class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }

    VoiceId CreateVoice(const AudioClip& clip) override;
    void DestroyVoice(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    float GetGain(VoiceId voice) const override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    VoiceState GetState(VoiceId voice) const override;
    double GetPosition(VoiceId voice) const override;
    void SetPosition(VoiceId voice, double seconds) override;
    void Update(float unscaledDeltaTime) override;
    bool ReadStreamFrames(VoiceId voice, int64_t first, int count, int channel, float* out) override;

    size_t voiceCount() const { return m_voices.size(); }

private:
    struct Voice {
        double frames = 0.0;      // clip length in sample frames
        double sampleRate = 1.0;  // frames per second
        double position = 0.0;    // in frames
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        VoiceState state = VoiceState::Stopped;
        VoiceState stateAtFrameStart = VoiceState::Stopped;  // valid when changedFrame is this frame
        int64_t changedFrame = -1;
        int64_t seekFrame = -1;
        const AudioClip* streamed = nullptr;        // the clip, when it is streamed
        std::unique_ptr<AudioStreamReader> reader;  // made at the first read
        std::unique_ptr<AudioStreamWindow> window;
        std::vector<int16_t> block;  // decoded frames on their way into the window
    };
    // Decodes the voice's clip so that its window holds frames [begin, end) where the clip has them.
    static void DecodeInto(Voice& v, int64_t begin, int64_t end);
    static void SetState(Voice& v, VoiceState state);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_nextId = 1;
};

}  // namespace Engine
