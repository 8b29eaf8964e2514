#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class AudioClip;
class SpectrumAnalyzer;

// Plays a clip. The play position (`time`) is read from the sound output, so it is the same on the
// null backend and on a real device. Start, pause and stop act at once; the end of a non-looping clip,
// a delayed start and the listener's pause and volume are applied by the per-frame audio update.
//
// States: stopped -> Play -> playing (-> Pause <-> UnPause) -> end of clip or Stop -> stopped.
// PlayDelayed counts as playing while it waits. A disabled source stops and cannot be played.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // The clip is not owned; destroying it stops the source. Setting a different clip stops the source.
    AudioClip* clip() const;
    void setClip(AudioClip* clip);

    float volume() const { return m_volume; }
    void setVolume(float volume);  // 0..1
    // Playback speed; the pitch moves with it. 0..3.
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    bool mute() const { return m_mute; }
    void setMute(bool mute);
    // Play the clip whenever the source becomes enabled.
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool play) { m_playOnAwake = play; }
    // Keep playing while AudioListener::pause holds the other sources.
    bool ignoreListenerPause() const { return m_ignoreListenerPause; }
    void setIgnoreListenerPause(bool ignore);

    // Plays the clip: restarts it if playing, resumes it if paused, else starts at `time` (0 after a stop).
    void Play();
    // Plays the clip after `seconds` of unscaled time.
    void PlayDelayed(float seconds);
    // Plays `clip` once on its own voice at volume * volumeScale, over whatever else plays; it follows
    // the source's pitch, pause and stop but not `time`.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    // Stops everything, one-shots included, and rewinds to 0.
    void Stop();

    // Mixes `sound` into the playing clip so that it is heard exactly when the clip reaches `clipSeconds`,
    // at `volume` (0..1, as a source's volume; the listener's applies too) and normal pitch. False (nothing
    // done) when the source is not playing its clip or is silent, that moment is already on its way to the
    // output, or the output cannot mix into a voice (the null backend); the caller then plays the sound
    // another way.
    bool MixAt(AudioClip* sound, double clipSeconds, float volume);
    // The clip position being heard now and the output latency, seconds; false when the output cannot
    // tell (the null backend, a source not playing).
    bool GetHeardTime(double* clipSeconds, double* latencySeconds) const;
    // Output seconds beyond the latency that a sound given to MixAt must start ahead of the heard position.
    double MixLeadSeconds() const;

    // The gain the audio back end holds for the clip's voice (volume, mute and listener applied); -1
    // while the source has no voice.
    float voiceGain() const;

    // Playing or waiting for a delayed start, or a one-shot sounding; false while paused.
    bool isPlaying() const;
    // Seconds into the clip (0 when stopped unless set). Settable at any time, clamped to the clip.
    float time() const;
    void setTime(float seconds);
    // The same in sample frames of the clip.
    int timeSamples() const;
    void setTimeSamples(int samples);

    // Fills out[0..size) with the magnitude spectrum of what the clip is sounding now on `channel`:
    // 2 * size frames around the play position (of a streamed clip, the frames the output decoded there)
    // (stepped by the pitch, so frequencies move with it), scaled by the volume, bin k at k * clip sample
    // rate / (2 * size) Hz. size is a power of two from 64 to 8192. Zeros when nothing audible plays; an
    // invalid size or channel logs an error.
    void GetSpectrumData(float* out, int size, int channel, FFTWindow window);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioDevice;
    enum class State { Stopped, Delayed, Playing };
    struct OneShot {
        VoiceId voice = 0;
        const AudioClip* clip = nullptr;
        float volumeScale = 1.0f;
        bool paused = false;
        bool running = false;  // the backend was told to play it
    };

    bool HoldsClip(const AudioClip* clip) const;
    void StartVoice(double startSeconds);
    void Seek(double seconds);
    void DestroyMainVoice();
    void DestroyOneShots();
    void ConfigureVoice(VoiceId voice, float volumeScale);
    float EffectiveGain(float volumeScale) const;
    bool HeldByListener() const;
    // Plays or pauses each voice to match the source's state and the listener.
    void ApplyRunState();
    void ApplyGain();
    void Tick(float unscaledDeltaTime);
    void ClipGone(const AudioClip* clip);
    // Backend changes: forget the voices, then make them again at the same place on the new backend.
    void DetachFromBackend();
    void AttachToBackend();

    Ref<AudioClip> m_clip;
    const AudioClip* m_clipRaw = nullptr;  // compared in ClipGone, never dereferenced
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_ignoreListenerPause = false;

    State m_state = State::Stopped;
    bool m_paused = false;
    VoiceId m_voice = 0;
    bool m_voiceRunning = false;  // the backend was told to play the main voice
    float m_lastGain = -1.0f;
    double m_startAt = 0.0;     // where the next start begins, seconds
    double m_delay = 0.0;       // seconds left before a delayed start
    int64_t m_delayFrame = -1;  // the frame PlayDelayed was called in: its time had passed already
    bool m_reattach = false;
    std::vector<OneShot> m_oneShots;
    std::unique_ptr<SpectrumAnalyzer> m_spectrum;
    std::vector<float> m_streamFrames;  // a streamed clip's frames around the play position
};

}  // namespace Engine
