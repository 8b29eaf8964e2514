#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenALStream.h"

namespace Engine {

// Sound through OpenAL: one AL source per voice. A decoded clip has one 16-bit buffer (uploaded when
// the clip first plays, shared by its voices, deleted with the clip; kept mapped where the library can,
// so that sounds can be mixed into a clip as it plays); a streamed clip plays through a buffer queue per
// voice (OpenALStream) that a worker thread keeps filled. Clips with more than two channels are mixed
// down to stereo. Sources are head-relative: the game's sound is not positional. An output that goes
// away (ALC_EXT_disconnect) reads lost(); its voices then hold their positions. One lock guards every
// call into the library, from the main thread and the worker.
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
    bool GetHeardPosition(VoiceId voice, double* seconds, double* latency) const override;
    bool MixInto(VoiceId voice, const AudioClip& sound, double at, float gain) override;
    double MixLeadSeconds() const override;
    bool ReadStreamFrames(VoiceId voice, int64_t first, int count, int channel, float* out) override;
    bool lost() const override { return m_lost.load(); }
    void Update(float unscaledDeltaTime) override;

private:
    struct Voice {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
        double length = 0.0;         // seconds
        double pendingOffset = 0.0;  // where a stopped voice starts at its next Play
        float pitch = 1.0f;
        std::unique_ptr<OpenALStream> stream;  // streamed clips
    };
    // A sound mixed into frames [begin, end) of a clip's buffer, stretched by the pitch it plays at.
    struct Mix {
        int begin = 0;
        int end = 0;
        const AudioClip* sound = nullptr;  // null once the sound is gone
        float gain = 1.0f;
        float pitch = 1.0f;
    };
    const Voice* Find(VoiceId voice) const;
    bool UploadClip(const AudioClip& clip, unsigned* buffer);
    // The buffer's frames [begin, end) as made from the clip (mono, or stereo mixed down), full scale 1.
    static void RenderFrames(const AudioClip& clip, int begin, int end, std::vector<float>& out);
    // Writes frames [begin, end) of the clip's buffer again: its own samples plus the sounds mixed in.
    bool WriteFrames(const AudioClip& clip, int begin, int end);
    // Takes back every sound mixed into the clip's buffer.
    void RestoreMixed(const AudioClip& clip);
    void Close();
    // The worker: tops up the streams' queues and watches the device's connection.
    void RunWorker();
    void CheckConnected();

    void* m_device = nullptr;   // ALCdevice*
    void* m_context = nullptr;  // ALCcontext*
    std::string m_deviceName;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::unordered_map<const AudioClip*, unsigned> m_buffers;  // AL buffer per clip
    std::unordered_map<const AudioClip*, std::vector<Mix>> m_mixed;
    // Clip buffers kept mapped for writing while they play (AL_SOFT(X)_map_buffer): sounds are mixed
    // into that memory, which the mixer reads directly.
    std::unordered_map<const AudioClip*, int16_t*> m_mapped;
    void* m_bufferStorage = nullptr;  // alBufferStorageSOFT
    void* m_mapBuffer = nullptr;      // alMapBufferSOFT
    void* m_unmapBuffer = nullptr;    // alUnmapBufferSOFT
    // Extension entry points (null without the extension).
    void* m_getSourcedv = nullptr;    // alGetSourcedvSOFT (AL_SOFT_source_latency)
    void* m_bufferSubData = nullptr;  // alBufferSubDataSOFT (AL_SOFT_buffer_sub_data)
    int m_updateFrames = 1024;        // output frames the mixer renders at a time
    int m_deviceRate = 44100;         // output frames per second
    VoiceId m_nextId = 1;

    mutable std::mutex m_mutex;
    std::atomic<bool> m_lost{false};
    std::atomic<bool> m_stopWorker{false};
    bool m_canTellConnected = false;  // ALC_EXT_disconnect
    std::thread m_worker;
};

}  // namespace Engine
