/*
 * Plays background music through one dedicated source and sound effects through a pool of sources,
 * all on the same game object. Effects and music given by path go through GetAudioClip, which
 * keeps one loaded clip per path until ClearCache. An effect takes a source from the unused list,
 * and a routine gives it back once playback stops. Volumes come from the settings provider in
 * Start, which needs the provider to be registered by then. MixAudioAt skips the pool and mixes a
 * cached clip straight into a music source.
 */
#include "framework/audio/AudioSystem.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/audio/AudioSettingsProvider.h"
#include "framework/events/CallBack.h"
#include "framework/service/AssetService.h"
#include "framework/timer/BehaviourTimerExtent.h"

namespace NimbusFramework {

// The music source is created apart from the pool and never enters either list here, so effects
// cannot take it.
void AudioSystem::OnCreate() {
    m_MusicAudioSource = AddSource();
    m_UnusedList.clear();
    m_UseingList.clear();
    m_AudioClipCacheDic.clear();
    for (int i = 0; i < kInitialSources; ++i)
        m_UnusedList.emplace_back(AddSource());
}

void AudioSystem::Start() {
    AudioSettingsProvider* settings = AudioSettingsProvider::Current();
    // Without a provider the volumes keep their initial values and no listener is added, which
    // m_Settings records by staying unset for OnDestroy.
    if (!settings)
        return;
    m_Settings = settings;
    m_MusicVolume = settings->musicVolume();
    m_SoundVolume = settings->soundVolume();
    settings->onMusicVolumeChange().AddListener(CallBack<float>(this, &AudioSystem::OnMusicVolumeChange));
    settings->onSoundVolumeChange().AddListener(CallBack<float>(this, &AudioSystem::OnSoundVolumeChange));
}

void AudioSystem::OnDestroy() {
    // A provider replaced meanwhile may be gone; only the current one is known to be alive.
    if (m_Settings && m_Settings == AudioSettingsProvider::Current()) {
        // The object and method pairs must match those registered in Start, or the provider would
        // keep calling into a destroyed system.
        m_Settings->onMusicVolumeChange().RemoveListener(
            CallBack<float>(this, &AudioSystem::OnMusicVolumeChange));
        m_Settings->onSoundVolumeChange().RemoveListener(
            CallBack<float>(this, &AudioSystem::OnSoundVolumeChange));
    }
    m_Settings = nullptr;
}

Engine::AudioSource* AudioSystem::AddSource() {
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    // A new source has to stay silent until a clip is set and Play is called.
    source->setPlayOnAwake(false);
    return source;
}

Engine::AudioSource* AudioSystem::musicAudioSource() const {
    return m_MusicAudioSource.get();
}

// Null means either that the path was never stored or that its clip no longer exists; GetAudioClip
// loads it in both cases.
Engine::AudioClip* AudioSystem::CachedClip(const std::string& path) const {
    auto it = m_AudioClipCacheDic.find(path);
    return it == m_AudioClipCacheDic.end() ? nullptr : it->second.get();
}

// On a cache hit the callback runs before this returns, otherwise when the load finishes. If the
// load fails, only the error is logged and the callback is never called.
void AudioSystem::GetAudioClip(const std::string& path, std::function<void(Engine::AudioClip*)> completed) {
    if (Engine::AudioClip* cached = CachedClip(path)) {
        if (completed)
            completed(cached);
        return;
    }
    // The load can outlast this component, so the callback holds a Ref and checks it. A clip
    // arriving too late is released, since no cache is left to own it.
    Engine::Ref<AudioSystem> self(this);
    AssetService::Instance()->LoadAssetAsync<Engine::AudioClip>(
        path,
        [self, path, completed = std::move(completed)](Engine::AudioClip* clip) {
            AudioSystem* system = self.get();
            if (!system) {
                Engine::AssetStore::Instance().Release(clip);
                return;
            }
            // Two requests for one path can both miss and both load. The first result is stored,
            // the second gives its reference back, and both callers receive the stored clip.
            if (system->CachedClip(path))
                Engine::AssetStore::Instance().Release(clip);  // an overlapping load got there first
            else
                system->m_AudioClipCacheDic[path] = clip;
            if (completed)
                completed(system->CachedClip(path));
        },
        [path] { Engine::Log::Error("音频不存在,请检查音频资源Path:" + path); });
}

void AudioSystem::ClearCache() {
    auto& store = Engine::AssetStore::Instance();
    // Each entry stands for one kept load, so it is released exactly once; entries whose clip is
    // already gone are skipped.
    for (auto& [path, clip] : m_AudioClipCacheDic)
        if (Engine::AudioClip* c = clip.get())
            store.Release(c);
    m_AudioClipCacheDic.clear();
}

void AudioSystem::PlayAudio(const std::string& path) {
    // Capturing this is enough because GetAudioClip drops the callback once the system is gone.
    // The volume is read when the clip is ready, so a change made during loading counts.
    GetAudioClip(path, [this](Engine::AudioClip* clip) {
        Engine::AudioSource* source = GetAudioSource();
        source->setClip(clip);
        source->setVolume(m_SoundVolume);
        source->setLoop(false);
        source->Play();
        StartRoutine(WaitPlayEnd(source));
    });
}

void AudioSystem::PlayAudio(const std::string& path, float delay) {
    // Loading starts only when the timer fires, so a clip not yet cached begins later than the
    // delay.
    BehaviourTimerExtent::AddTimer(this, delay, [this, path] { PlayAudio(path); });
}

// True means the clip was mixed in at clipSeconds. Otherwise it plays as an ordinary effect as
// soon as it is loaded, which also caches it so that a later call can be mixed.
bool AudioSystem::PlayAudioAt(const std::string& path, Engine::AudioSource* music, double clipSeconds) {
    if (MixAudioAt(path, music, clipSeconds))
        return true;
    PlayAudio(path);
    return false;
}

// Never starts a load: an uncached clip or a null music source simply gives false.
bool AudioSystem::MixAudioAt(const std::string& path, Engine::AudioSource* music, double clipSeconds) {
    Engine::AudioClip* clip = CachedClip(path);
    return clip && music && music->MixAt(clip, clipSeconds, m_SoundVolume);
}

void AudioSystem::PlayBGM(const std::string& path, bool isLoop) {
    GetAudioClip(path, [this, isLoop](Engine::AudioClip* clip) { PlayBGM(clip, isLoop); });
}

void AudioSystem::PlayBGM(Engine::AudioClip* clip, bool isLoop) {
    Engine::AudioSource* music = m_MusicAudioSource.get();
    if (!music)
        return;
    music->setClip(clip);
    music->setLoop(isLoop);
    music->setVolume(m_MusicVolume);
    music->Play();
}

// Takes the oldest unused source and discards any destroyed meanwhile. When none is left it adds a
// new one with no upper limit; the limit applies on return, in UseingToUnused.
Engine::AudioSource* AudioSystem::GetAudioSource() {
    while (!m_UnusedList.empty()) {
        Engine::Ref<Engine::AudioSource> first = m_UnusedList.front();
        m_UnusedList.pop_front();
        if (first.valid()) {
            m_UseingList.push_back(first);
            return first.get();
        }
    }
    Engine::AudioSource* added = AddSource();
    m_UseingList.emplace_back(added);
    return added;
}

void AudioSystem::UnusedToUseing(Engine::AudioSource* source) {
    if (!source)
        return;
    const Engine::Ref<Engine::AudioSource> ref(source);
    // Removing first keeps a source off both lists at once, and the search prevents a double
    // entry.
    std::erase(m_UnusedList, ref);
    if (std::find(m_UseingList.begin(), m_UseingList.end(), ref) == m_UseingList.end())
        m_UseingList.push_back(ref);
}

void AudioSystem::UseingToUnused(Engine::AudioSource* source) {
    const Engine::Ref<Engine::AudioSource> ref(source);
    std::erase(m_UseingList, ref);
    if (!source || source->destroyRequested())
        return;
    // Shrinks the pool after a burst: with m_PoolCount sources already idle, a returning one is
    // destroyed instead of stored.
    if (static_cast<int>(m_UnusedList.size()) >= m_PoolCount) {
        Engine::Destroy(source);
        return;
    }
    if (std::find(m_UnusedList.begin(), m_UnusedList.end(), ref) == m_UnusedList.end())
        m_UnusedList.push_back(ref);
}

// The Ref is taken by value so that the coroutine owns its copy while suspended. The wait also
// ends if the source is destroyed, and validity is tested before isPlaying so a dead source is not
// touched. A looping source would keep it waiting, which is why PlayAudio turns looping off.
Engine::Routine AudioSystem::WaitPlayEnd(Engine::Ref<Engine::AudioSource> source) {
    // Bound to a local: g++ 12 mishandles a WaitUntil temporary holding a capturing lambda in co_await.
    Engine::WaitUntil stopped{[source] { return !source.valid() || !source->isPlaying(); }};
    co_await std::move(stopped);
    UseingToUnused(source.get());
}

}  // namespace NimbusFramework
