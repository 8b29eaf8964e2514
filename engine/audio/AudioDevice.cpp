/*
 * Keeps the process-wide output backend and the list of sources that play on it, and moves those
 * sources between backends without losing their place. Sources enter and leave the list through
 * Register and Unregister. A hook in the update phase advances the backend, replaces it if it
 * reports itself lost, then ticks the sources. Changes of output go through SwitchBackend, which
 * detaches the sources while the old backend still exists and attaches them once the new one is in
 * place.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// The null backend is in place from construction, so backend() can be dereferenced before Init has
// run.
struct DeviceState {
    AudioSystemBackend kind = AudioSystemBackend::Null;
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<AudioSource*> sources;
    int64_t replacedFrame = -1;  // when a lost output was last replaced
    // Held only by the update hook: it expires when the Runtime that ran the hook is torn down.
    std::weak_ptr<char> hookAlive;
};

DeviceState& S() {
    // Never freed: sources may outlive static destruction order at exit.
    static DeviceState* state = new DeviceState();
    return *state;
}

}  // namespace

AudioSystemBackend AudioDevice::Init(bool headless, const std::string& deviceName) {
    // The previous hook may have gone with its Runtime while sources stayed registered, so it is
    // renewed here if needed.
    EnsureUpdateHook();
    if (headless) {
        if (S().kind != AudioSystemBackend::Null)
            SwitchBackend(AudioSystemBackend::Null, std::make_unique<NullAudioBackend>());
        return S().kind;
    }
    // Sources let go of the old output first: one OpenAL context is open at a time.
    auto openal = std::make_unique<OpenALAudioBackend>();
    if (S().kind == AudioSystemBackend::OpenAL)
        SwitchBackend(AudioSystemBackend::Null, std::make_unique<NullAudioBackend>());
    std::string error;
    // By now the null backend is in use whichever one ran before, so a failed open returns Null.
    if (!openal->Open(deviceName, &error)) {
        Log::Warning("Sound output unavailable (" + error + "); playing silently");
        return S().kind;
    }
    // The name is read before the move below leaves openal empty.
    Log::Info("Sound output: " + openal->deviceName());
    SwitchBackend(AudioSystemBackend::OpenAL, std::move(openal));
    return S().kind;
}

void AudioDevice::Shutdown() {
    if (S().kind != AudioSystemBackend::Null)
        SwitchBackend(AudioSystemBackend::Null, std::make_unique<NullAudioBackend>());
}

AudioSystemBackend AudioDevice::backendKind() {
    return S().kind;
}

AudioBackend& AudioDevice::backend() {
    return *S().backend;
}

std::string AudioDevice::OutputName() {
    // The cast relies on kind naming the concrete type, which SwitchBackend keeps true by setting
    // both together.
    if (S().kind == AudioSystemBackend::OpenAL)
        return static_cast<const OpenALAudioBackend&>(*S().backend).deviceName();
    return S().backend->name();
}

void AudioDevice::SwitchBackend(AudioSystemBackend kind, std::unique_ptr<AudioBackend> backend) {
    auto& s = S();
    // Sources read their position and destroy their voices through backend(), so this has to run
    // before the old backend is replaced.
    for (AudioSource* source : s.sources)
        source->DetachFromBackend();
    s.backend = std::move(backend);
    s.kind = kind;
    for (AudioSource* source : s.sources)
        source->AttachToBackend();
}

bool AudioDevice::IsClipHeld(const AudioClip* clip) {
    if (!clip)
        return false;
    const auto& sources = S().sources;
    return std::any_of(sources.begin(), sources.end(),
                       [clip](const AudioSource* s) { return s->HoldsClip(clip); });
}

void AudioDevice::ClipDestroyed(const AudioClip* clip) {
    auto& s = S();
    // The voices of the clip go first, so none is left playing it when the backend releases its
    // data.
    for (AudioSource* source : s.sources)
        source->ClipGone(clip);
    s.backend->ReleaseClip(*clip);
}

void AudioDevice::Register(AudioSource* source) {
    S().sources.push_back(source);
    EnsureUpdateHook();
}

void AudioDevice::Unregister(AudioSource* source) {
    auto& v = S().sources;
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

void AudioDevice::EnsureUpdateHook() {
    auto& s = S();
    if (!s.hookAlive.expired())
        return;
    // The value is not read; only the lifetime of the pointer matters.
    auto alive = std::make_shared<char>(0);
    s.hookAlive = alive;
    Runtime::Instance().AddHook(Phase::Update, [alive] { AudioDevice::Update(); });
}

void AudioDevice::ListenerChanged() {
    // Pause changes the run state and volume the gain; each call does nothing if its result is
    // unchanged.
    for (AudioSource* source : S().sources) {
        source->ApplyRunState();
        source->ApplyGain();
    }
}

void AudioDevice::ReplaceLostOutput() {
    // The sources move to the null backend first, where they hold their place: one OpenAL context is
    // open at a time.
    auto& s = S();
    // Taken before the switch, after which OutputName would describe the null backend.
    const std::string lostName = OutputName();
    SwitchBackend(AudioSystemBackend::Null, std::make_unique<NullAudioBackend>());
    // An output lost again within a few seconds of replacing one is not tried again.
    constexpr int64_t kRetryFrames = 300;
    // After a loss at frame 1000, one at frame 1300 gives 300 > 300, which is false, so sound
    // stays silent; one at 1301 tries again. Each loss restarts the count, whether or not a new
    // output opens.
    const bool retry = s.replacedFrame < 0 || Time::frameCount() - s.replacedFrame > kRetryFrames;
    s.replacedFrame = Time::frameCount();
    auto openal = std::make_unique<OpenALAudioBackend>();
    std::string error = "no other output";
    if (!retry || !openal->Open({}, &error)) {
        Log::Warning("Sound output '" + lostName + "' was lost (" + error + "); playing silently");
        return;
    }
    Log::Warning("Sound output '" + lostName + "' was lost; playing on '" + openal->deviceName() + "'");
    SwitchBackend(AudioSystemBackend::OpenAL, std::move(openal));
}

void AudioDevice::Update() {
    auto& s = S();
    const float dt = Time::unscaledDeltaTime();
    // The backend goes first and a lost one is replaced before the ticks, so sources check their
    // voices on the backend that stays.
    s.backend->Update(dt);
    if (s.backend->lost())
        ReplaceLostOutput();
    for (AudioSource* source : s.sources)
        source->Tick(dt);
}

}  // namespace Engine
