/*
 * Keeps the play state and position of voices by arithmetic, without an output device. Control
 * calls change a voice at once, while Update moves playing voices on by the elapsed time and wraps
 * or ends them. Frame stamps taken from Time::frameCount() link the two, so that a start, stop or
 * seek is not also given the time that passed before it. Streamed clips are decoded on demand in
 * ReadStreamFrames, through a reader and a window made at the first read.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Frames a spectrum read ahead of the decoded window still decodes up to rather than seeking: the
// reads of consecutive steps follow the play position.
constexpr int64_t kDecodeOnFrames = 2 * 48000;
// Has to cover the longest read plus up to 1151 frames of block overshoot: the window keeps its
// newest frames, so a longer read would push out its own beginning.
constexpr int kWindowFrames = 3 * 48000;
// One MPEG audio frame: the decoding a step does comes in small, even pieces.
constexpr int kDecodeBlock = 1152;

}  // namespace

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

VoiceId NullAudioBackend::CreateVoice(const AudioClip& clip) {
    if (clip.samples() <= 0)
        return 0;
    VoiceId id = m_nextId++;
    // Id 0 means that no voice was made, so a counter that wraps to 0 moves on to 1.
    if (m_nextId == 0)
        m_nextId = 1;
    Voice v;
    v.frames = clip.samples();
    v.sampleRate = clip.sampleRate();
    // The clip is kept by pointer and first opened in ReadStreamFrames, so it must still exist
    // then.
    if (clip.streamed())
        v.streamed = &clip;
    m_voices[id] = std::move(v);
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
    m_voices.erase(voice);
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* v = Find(voice))
        v->gain = std::max(gain, 0.0f);
}

float NullAudioBackend::GetGain(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->gain : 0.0f;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    // Clamped so that playback cannot run backwards; at 0 the voice stays Playing without moving.
    if (Voice* v = Find(voice))
        v->pitch = std::max(pitch, 0.0f);
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice))
        v->loop = loop;
}

void NullAudioBackend::SetState(Voice& v, VoiceState state) {
    const int64_t frame = Time::frameCount();
    // Saves the state from before the first change in a frame; later changes leave it alone. Pause
    // then Play within one frame therefore still counts as playing throughout.
    if (v.changedFrame != frame) {
        v.stateAtFrameStart = v.state;
        v.changedFrame = frame;
    }
    v.state = state;
}

void NullAudioBackend::Play(VoiceId voice) {
    if (Voice* v = Find(voice); v && v->state != VoiceState::Playing)
        SetState(*v, VoiceState::Playing);
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (Voice* v = Find(voice); v && v->state == VoiceState::Playing)
        SetState(*v, VoiceState::Paused);
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        SetState(*v, VoiceState::Stopped);
        v->position = 0.0;
        // Without this stamp, Stop then Play in one frame would look like unbroken playing to
        // Update, and the voice would begin one step in instead of at 0.
        v->seekFrame = Time::frameCount();
    }
}

VoiceState NullAudioBackend::GetState(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

double NullAudioBackend::GetPosition(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position / v->sampleRate : 0.0;
}

void NullAudioBackend::SetPosition(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || !std::isfinite(seconds))
        return;
    // Stays just below the frame count: 3 s into a 2 s clip at 48000 Hz lands just under 96000.
    v->position = std::clamp(seconds * v->sampleRate, 0.0, std::nextafter(v->frames, 0.0));
    v->seekFrame = Time::frameCount();
}

void NullAudioBackend::Update(float unscaledDeltaTime) {
    const int64_t frame = Time::frameCount();
    for (auto& [id, v] : m_voices) {
        // The state the frame began with decides; a stop or seek during the frame starts afresh.
        const VoiceState state = v.changedFrame == frame ? v.stateAtFrameStart : v.state;
        if (state != VoiceState::Playing || v.state == VoiceState::Stopped || v.seekFrame == frame)
            continue;
        v.position += static_cast<double>(unscaledDeltaTime) * v.pitch * v.sampleRate;
        if (v.position < v.frames)
            continue;
        if (v.loop) {
            // Keeps the overshoot so that loops do not lose time: in a 48000-frame clip, 47900
            // plus a step of 960 wraps to 860.
            v.position = std::fmod(v.position, v.frames);
        } else {
            v.position = 0.0;
            v.state = VoiceState::Stopped;
        }
    }
}

void NullAudioBackend::DecodeInto(Voice& v, int64_t begin, int64_t end) {
    AudioStreamWindow& window = *v.window;
    AudioStreamReader& reader = *v.reader;
    end = std::min<int64_t>(end, static_cast<int64_t>(v.frames));
    if (begin >= end || (begin >= window.begin() && end <= window.end()))
        return;
    const bool onward =
        reader.position() == window.end() && begin >= window.begin() && end - window.end() <= kDecodeOnFrames;
    // With the window ending at frame 100000, a read up to 190000 decodes on through the gap,
    // while one up to 200000 exceeds the 96000 limit and seeks.
    if (!onward) {
        window.Clear();
        if (!reader.Seek(begin))
            return;
    }
    std::vector<int16_t>& block = v.block;
    block.resize(static_cast<size_t>(kDecodeBlock) * reader.channels());
    while (reader.position() < end) {
        const int64_t at = reader.position();
        const int got = reader.Read(block.data(), kDecodeBlock);
        // The stream ended or stopped decoding; the frames not reached read as zeros from the
        // window.
        if (got <= 0)
            break;
        window.Append(at, block.data(), got);
    }
}

bool NullAudioBackend::ReadStreamFrames(VoiceId voice, int64_t first, int count, int channel, float* out) {
    Voice* v = Find(voice);
    if (!v || !v->streamed || count <= 0)
        return false;
    if (!v->reader) {
        v->reader = v->streamed->OpenStream();
        if (!v->reader) {
            // Forgetting the clip makes later reads fail at once instead of trying to open it
            // again.
            v->streamed = nullptr;
            return false;
        }
        v->window = std::make_unique<AudioStreamWindow>(v->reader->channels(), kWindowFrames);
    }
    // A read around the clip's start may have a negative `first`: decoding begins at 0, and the
    // window gives zeros for the frames before it.
    DecodeInto(*v, std::max<int64_t>(first, 0), first + count);
    v->window->Read(first, count, channel, out);
    return true;
}

}  // namespace Engine
