/*
 * Drives one OpenAL device: Open sets up the device and its extension functions, then starts a
 * worker, and Close takes it all down. CreateVoice makes two kinds of voice: a decoded clip plays
 * from a buffer shared by its voices, a streamed clip through its own OpenALStream, and most later
 * calls branch on which it is. MixInto records a sound in m_mixed and WriteFrames renders that
 * stretch of the shared buffer again, while RestoreMixed drops the records and puts the plain clip
 * back. The voice calls and the worker take m_mutex, which is not recursive, so Find, UploadClip,
 * WriteFrames, RestoreMixed and CheckConnected expect it held and must not lock it.
 */
#include "engine/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStreamReader.h"
#include "engine/audio/MixLimiter.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Shared with OpenALStream, so that clip buffers and stream buffers are stored and mapped with the
// same flags and function types.
constexpr unsigned kMapWrite = OpenALStream::kMapWrite;
constexpr unsigned kMapPersistent = OpenALStream::kMapPersistent;
using BufferStorageFn = OpenALStream::BufferStorageFn;
using MapBufferFn = OpenALStream::MapBufferFn;
using UnmapBufferFn = OpenALStream::UnmapBufferFn;

// Turns an AL error code into words for the log. AL_NO_ERROR would fall to the default as well, so
// callers ask only once they have found an error.
const char* AlErrorText(ALenum e) {
    switch (e) {
        case AL_INVALID_NAME:
            return "invalid name";
        case AL_INVALID_ENUM:
            return "invalid enum";
        case AL_INVALID_VALUE:
            return "invalid value";
        case AL_INVALID_OPERATION:
            return "invalid operation";
        case AL_OUT_OF_MEMORY:
            return "out of memory";
        default:
            return "unknown error";
    }
}

}  // namespace

// Also fits a backend that never opened: Close then finds neither a worker nor a context and
// returns.
OpenALAudioBackend::~OpenALAudioBackend() {
    Close();
}

// Closes what was open first, so a second call switches outputs. The members are set only once the
// context is current, so a failure leaves the backend as Close left it.
bool OpenALAudioBackend::Open(const std::string& deviceName, std::string* error) {
    Close();
    // A null name asks the library for its default output.
    auto* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        if (error)
            *error = deviceName.empty() ? "no default output device"
                                        : "no output device named '" + deviceName + "'";
        return false;
    }
    // The output's own limiter catches what separate voices add up to past full scale (sounds mixed into
    // the music are limited before). The library enables it by itself only for integer outputs.
    const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // The attribute list ends with 0. Without the extension a null list is passed, which leaves
    // the context at the library's defaults.
    ALCcontext* context = alcCreateContext(
        device, alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE ? limited : nullptr);
    // The context may exist and still refuse to become current, so it is destroyed here before its
    // device is closed.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (error)
            *error = "the output device refused a context";
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    m_device = device;
    m_context = context;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    m_deviceName = name ? name : "";
    // Extension queries and function lookups work on the current context, so they come after
    // alcMakeContextCurrent, and Close clears the pointers along with the context.
    if (alIsExtensionPresent("AL_SOFT_source_latency"))
        m_getSourcedv = alGetProcAddress("alGetSourcedvSOFT");
    if (alIsExtensionPresent("AL_SOFT_buffer_sub_data"))
        m_bufferSubData = alGetProcAddress("alBufferSubDataSOFT");
    if (alIsExtensionPresent("AL_SOFT_map_buffer") || alIsExtensionPresent("AL_SOFTX_map_buffer")) {
        m_bufferStorage = alGetProcAddress("alBufferStorageSOFT");
        m_mapBuffer = alGetProcAddress("alMapBufferSOFT");
        m_unmapBuffer = alGetProcAddress("alUnmapBufferSOFT");
        // All three or none: UploadClip tests only m_bufferStorage before it uses the other two.
        if (!m_bufferStorage || !m_mapBuffer || !m_unmapBuffer)
            m_bufferStorage = m_mapBuffer = m_unmapBuffer = nullptr;
    }
    ALCint refresh = 0, frequency = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    // If the device reports no rate, the earlier value stays, so the divisions by m_deviceRate
    // never meet a zero from here.
    if (frequency > 0)
        m_deviceRate = frequency;
    // Rounds up, so the lead kept in front of the mixer is not shorter than a real update: 44100
    // Hz at 43 updates a second gives 44142 / 43 = 1026 frames, where rounding down would give
    // 1025.
    if (refresh > 0 && frequency > 0)
        m_updateFrames = (frequency + refresh - 1) / refresh;
    m_canTellConnected = alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE;
    m_lost = false;
    // Drops any error the set-up left behind, so that a later check does not take it for its own.
    alGetError();
    m_stopWorker = false;
    // Started last, because the worker uses the device and the flags set above from its first
    // pass.
    m_worker = std::thread([this] { RunWorker(); });
    return true;
}

