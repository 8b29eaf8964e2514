#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/music/RhythmPoint.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/CallBack.h"
#include "race/timeline/MusicClockSync.h"
#include "race/timeline/MusicView.h"
#include "race/timeline/PassRhythmPointEvent.h"

namespace Engine {
class AudioClip;
}

namespace TempoDrive {

class Music;
class MusicMediaHost;

// The race's clock: holds the song's beat map, plays its audio at PlaySpeed, and fires
// OnPassRhythmPoint once per beat as the physics-step race time passes it (at most one beat per step).
// A component of the race scene, referenced by the race manager; its spectrum bars are the climax
// effect's boxes.
class MusicMedia : public MusicView<Engine::MeshRenderer> {
public:
    MusicMedia();
    ~MusicMedia() override;

    // Loads the song's beat map, then its audio. completed runs once both are in; on an audio failure the
    // network error view opens instead, on a bad beat map the error is logged; completed is not called.
    // Does not reset the clock.
    void Init(const Music& music, std::function<void()> completed, float playSpeed);
    // Clock and progress back to 0, audio rewound and paused, clock paused.
    void ClearData();
    // ClearData, then the audio from the start and the clock running.
    void ReStart();
    void Play();
    void Pause();

    PassRhythmPointEvent& OnPassRhythmPoint() { return *m_OnPassRhythmPoint; }

    // Race seconds since the last restart.
    float PlayTime() const { return static_cast<float>(static_cast<double>(m_playMicros) / 1e6); }
    float PlaySpeed() const { return m_PlaySpeed; }
    // Clip length in seconds (0 without a clip).
    float OriginalMusicTime() const;
    // Real seconds the song takes at PlaySpeed.
    float MusicTime() const;
    int RhythmCount() const { return static_cast<int>(_rhythmPoints.size()); }
    const std::vector<RhythmPoint>& RhythmPoints() const { return _rhythmPoints; }
    // Index of the next beat to fire; RhythmCount once all have fired.
    int currentShowRhythmPointIndex() const { return _rhythmPointIndex; }
    // Fraction of the song played, never decreasing until the next restart.
    float Progress();
    // Where a beat lies along the song, 0..1, whatever the speed; 0 for an index outside the map or
    // without a clip.
    double GetRatio(int rhythmIndex) const;
    // The beat at index, clamped into the map; a default beat when the map is empty.
    RhythmPoint GetRhythmPoint(int index) const;
    // The song given to Init, or null.
    const Music* music() const { return _music.get(); }

    // Sets the beat map directly (what Init does once the file is read).
    void SetRhythmPoints(std::vector<RhythmPoint> points);
    // Speed factor and audio pitch (what Init does first); a speed that is not above 0 is refused with an
    // error and 1 is used.
    void SetPlaySpeed(float playSpeed);
    // Sets the clip on the audio source (what Init does once the audio is in).
    void SetClip(Engine::AudioClip* clip);
    // Race manager link for isReady and its play speed; null leaves them alone (speed 1).
    void SetHost(MusicMediaHost* host) { m_host = host; }

    // Plays `path` so that it is heard on beat `index` of the song (mixed into the music at the beat's
    // sample where the output allows, else now) and records how far from the beat it is heard.
    void PlayOnBeat(const std::string& path, int index);
    // Race seconds from now until beat `index` is heard, and how long before its beat a sound must be
    // placed to be heard on it (the output's latency and mixing lead); false when the output cannot tell
    // (headless) or the song is not playing.
    bool BeatTiming(int index, double* untilBeat, double* placeLead);
    // Places `path` on beat `index` ahead of time (mixed into the music); false when it cannot be.
    bool PlaceOnBeat(const std::string& path, int index);
    // The player's audio offset in seconds (the output sounds this much later than it reports): the race
    // time is kept that much behind the reported song position. ReStart sets it from the stored offset of
    // the output in use (SettingDB::AudioOffsetMs).
    void SetAudioOffset(double seconds) { m_audioOffset = seconds; }
    double audioOffset() const { return m_audioOffset; }
    // Per beat passed since the last restart: the song as heard (or played, on the silent output) minus
    // the race time, in milliseconds of race time. About the audio offset once it is applied.
    const std::vector<float>& beatLagsMs() const { return m_beatLagsMs; }

    // The live timeline of the race scene (the last one created), or null.
    static MusicMedia* Current() { return s_current.get(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The race's music plays at the player's stored music volume and follows its changes.
    void OnMusicVolumeChanged(float volume);
    NimbusFramework::CallBack<float> m_onMusicVolume;
    void LoadAudio(int generation, std::function<void()> completed);
    // After the frame's fixed steps: compares the race time with the song as heard and moves the
    // fixed-step time toward it. Nothing on an output that cannot tell where it is (headless).
    void SyncToAudio();
    void RecordBeatLag();
    MusicClockSync m_sync;
    double m_audioOffset = 0.0;
    std::vector<float> m_beatLagsMs;
    double m_lastSyncWall = -1.0;
    bool m_resyncing = false;  // the last frame's correction was a hard resync
    int m_syncHook = 0;
    static Engine::Ref<MusicMedia> s_current;

    std::unique_ptr<PassRhythmPointEvent> m_OnPassRhythmPoint;
    std::unique_ptr<Music> _music;
    std::vector<RhythmPoint> _rhythmPoints;
    int _rhythmPointIndex = 0;
    std::optional<RhythmPoint> _currentNode;
    // Race time in whole microseconds, so thousands of 0.02 s steps add up without drift.
    int64_t m_playMicros = 0;
    float _progress = 0.0f;
    float m_PlaySpeed = 1.0f;
    MusicMediaHost* m_host = nullptr;
    // Bumped by every Init, so an answer for an earlier Init is dropped.
    int m_initGeneration = 0;
};

}  // namespace TempoDrive
