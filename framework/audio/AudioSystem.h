#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace NimbusFramework {

class AudioSettingsProvider;

// Short sounds by asset address on pooled sources, and background music on a channel of its own.
//
//   AudioSystem::Instance()->PlayAudio("sfx/sfx_click.mp3");
//   AudioSystem::Instance()->PlayAudio("sfx/sfx_getCoin.wav", 0.25f);  // game time, freezes with it
//   AudioSystem::Instance()->PlayBGM("bgm/home.mp3", true);
//
// Every clip is loaded once per address through the asset service and kept until ClearCache. Sounds
// play at the sound volume and music at the music volume as they were when the sound or track started;
// both come from AudioSettingsProvider::Current() when the audio system starts and follow its changes.
// The pool starts with 5 idle sources, grows with demand and keeps at most 20 idle ones.
class AudioSystem : public MonoSingleton<AudioSystem> {
public:
    void PlayAudio(const std::string& path);
    void PlayAudio(const std::string& path, float delay);
    // Plays the sound so that it is heard when `music` reaches clip second `clipSeconds` (a beat of the
    // song playing there), mixed into the music at that sample. Where the output cannot do that, or the
    // moment is already being played out, or the clip is not loaded yet, it plays now as PlayAudio does.
    // Returns whether it was placed on the beat.
    bool PlayAudioAt(const std::string& path, Engine::AudioSource* music, double clipSeconds);
    // The same without playing it now when it cannot be placed: false and nothing happens then.
    bool MixAudioAt(const std::string& path, Engine::AudioSource* music, double clipSeconds);
    void PlayBGM(const std::string& path, bool isLoop = true);
    void PlayBGM(Engine::AudioClip* clip, bool isLoop = true);
    // The cached clip, or the clip once loaded (a later frame). A missing address logs an error and
    // never calls completed.
    void GetAudioClip(const std::string& path, std::function<void(Engine::AudioClip*)> completed);
    // Gives every cached clip back to the store; sources still playing one stop.
    void ClearCache();

    // A free sound source, now in the playing list.
    Engine::AudioSource* GetAudioSource();
    void UnusedToUseing(Engine::AudioSource* source);
    void UseingToUnused(Engine::AudioSource* source);
    // Waits until source stops, then gives it back to the pool.
    Engine::Routine WaitPlayEnd(Engine::Ref<Engine::AudioSource> source);

    Engine::AudioSource* musicAudioSource() const;
    float musicVolume() const { return m_MusicVolume; }
    float soundVolume() const { return m_SoundVolume; }
    int unusedCount() const { return static_cast<int>(m_UnusedList.size()); }
    int useingCount() const { return static_cast<int>(m_UseingList.size()); }
    // The clip cached under path, or null.
    Engine::AudioClip* CachedClip(const std::string& path) const;

    static constexpr int kInitialSources = 5;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::AudioSource* AddSource();
    void OnMusicVolumeChange(float volume) { m_MusicVolume = volume; }
    void OnSoundVolumeChange(float volume) { m_SoundVolume = volume; }

    int m_PoolCount = 20;
    Engine::Ref<Engine::AudioSource> m_MusicAudioSource;
    std::deque<Engine::Ref<Engine::AudioSource>> m_UnusedList;
    std::vector<Engine::Ref<Engine::AudioSource>> m_UseingList;
    std::unordered_map<std::string, Engine::Ref<Engine::AudioClip>> m_AudioClipCacheDic;
    float m_MusicVolume = 1.0f;
    float m_SoundVolume = 1.0f;
    AudioSettingsProvider* m_Settings = nullptr;  // the provider subscribed to in Start
};

}  // namespace NimbusFramework