// The lock covers a whole pass, decoding included, so a voice call from another thread may wait
// for that long. Close ends the loop through m_stopWorker and joins.
void OpenALAudioBackend::RunWorker() {
    // A chunk is 93 ms at 44.1 kHz and the queue holds twelve: topping up every 5 ms keeps it nearly full
    // whatever the main thread does.
    while (!m_stopWorker) {
        {
            std::lock_guard lock(m_mutex);
            CheckConnected();
            if (!m_lost)
                for (auto& [id, v] : m_voices)
                    if (v.stream)
                        v.stream->Pump();
        }
        // Sleeps with the lock released, which lets the voice calls in between passes.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Called from both the worker and Update; whichever sees the loss first handles it, and the m_lost
// test keeps it from being handled twice. Without the extension the device is taken to be
// connected.
void OpenALAudioBackend::CheckConnected() {
    if (m_lost || !m_canTellConnected || !m_device)
        return;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(static_cast<ALCdevice*>(m_device), ALC_CONNECTED, 1, &connected);
    if (connected)
        return;
    for (auto& [id, v] : m_voices)
        if (v.stream)
            v.stream->Freeze();
    // Set after the freezing: lost() reads this flag without the lock, so a caller that sees true
    // finds the streams already frozen.
    m_lost = true;
}

// Gathers the stream errors under the lock and logs them after releasing it, so that writing the
// log does not hold up the worker. TakeError hands out an error once, so a broken clip is not
// reported every frame.
void OpenALAudioBackend::Update(float) {
    std::vector<std::string> errors;
    {
        std::lock_guard lock(m_mutex);
        CheckConnected();
        for (auto& [id, v] : m_voices)
            if (v.stream)
                if (std::string e = v.stream->TakeError(); !e.empty())
                    errors.push_back("Audio clip '" + v.clip->name() + "' stopped playing early: " + e);
    }
    for (const std::string& e : errors)
        Log::Error(e);
}

// Takes no lock itself: the worker locks m_mutex on each pass, so joining it with the lock held
// could wait forever. m_nextId is not reset, so ids from before do not come to mean new voices
// until the counter wraps.
void OpenALAudioBackend::Close() {
    if (m_worker.joinable()) {
        m_stopWorker = true;
        m_worker.join();
    }
    if (!m_context)
        return;
    // Voices go before the clip buffers, because AL refuses to delete a buffer that a source still
    // holds. Each stream goes before its source, since its destructor still makes calls on it.
    for (auto& [id, v] : m_voices) {
        v.stream.reset();
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    m_voices.clear();
    for (auto& [clip, buffer] : m_buffers) {
        // A mapped buffer has to be unmapped before it can be deleted, so the function pointers
        // are cleared only after this loop.
        if (m_mapped.count(clip))
            reinterpret_cast<UnmapBufferFn>(m_unmapBuffer)(buffer);
        alDeleteBuffers(1, &buffer);
    }
    m_buffers.clear();
    m_mixed.clear();
    m_mapped.clear();
    m_bufferStorage = m_mapBuffer = m_unmapBuffer = nullptr;
    m_getSourcedv = nullptr;
    m_bufferSubData = nullptr;
    // A context must not be current when it is destroyed, and the device can close only after its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
    m_context = nullptr;
    m_device = nullptr;
    m_deviceName.clear();
}

// Fills a new AL buffer with the clip, trying storage that can stay mapped first and plain
// alBufferData if that fails. On failure *buffer is left as it was; on success the caller enters
// it in m_buffers.
bool OpenALAudioBackend::UploadClip(const AudioClip& clip, unsigned* buffer) {
    const int channels = clip.channels();
    const int frames = clip.samples();
    std::vector<int16_t> mixed;
    // Points at the clip's own samples when they can be uploaded as they are, so only a mixdown
    // needs a second copy.
    const std::vector<int16_t>* pcmp = &clip.pcm();
    ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // Core AL formats stop at stereo, so a wider clip is mixed down first: 1000 frames of six
    // channels become 2000 samples.
    if (channels > 2) {
        std::vector<float> frames2;
        RenderFrames(clip, 0, frames, frames2);
        mixed.resize(frames2.size());
        for (size_t i = 0; i < frames2.size(); ++i)
            mixed[i] = AudioClip::ToPcm16(frames2[i]);
        pcmp = &mixed;
    }
    const std::vector<int16_t>& pcm = *pcmp;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    const auto bytes = static_cast<ALsizei>(pcm.size() * sizeof(int16_t));
    int16_t* mapped = nullptr;
    if (m_bufferStorage) {
        reinterpret_cast<BufferStorageFn>(m_bufferStorage)(b, format, pcm.data(), bytes, clip.sampleRate(),
                                                           kMapWrite | kMapPersistent);
        if (alGetError() == AL_NO_ERROR)
            mapped = static_cast<int16_t*>(
                reinterpret_cast<MapBufferFn>(m_mapBuffer)(b, 0, bytes, kMapWrite | kMapPersistent));
        // Clears a failed store or map, so that the check further down judges only the
        // alBufferData fallback.
        alGetError();
    }
    if (mapped)
        m_mapped[&clip] = mapped;
    else
        alBufferData(b, format, pcm.data(), bytes, clip.sampleRate());
    if (ALenum e = alGetError(); e != AL_NO_ERROR) {
        Log::Error("Audio clip '" + clip.name() +
                   "' could not be uploaded to the sound device: " + AlErrorText(e));
        if (alIsBuffer(b))
            alDeleteBuffers(1, &b);
        return false;
    }
    *buffer = b;
    return true;
}

// Returns 0 when no voice could be made. The voice keeps the clip's address, not a copy, and the
// new voice is stopped until Play.
VoiceId OpenALAudioBackend::CreateVoice(const AudioClip& clip) {
    std::lock_guard lock(m_mutex);
    if (!m_context || clip.samples() <= 0)
        return 0;
    if (clip.streamed()) {
        auto reader = clip.OpenStream();
        if (!reader)
            return 0;
        // Clears older errors, so the check below speaks of alGenSources alone.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        // A device has a limited number of sources, so running out is a warning and the caller
        // gets no voice.
        if (ALenum e = alGetError(); e != AL_NO_ERROR) {
            Log::Warning(std::string("No sound device voice left for '") + clip.name() +
                         "': " + AlErrorText(e));
            return 0;
        }
        // Relative to the listener and at distance zero, so the sound is neither panned nor made
        // quieter by distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        VoiceId id = m_nextId++;
        // 0 stands for no voice, so the counter skips it when it wraps.
        if (m_nextId == 0)
            m_nextId = 1;
        Voice v{source, &clip, static_cast<double>(clip.length()), 0.0, 1.0f, nullptr};
        v.stream = std::make_unique<OpenALStream>(
            source, clip, std::move(reader),
            OpenALStream::BufferWriters{m_bufferSubData, m_bufferStorage, m_mapBuffer, m_unmapBuffer});
        // CheckConnected freezes only the voices that exist when the loss is seen; one made later
        // has to be frozen here.
        if (m_lost)
            v.stream->Freeze();
        m_voices[id] = std::move(v);
        return id;
    }
    // Buffers are keyed by the clip's address. Voices of one clip share the buffer, so a sound
    // mixed in through one of them is in the samples the others play too.
    auto it = m_buffers.find(&clip);
    if (it == m_buffers.end()) {
        unsigned buffer = 0;
        // A failed upload is not remembered, so the next voice for this clip tries again.
        if (!UploadClip(clip, &buffer))
            return 0;
        it = m_buffers.emplace(&clip, buffer).first;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) {
        Log::Warning(std::string("No sound device voice left for '") + clip.name() + "': " + AlErrorText(e));
        return 0;
    }
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(it->second));
    VoiceId id = m_nextId++;
    if (m_nextId == 0)
        m_nextId = 1;
    m_voices[id] = Voice{source, &clip, static_cast<double>(clip.length()), 0.0, 1.0f, nullptr};
    return id;
}

// An unknown id is ignored. The source is stopped and its buffer detached before it is deleted, so
// that the clip's buffer can be deleted later.
void OpenALAudioBackend::DestroyVoice(VoiceId voice) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    // The stream's destructor stops the source and empties its queue, so it has to run while the
    // source still exists.
    it->second.stream.reset();
    RestoreMixed(*it->second.clip);
    alSourceStop(it->second.source);
    alSourcei(it->second.source, AL_BUFFER, 0);
    alDeleteSources(1, &it->second.source);
    m_voices.erase(it);
}

// Call with m_mutex held. The pointer stays good until that voice is erased, even when other
// voices are added.
const OpenALAudioBackend::Voice* OpenALAudioBackend::Find(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

// AL rejects a negative gain and would keep the old one, so -0.5 is set as 0, which is silence.
void OpenALAudioBackend::SetGain(VoiceId voice, float gain) {
    std::lock_guard lock(m_mutex);
    if (const Voice* v = Find(voice))
        alSourcef(v->source, AL_GAIN, std::max(gain, 0.0f));
}

float OpenALAudioBackend::GetGain(VoiceId voice) const {
    std::lock_guard lock(m_mutex);
    float gain = 0.0f;
    if (const Voice* v = Find(voice))
        alGetSourcef(v->source, AL_GAIN, &gain);
    return gain;
}

// The pitch is kept in the voice as well, because MixInto and GetHeardPosition calculate with it.
// A sound already mixed in keeps the stretch it was given at the earlier pitch.
void OpenALAudioBackend::SetPitch(VoiceId voice, float pitch) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    it->second.pitch = std::max(pitch, 0.0f);
    alSourcef(it->second.source, AL_PITCH, it->second.pitch);
}

void OpenALAudioBackend::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    // AL_LOOPING on a source with a queue would repeat the buffers queued at the moment, not the
    // whole clip.
    if (it->second.stream)
        it->second.stream->SetLoop(loop);  // the queue loops, not the source
    else
        alSourcei(it->second.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// A playing voice carries on, a paused one resumes where it was, and only a stopped one starts
// from pendingOffset.
void OpenALAudioBackend::Play(VoiceId voice) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    Voice& v = it->second;
    if (v.stream) {
        v.stream->Play();
        return;
    }
    ALint state = AL_INITIAL;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
        return;
    if (state == AL_PAUSED) {
        alSourcePlay(v.source);
        return;
    }
    // From stopped: rewind to the initial state so the offset set here is where playing begins.
    alSourceRewind(v.source);
    if (v.pendingOffset > 0.0)
        alSourcef(v.source, AL_SEC_OFFSET, static_cast<float>(v.pendingOffset));
    // Used up by this start, so that the next Play after the clip has ended begins at 0.
    v.pendingOffset = 0.0;
    alSourcePlay(v.source);
}

void OpenALAudioBackend::Pause(VoiceId voice) {
    std::lock_guard lock(m_mutex);
    if (const Voice* v = Find(voice); v && v->stream)
        v->stream->Pause();
    else if (v)
        alSourcePause(v->source);  // no effect unless playing
}

void OpenALAudioBackend::Stop(VoiceId voice) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    if (it->second.stream) {
        it->second.stream->Stop();
        return;
    }
    alSourceStop(it->second.source);
    it->second.pendingOffset = 0.0;
    // The buffer outlives this playing; without this the next Play would repeat the sounds mixed
    // into it.
    RestoreMixed(*it->second.clip);
}

