/*
 * Turns play, pause and seek calls into voices on the current backend: a main voice for the set
 * clip and one more per one-shot. m_state and m_paused hold what the caller asked for;
 * ApplyRunState combines them with the listener's pause and calls the backend only where a voice
 * differs. While there is no main voice, m_startAt holds the position, which carries it through
 * delays and backend switches. Tick, called from the device's update, counts down delays and
 * clears voices that have ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float kMaxPitch = 3.0f;

AudioBackend& Out() {
    return AudioDevice::backend();
}

// Sample of one channel at fractional frame t, linearly interpolated. Outside the clip: wrapped when
// looping, silence otherwise.
float SampleAt(const int16_t* data, int frames, int channels, int channel, double t, bool loop) {
    constexpr float kScale = 1.0f / 32767.0f;
    if (loop) {
        // fmod keeps the sign of t: with 100 frames, -30 stays -30 and becomes 70 below.
        t = std::fmod(t, static_cast<double>(frames));
        if (t < 0.0)
            t += frames;
    } else if (t < 0.0 || t >= frames) {
        return 0.0f;
    }
    // A tiny negative t can round up to exactly frames when wrapped, so the index is capped at the
    // last frame.
    const int i0 = std::min(static_cast<int>(t), frames - 1);
    int i1 = i0 + 1;
    // The last frame has no right neighbour: a loop blends towards frame 0, otherwise the frame is
    // returned as it is.
    if (i1 >= frames) {
        if (!loop)
            return data[static_cast<size_t>(i0) * channels + channel] * kScale;
        i1 = 0;
    }
    const float frac = static_cast<float>(t - i0);
    const float a = data[static_cast<size_t>(i0) * channels + channel] * kScale;
    const float b = data[static_cast<size_t>(i1) * channels + channel] * kScale;
    return a + (b - a) * frac;
}

}  // namespace

AudioSource::AudioSource() {
    AudioDevice::Register(this);
}

AudioSource::~AudioSource() {
    DestroyMainVoice();
    DestroyOneShots();
    AudioDevice::Unregister(this);
}

AudioClip* AudioSource::clip() const {
    return m_clip.get();
}

void AudioSource::setClip(AudioClip* clip) {
    // clip() reads m_clip, while HoldsClip and ClipGone match on m_clipRaw, so both must agree
    // before the call can be skipped.
    if (clip == m_clip.get() && clip == m_clipRaw)
        return;
    // This also ends one-shots and resets the start position, so the new clip begins at 0.
    Stop();
    m_clip = clip;
    m_clipRaw = clip;
}

void AudioSource::setVolume(float volume) {
    if (std::isnan(volume))
        return;
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::setPitch(float pitch) {
    if (std::isnan(pitch))
        return;
    m_pitch = std::clamp(pitch, 0.0f, kMaxPitch);
    if (m_voice)
        Out().SetPitch(m_voice, m_pitch);
    for (auto& shot : m_oneShots)
        Out().SetPitch(shot.voice, m_pitch);
}

void AudioSource::setLoop(bool loop) {
    m_loop = loop;
    if (m_voice)
        Out().SetLoop(m_voice, loop);
}

void AudioSource::setMute(bool mute) {
    m_mute = mute;
    ApplyGain();
}

void AudioSource::setIgnoreListenerPause(bool ignore) {
    m_ignoreListenerPause = ignore;
    ApplyRunState();
}

bool AudioSource::HeldByListener() const {
    return AudioListener::pause() && !m_ignoreListenerPause;
}

// Volume 0.5, scale 0.8 and listener volume 0.5 give 0.2; mute overrides them all.
float AudioSource::EffectiveGain(float volumeScale) const {
    if (m_mute)
        return 0.0f;
    return m_volume * volumeScale * AudioListener::volume();
}

void AudioSource::ConfigureVoice(VoiceId voice, float volumeScale) {
    Out().SetGain(voice, EffectiveGain(volumeScale));
    Out().SetPitch(voice, m_pitch);
    // Only the main voice may loop, so m_voice must be assigned before this is called for it.
    Out().SetLoop(voice, voice == m_voice && m_loop);
}

void AudioSource::ApplyGain() {
    const float gain = EffectiveGain(1.0f);
    // The early return holds for one-shots too: their gain is this value times a fixed scale, so
    // it changes only when this does.
    if (gain == m_lastGain)
        return;
    m_lastGain = gain;
    if (m_voice)
        Out().SetGain(m_voice, gain);
    for (auto& shot : m_oneShots)
        Out().SetGain(shot.voice, EffectiveGain(shot.volumeScale));
}

void AudioSource::ApplyRunState() {
    const bool held = HeldByListener();
    if (m_voice) {
        const bool want = m_state == State::Playing && !m_paused && !held;
        // The running flags record the last Play or Pause sent, so a repeated call with nothing
        // changed sends nothing.
        if (want != m_voiceRunning) {
            if (want)
                Out().Play(m_voice);
            else
                Out().Pause(m_voice);
            m_voiceRunning = want;
        }
    }
    for (auto& shot : m_oneShots) {
        const bool want = !shot.paused && !held;
        if (want != shot.running) {
            if (want)
                Out().Play(shot.voice);
            else
                Out().Pause(shot.voice);
            shot.running = want;
        }
    }
}

void AudioSource::DestroyMainVoice() {
    if (m_voice)
        Out().DestroyVoice(m_voice);
    m_voice = 0;
    m_voiceRunning = false;
}

void AudioSource::DestroyOneShots() {
    for (auto& shot : m_oneShots)
        Out().DestroyVoice(shot.voice);
    m_oneShots.clear();
}

// Places the main voice at startSeconds, creating it or stopping and reusing the existing one.
// Afterwards the voice holds the position and m_startAt is cleared. ApplyRunState decides whether
// it sounds now, so a paused or held source gets a voice that waits.
void AudioSource::StartVoice(double startSeconds) {
    AudioClip* c = clip();
    if (!c) {
        Stop();
        return;
    }
    if (!m_voice) {
        m_voice = Out().CreateVoice(*c);
        if (!m_voice) {
            // An empty clip or no voice left on the output: nothing sounds, as after the end of a clip.
            m_state = State::Stopped;
            m_startAt = 0.0;
            return;
        }
        // ConfigureVoice sets the gain without going through ApplyGain, so the value is recorded
        // here.
        m_lastGain = EffectiveGain(1.0f);
        ConfigureVoice(m_voice, 1.0f);
    } else {
        Out().Stop(m_voice);
    }
    // If this stayed true for a reused voice, ApplyRunState would see no difference and never send
    // Play to the voice just stopped.
    m_voiceRunning = false;
    Out().SetPosition(m_voice, startSeconds);
    m_state = State::Playing;
    m_startAt = 0.0;
    ApplyRunState();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + (gameObject() ? gameObject()->name() : std::string()) +
                     "' is disabled and cannot play");
        return;
    }
    if (!clip())
        return;
    // Only a paused clip resumes. A paused delay falls through and starts at once.
    if (m_state == State::Playing && m_paused) {
        UnPause();
        return;
    }
    // Playing again while playing restarts from 0; otherwise a position set beforehand is used.
    const double start = m_state == State::Playing ? 0.0 : m_startAt;
    m_paused = false;
    StartVoice(start);
}

void AudioSource::PlayDelayed(float seconds) {
    // Written as a negation so that NaN, like zero and negative delays, plays at once.
    if (!(seconds > 0.0f)) {
        Play();
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + (gameObject() ? gameObject()->name() : std::string()) +
                     "' is disabled and cannot play");
        return;
    }
    if (!clip())
        return;
    // As in Play, a running clip starts over, while a position set on a silent source is kept.
    if (m_state == State::Playing)
        m_startAt = 0.0;
    DestroyMainVoice();
    m_state = State::Delayed;
    m_paused = false;
    m_delay = seconds;
    // Lets Tick skip the rest of this frame, whose delta covers time before the delay began.
    m_delayFrame = Time::frameCount();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was given no audio clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + (gameObject() ? gameObject()->name() : std::string()) +
                     "' is disabled and cannot play");
        return;
    }
    const VoiceId voice = Out().CreateVoice(*clip);
    if (!voice)
        return;
    OneShot shot;
    shot.voice = voice;
    shot.clip = clip;
    // NaN counts as full scale and negatives as silence. There is no upper limit, so a one-shot
    // may exceed the source's own volume.
    shot.volumeScale = std::isnan(volumeScale) ? 1.0f : std::max(volumeScale, 0.0f);
    m_oneShots.push_back(shot);
    ConfigureVoice(voice, shot.volumeScale);
    ApplyRunState();
}

void AudioSource::Pause() {
    // This covers a delayed start too: Tick stops its countdown while the flag is set.
    if (m_state != State::Stopped)
        m_paused = true;
    for (auto& shot : m_oneShots)
        shot.paused = true;
    ApplyRunState();
}

void AudioSource::UnPause() {
    m_paused = false;
    for (auto& shot : m_oneShots)
        shot.paused = false;
    ApplyRunState();
}

// The start position is forgotten as well, so a seek meant for the next Play has to come after
// Stop.
void AudioSource::Stop() {
    DestroyMainVoice();
    DestroyOneShots();
    m_state = State::Stopped;
    m_paused = false;
    m_startAt = 0.0;
    m_delay = 0.0;
}

bool AudioSource::MixAt(AudioClip* sound, double clipSeconds, float volume) {
    if (!sound || !m_voice || m_state != State::Playing || std::isnan(volume))
        return false;
    const float gain = EffectiveGain(1.0f);
    // A gain of zero cannot be divided out below, so a muted or silent source refuses the mix.
    if (!(gain > 0.0f))
        return false;
    // The voice's gain applies to what is mixed in: divide it out so the sound keeps its own level.
    const float heard = std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume();
    // With volume 0.8, listener 0.5 and source volume 0.5, heard is 0.4 and gain 0.25; the factor
    // 1.6 times the voice's 0.25 gives 0.4 again.
    return Out().MixInto(m_voice, *sound, clipSeconds, heard / gain);
}

bool AudioSource::GetHeardTime(double* clipSeconds, double* latencySeconds) const {
    if (!m_voice || m_state != State::Playing || !m_voiceRunning)
        return false;
    return Out().GetHeardPosition(m_voice, clipSeconds, latencySeconds);
}

double AudioSource::MixLeadSeconds() const {
    return Out().MixLeadSeconds();
}

// -1 means there is no voice; the gains set here are not negative.
float AudioSource::voiceGain() const {
    return m_voice ? Out().GetGain(m_voice) : -1.0f;
}

// A delayed start counts as playing. The listener's pause is not consulted, so a source it holds
// still returns true.
bool AudioSource::isPlaying() const {
    if (m_state != State::Stopped && !m_paused)
        return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(), [](const OneShot& s) { return !s.paused; });
}

float AudioSource::time() const {
    return static_cast<float>(m_voice ? Out().GetPosition(m_voice) : m_startAt);
}

void AudioSource::Seek(double seconds) {
    AudioClip* c = clip();
    if (!c || !std::isfinite(seconds))
        return;
    const double length = static_cast<double>(c->samples()) / c->sampleRate();
    // The furthest position is the start of the last frame: 44100 frames at 44100 Hz stop at
    // 44099/44100 s. An empty clip gives 0.
    seconds = std::clamp(seconds, 0.0, std::max(length - 1.0 / c->sampleRate(), 0.0));
    if (m_voice)
        Out().SetPosition(m_voice, seconds);
    else
        m_startAt = seconds;
}

void AudioSource::setTime(float seconds) {
    Seek(seconds);
}

int AudioSource::timeSamples() const {
    AudioClip* c = clip();
    if (!c)
        return 0;
    const double seconds = m_voice ? Out().GetPosition(m_voice) : m_startAt;
    // A frame number turned into seconds and back can land just below itself, such as 2.9999999;
    // the small addition makes that 3 instead of 2.
    return std::clamp(static_cast<int>(std::floor(seconds * c->sampleRate() + 1e-6)), 0,
                      std::max(c->samples() - 1, 0));
}

void AudioSource::setTimeSamples(int samples) {
    if (AudioClip* c = clip())
        Seek(static_cast<double>(samples) / c->sampleRate());
}

void AudioSource::GetSpectrumData(float* out, int size, int channel, FFTWindow window) {
    if (!out || size <= 0) {
        Log::Error("GetSpectrumData needs an output array and a size");
        return;
    }
    // Cleared before the remaining checks, so each later early return leaves zeros rather than old
    // data.
    std::fill(out, out + size, 0.0f);
    if (!SpectrumAnalyzer::IsValidSize(size)) {
        Log::Error("GetSpectrumData: the size must be a power of two from 64 to 8192, not " +
                   std::to_string(size));
        return;
    }
    AudioClip* c = clip();
    if (channel < 0 || (c && channel >= c->channels())) {
        Log::Error("GetSpectrumData: the clip has no channel " + std::to_string(channel));
        return;
    }
    if (!c || !m_voice || m_state != State::Playing || !m_voiceRunning)
        return;
    if (!m_spectrum)
        m_spectrum = std::make_unique<SpectrumAnalyzer>();
    // Both branches below fill 2 * size samples, with n = size falling on the current position,
    // before Compute reads them.
    float* block = m_spectrum->Prepare(size, window);
    // The listener volume is left out, so the master volume does not alter the spectrum.
    const float gain = m_mute ? 0.0f : m_volume;
    const double position = Out().GetPosition(m_voice) * c->sampleRate();
    if (c->streamed()) {
        // The frames around the position as the output holds them, then stepped by the pitch.
        const auto first = static_cast<int64_t>(std::floor(position - size * static_cast<double>(m_pitch)));
        // Size 64, pitch 1 and position 1000 give first 936 and count 130; t then runs from 0 to
        // 127. The two extra frames cover the fraction dropped by floor and the right neighbour
        // used in blending.
        const int count = static_cast<int>(std::ceil(2.0 * size * m_pitch)) + 2;
        m_streamFrames.resize(static_cast<size_t>(count));
        if (!Out().ReadStreamFrames(m_voice, first, count, channel, m_streamFrames.data()))
            return;
        for (int n = 0; n < 2 * size; ++n) {
            const double t = position + static_cast<double>(n - size) * m_pitch - static_cast<double>(first);
            const int i0 = std::clamp(static_cast<int>(t), 0, count - 2);
            const float frac = static_cast<float>(std::clamp(t - i0, 0.0, 1.0));
            const float a = m_streamFrames[static_cast<size_t>(i0)],
                        b = m_streamFrames[static_cast<size_t>(i0) + 1];
            block[n] = gain * (a + (b - a) * frac);
        }
    } else {
        const int16_t* data = c->pcm().data();
        const int frames = c->samples();
        const int channels = c->channels();
        for (int n = 0; n < 2 * size; ++n) {
            const double t = position + static_cast<double>(n - size) * m_pitch;
            block[n] = gain * SampleAt(data, frames, channels, channel, t, m_loop);
        }
    }
    m_spectrum->Compute(out);
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && clip())
        Play();
}

// One-shots and the position are dropped too, so enabling the source again does not resume where
// it was.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Tick(float unscaledDeltaTime) {
    for (size_t i = 0; i < m_oneShots.size();) {
        OneShot& shot = m_oneShots[i];
        // Checking running first keeps a voice that is paused or has not started from being taken
        // for a finished one.
        if (shot.running && Out().GetState(shot.voice) == VoiceState::Stopped) {
            Out().DestroyVoice(shot.voice);
            m_oneShots.erase(m_oneShots.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (m_state == State::Delayed) {
        if (!m_paused && !HeldByListener() && m_delayFrame != Time::frameCount()) {
            m_delay -= unscaledDeltaTime;
            // The tolerance keeps a rounding residue from costing one more frame.
            if (m_delay <= 1e-6) {
                // Whatever the last frame ran past the start time has already played.
                const double overshoot = std::max(-m_delay, 0.0);
                // With 0.01 s left and a 0.03 s frame, overshoot is 0.02; at pitch 2 the clip
                // starts 0.04 s past m_startAt.
                StartVoice(m_startAt + overshoot * m_pitch);
            }
        }
    } else if (m_state == State::Playing && m_voiceRunning &&
               Out().GetState(m_voice) == VoiceState::Stopped) {
        // Unlike Stop, the natural end of the clip leaves one-shots playing.
        DestroyMainVoice();
        m_state = State::Stopped;
        m_paused = false;
        m_startAt = 0.0;
    }
}

// Null would match a source without a clip; IsClipHeld filters it out beforehand.
bool AudioSource::HoldsClip(const AudioClip* c) const {
    return c == m_clipRaw ||
           std::any_of(m_oneShots.begin(), m_oneShots.end(), [c](const OneShot& s) { return s.clip == c; });
}

void AudioSource::ClipGone(const AudioClip* gone) {
    if (gone == m_clipRaw) {
        // Stop has then ended the one-shots as well; the loop below serves sources whose own clip
        // is a different one.
        Stop();
        m_clip = nullptr;
        m_clipRaw = nullptr;
    }
    for (size_t i = 0; i < m_oneShots.size();) {
        if (m_oneShots[i].clip == gone) {
            Out().DestroyVoice(m_oneShots[i].voice);
            m_oneShots.erase(m_oneShots.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AudioSource::DetachFromBackend() {
    m_reattach = false;
    if (m_voice) {
        // Read before the voice is destroyed, as the position lives only there. m_state and
        // m_paused are left alone, and a delayed start, having no voice, simply goes on counting.
        m_startAt = Out().GetPosition(m_voice);
        m_reattach = m_state == State::Playing;
        DestroyMainVoice();
    }
    DestroyOneShots();
    // No computed gain equals -1, so the next ApplyGain cannot be skipped as unchanged.
    m_lastGain = -1.0f;
}

void AudioSource::AttachToBackend() {
    if (m_reattach) {
        m_reattach = false;
        // m_paused survived the detach, so a paused source gets a voice at its old place that does
        // not run.
        StartVoice(m_startAt);
    }
}

}  // namespace Engine
