#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Sound through OpenAL: one AL source per voice, one 16-bit buffer per clip (uploaded when the clip
// first plays, shared by its voices, deleted with the clip). Clips with more than two channels are
// mixed down to stereo. Sources are head-relative: the game's sound is not positional.
class OpenALAudioBackend : public AudioBackend {
public:
    OpenALAudioBackend() = default;
    ~OpenALAudioBackend() override;

    // Opens the named output (empty: the system default) and makes its context current.
    // On failure returns false with the reason in *error and holds nothing.
    bool Open(const std::string& deviceName, std::string* error);
    // The name the output reports for itself.
    const std::string& deviceName() const { return m_deviceName; }

    const char* name() const override { return "OpenAL"; }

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
    void ReleaseClip(const AudioClip& clip) override;

private:
    struct Voice {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
        double length = 0.0;         // seconds
        double pendingOffset = 0.0;  // where a stopped voice starts at its next Play
    };
    const Voice* Find(VoiceId voice) const;
    bool UploadClip(const AudioClip& clip, unsigned* buffer);
    void Close();

    void* m_device = nullptr;   // ALCdevice*
    void* m_context = nullptr;  // ALCcontext*
    std::string m_deviceName;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::unordered_map<const AudioClip*, unsigned> m_buffers;  // AL buffer per clip
    VoiceId m_nextId = 1;
};

}  // namespace Engine