// A stream answers for itself, because its source also reads AL_STOPPED when the queue merely ran
// dry. For other voices both AL_INITIAL and AL_STOPPED count as stopped.
VoiceState OpenALAudioBackend::GetState(VoiceId voice) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = Find(voice);
    if (!v)
        return VoiceState::Stopped;
    if (v->stream)
        return v->stream->state();
    ALint state = AL_INITIAL;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
        return VoiceState::Playing;
    if (state == AL_PAUSED)
        return VoiceState::Paused;
    return VoiceState::Stopped;
}

double OpenALAudioBackend::GetPosition(VoiceId voice) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = Find(voice);
    if (!v)
        return 0.0;
    if (v->stream)
        return v->stream->Position();
    ALint state = AL_INITIAL;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A stopped source has no useful offset, so this gives the place where the next Play will
    // begin.
    if (state != AL_PLAYING && state != AL_PAUSED)
        return v->pendingOffset;
    float seconds = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// A value that is not finite is ignored before the clamp, since a NaN would pass through the clamp
// unchanged.
void OpenALAudioBackend::SetPosition(VoiceId voice, double seconds) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || !std::isfinite(seconds))
        return;
    Voice& v = it->second;
    if (v.stream) {
        v.stream->Seek(seconds);
        return;
    }
    // The sounds were placed for the pass being left, so they are taken out before the jump.
    RestoreMixed(*v.clip);
    // Stops a microsecond short of the end: 5 s asked of a 2 s clip gives 1.999999, and a negative
    // time gives 0.
    seconds = std::clamp(seconds, 0.0, std::max(v.length - 1e-6, 0.0));
    ALint state = AL_INITIAL;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED)
        alSourcef(v.source, AL_SEC_OFFSET, static_cast<float>(seconds));
    else
        v.pendingOffset = seconds;
}

// Has to run before the clip is destroyed, because the mix records hold its address as a sound. A
// record whose sound becomes null is passed over when frames are rendered again.
void OpenALAudioBackend::ReleaseClip(const AudioClip& clip) {
    std::lock_guard lock(m_mutex);
    // A sound that goes leaves its samples where it was mixed in until that clip is restored.
    for (auto& [id, v] : m_voices)
        if (v.stream)
            v.stream->SoundGone(&clip);
    for (auto& [target, mixes] : m_mixed)
        for (auto& mix : mixes)
            if (mix.sound == &clip)
                mix.sound = nullptr;
    // A clip that was only ever mixed into others has no buffer and needs nothing more.
    auto it = m_buffers.find(&clip);
    if (it == m_buffers.end())
        return;
    // Voices still on this buffer would keep it alive inside AL; end them first.
    for (auto v = m_voices.begin(); v != m_voices.end();) {
        if (v->second.clip == &clip) {
            v->second.stream.reset();
            alSourceStop(v->second.source);
            alSourcei(v->second.source, AL_BUFFER, 0);
            alDeleteSources(1, &v->second.source);
            v = m_voices.erase(v);
        } else {
            ++v;
        }
    }
    // erase returns 1 only if the buffer was mapped, so the unmap call is made just for those, and
    // before the deletion.
    if (m_mapped.erase(&clip))
        reinterpret_cast<UnmapBufferFn>(m_unmapBuffer)(it->second);
    alDeleteBuffers(1, &it->second);
    // The entries must not outlast the clip: a new clip could get the same address and would then
    // be given this one's buffer and mixes.
    m_buffers.erase(it);
    m_mixed.erase(&clip);
}

// Fails without the latency extension or when the voice is not playing, and then leaves both
// results untouched. Either pointer may be null.
bool OpenALAudioBackend::GetHeardPosition(VoiceId voice, double* seconds, double* latency) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = Find(voice);
    if (!v || !m_getSourcedv)
        return false;
    if (v->stream)
        return v->stream->Heard(m_getSourcedv, v->pitch, seconds, latency);
    ALint state = AL_INITIAL;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING)
        return false;
    ALdouble values[2] = {0.0, 0.0};
    reinterpret_cast<LPALGETSOURCEDVSOFT>(m_getSourcedv)(v->source, AL_SEC_OFFSET_LATENCY_SOFT, values);
    if (latency)
        *latency = values[1];
    // The latency is in output time, during which the clip moves on by the pitch: offset 10 s,
    // latency 0.05 s and pitch 2 give 9.9 s. Just after a start the result can be below 0.
    if (seconds)
        *seconds = values[0] - values[1] * v->pitch;
    return true;
}

// Fills out with interleaved frames, replacing what it held. The range must lie within the clip;
// the callers see to that.
void OpenALAudioBackend::RenderFrames(const AudioClip& clip, int begin, int end, std::vector<float>& out) {
    const int channels = clip.channels();
    const int outChannels = channels == 1 ? 1 : 2;
    out.assign(static_cast<size_t>(end - begin) * outChannels, 0.0f);
    if (channels <= 2) {
        for (int i = begin; i < end; ++i)
            for (int c = 0; c < outChannels; ++c)
                out[static_cast<size_t>(i - begin) * outChannels + c] = clip.sample(i, c);
        return;
    }
    // Even channels to the left, odd to the right.
    const float perSide = 1.0f / static_cast<float>((channels + 1) / 2);
    // Each side is an average, so full-scale channels do not add up past 1. With five channels the
    // left takes 0, 2 and 4 at 1/3 each and the right takes 1 and 3 at 1/2 each.
    const float perRight = 1.0f / static_cast<float>(channels / 2);
    for (int i = begin; i < end; ++i) {
        float l = 0.0f, r = 0.0f;
        for (int c = 0; c < channels; ++c)
            (c % 2 == 0 ? l : r) += clip.sample(i, c);
        out[2 * static_cast<size_t>(i - begin)] = l * perSide;
        out[2 * static_cast<size_t>(i - begin) + 1] = r * perRight;
    }
}

// Renders from what m_mixed holds at the moment, so the caller changes the records first. Returns
// false when the clamped range is empty or the buffer can be neither mapped nor updated in place.
bool OpenALAudioBackend::WriteFrames(const AudioClip& clip, int begin, int end) {
    auto buffer = m_buffers.find(&clip);
    const auto mapped = m_mapped.find(&clip);
    begin = std::max(begin, 0);
    end = std::min(end, clip.samples());
    if (buffer == m_buffers.end() || (mapped == m_mapped.end() && !m_bufferSubData) || end <= begin)
        return false;
    const int outChannels = clip.channels() == 1 ? 1 : 2;
    const double rate = clip.sampleRate();
    // The sum around the frames, as far as the limiter reads, with the sounds mixed in.
    const MixLimiter limiter(clip.sampleRate());
    // A frame's limited value depends on its neighbours, so more is rendered than is written, and
    // the new frames are worked out from the same surroundings as those left alone.
    const int lo = std::max(begin - limiter.historyFrames(), 0);
    const int hi = std::min(end + limiter.lookAheadFrames(), clip.samples());
    std::vector<float> sum;
    RenderFrames(clip, lo, hi, sum);
    std::vector<MixLimiter::Span> spans;
    if (auto it = m_mixed.find(&clip); it != m_mixed.end()) {
        for (const Mix& mix : it->second) {
            if (!mix.sound || mix.end <= lo || mix.begin >= hi)
                continue;
            spans.push_back({mix.begin, mix.end});
            // Clip frame j sounds (j - mix.begin) / (rate * pitch) seconds after the mix starts.
            const int start = std::max(lo, mix.begin);
            // Dividing by the pitch cancels the speed-up of the source: a 22050 Hz sound in a
            // 44100 Hz clip at pitch 2 advances 22050 / 88200 = 0.25 sound frames per clip frame.
            OpenALStream::AddSound(*mix.sound,
                                   static_cast<double>(mix.sound->sampleRate()) / (rate * mix.pitch),
                                   start - mix.begin, std::min(hi, mix.end) - start, mix.gain, outChannels,
                                   sum.data() + static_cast<size_t>(start - lo) * outChannels);
        }
    }
    std::vector<int16_t> pcm(static_cast<size_t>(end - begin) * outChannels);
    limiter.Render(sum.data(), lo, hi - lo, outChannels, spans, begin, end, pcm.data());
    const ALsizei frameBytes = static_cast<ALsizei>(outChannels * sizeof(int16_t));
    // The samples are finished in pcm first, so the memory the mixer reads gets only final values
    // and no half-made sum.
    if (mapped != m_mapped.end()) {
        std::copy(pcm.begin(), pcm.end(), mapped->second + static_cast<size_t>(begin) * outChannels);
        return true;
    }
    alGetError();
    // Offset and length are in bytes: stereo frames are 4 bytes, so frame 100 starts at byte 400.
    reinterpret_cast<PFNALBUFFERSUBDATASOFTPROC>(m_bufferSubData)(
        buffer->second, outChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
        begin * frameBytes, (end - begin) * frameBytes);
    return alGetError() == AL_NO_ERROR;
}

void OpenALAudioBackend::RestoreMixed(const AudioClip& clip) {
    auto it = m_mixed.find(&clip);
    if (it == m_mixed.end())
        return;
    // The records are taken out before anything is written, so that WriteFrames finds none and
    // gives back the clip's own samples.
    std::vector<Mix> mixes = std::move(it->second);
    m_mixed.erase(it);
    // The limiter's reach about each sound goes back too.
    const MixLimiter limiter(clip.sampleRate());
    for (const Mix& mix : mixes)
        WriteFrames(clip, mix.begin - limiter.lookAheadFrames(), mix.end + limiter.historyFrames());
}

// With 1024 frames per update at 44100 Hz the first term is 2112 / 44100, about 48 ms; the
// limiter's look-ahead and two more output frames come on top.
double OpenALAudioBackend::MixLeadSeconds() const {
    // The same margin MixInto keeps: two mixer updates and the resampler's frames, and the limiter's
    // look-ahead before the sound (clip time, no longer at the races' pitches of 1 and more).
    return (2.0 * m_updateFrames + 64.0) / m_deviceRate + MixLimiter::kLookAheadSeconds + 2.0 / m_deviceRate;
}

// Mixes the sound into the clip at the given second of the clip. On false nothing stays recorded,
// for instance because the place is too near to what the mixer is reading. The sound's address is
// kept, so it must stay alive until ReleaseClip.
bool OpenALAudioBackend::MixInto(VoiceId voice, const AudioClip& sound, double at, float gain) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || sound.samples() <= 0 || !std::isfinite(at))
        return false;
    const Voice& v = it->second;
    if (v.stream) {
        // The mixer reads one update now and the next after it, at the pitch, plus the resampler's frames.
        const double perUpdate =
            static_cast<double>(m_updateFrames) * v.pitch * v.clip->sampleRate() / m_deviceRate;
        return v.stream->Mix(sound, std::llround(at * v.clip->sampleRate()), gain, v.pitch,
                             static_cast<int64_t>(std::ceil(2.0 * perUpdate)) + 64);
    }
    const AudioClip& clip = *v.clip;
    // Refuses when there is no way to change the buffer while it plays. The pitch test is written
    // so that a NaN fails it as well as 0.
    if (m_buffers.find(&clip) == m_buffers.end() || !(v.pitch > 0.0f) ||
        (!m_bufferSubData && m_mapped.find(&clip) == m_mapped.end()))
        return false;
    ALint state = AL_INITIAL;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && state != AL_PAUSED)
        return false;
    const double rate = clip.sampleRate();
    // Rounds to the nearest clip frame: 2.5 s at 44100 Hz is frame 110250.
    const int begin = static_cast<int>(std::llround(at * rate));
    // The mixer reads from the source's offset on: one update may be rendering now and the next follows
    // it, each taking an update's worth of output frames at the pitch, plus the resampler's few frames.
    ALint offset = 0;
    alGetSourcei(v.source, AL_SAMPLE_OFFSET, &offset);
    const double perUpdate = static_cast<double>(m_updateFrames) * v.pitch * rate / m_deviceRate;
    const MixLimiter limiter(clip.sampleRate());
    // At pitch 1.5, with equal rates and 1024 frames per update, the lead is 2 * 1536 + 64 = 3136
    // clip frames, counted to the first frame the limiter may change.
    if (begin - limiter.lookAheadFrames() < offset + static_cast<int>(std::ceil(2.0 * perUpdate)) + 64)
        return false;
    // The sound's length in clip frames. Half a second at pitch 2 in a 44100 Hz clip takes 44100
    // frames, since the source runs through them twice as fast. What would pass the clip's end is
    // cut off.
    const double frames = static_cast<double>(sound.samples()) / sound.sampleRate() * rate * v.pitch;
    const int end = std::min(begin + static_cast<int>(std::ceil(frames)), clip.samples());
    if (end <= begin)
        return false;
    // Recorded before the write, because WriteFrames renders from the records; if the write fails,
    // the record is taken off again.
    m_mixed[&clip].push_back(Mix{begin, end, &sound, gain, v.pitch});
    if (!WriteFrames(clip, begin - limiter.lookAheadFrames(), end + limiter.historyFrames())) {
        m_mixed[&clip].pop_back();
        return false;
    }
    return true;
}

// Only streamed voices answer here; a decoded voice or an unknown id gives false and leaves out
// untouched.
bool OpenALAudioBackend::ReadStreamFrames(VoiceId voice, int64_t first, int count, int channel, float* out) {
    std::lock_guard lock(m_mutex);
    const Voice* v = Find(voice);
    if (!v || !v->stream)
        return false;
    return v->stream->Read(first, count, channel, out);
}

}  // namespace Engine
