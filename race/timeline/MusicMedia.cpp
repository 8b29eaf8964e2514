#include "race/timeline/MusicMedia.h"

#include <algorithm>
#include <cmath>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/audio/AudioSystem.h"
#include "race/timeline/MusicMediaHost.h"

namespace TempoDrive {

namespace {

// Float speeds (1.05f is a hair under 1.05) must not push a beat one step late: a beat counts as passed
// within this many microseconds of its moment.
constexpr double kFireToleranceMicros = 10.0;
// A pickup sound waits for its beat only when the beat is at most this far ahead (race seconds).
constexpr double kBeatReachSeconds = 0.5;

}  // namespace

Engine::Ref<MusicMedia> MusicMedia::s_current;

MusicMedia::MusicMedia() : m_OnPassRhythmPoint(std::make_unique<PassRhythmPointEvent>()) {}

MusicMedia::~MusicMedia() = default;

void MusicMedia::Awake() {
    s_current = Engine::Ref<MusicMedia>(this);
    MusicView<Engine::MeshRenderer>::Awake();
    Engine::Ref<MusicMedia> self(this);
    m_syncHook = Engine::Runtime::Instance().AddHook(Engine::Phase::EventSystem, [self] {
        if (MusicMedia* media = self.get())
            media->SyncToAudio();
    });
}

void MusicMedia::Start() {
    if (SettingDB* settings = DBManager::setting()) {
        OnMusicVolumeChanged(settings->musicVolume.value());
        m_onMusicVolume = NimbusFramework::CallBack<float>(this, &MusicMedia::OnMusicVolumeChanged);
        settings->musicVolume.onValueChange().AddListener(m_onMusicVolume);
    }
}

void MusicMedia::OnMusicVolumeChanged(float volume) {
    if (audioSource)
        audioSource->setVolume(volume);
}

void MusicMedia::OnDestroy() {
    if (s_current.get() == this)
        s_current = nullptr;
    if (m_syncHook)
        Engine::Runtime::Instance().RemoveHook(m_syncHook);
    m_syncHook = 0;
    if (m_onMusicVolume)
        if (SettingDB* settings = DBManager::setting())
            settings->musicVolume.onValueChange().RemoveListener(m_onMusicVolume);
}

void MusicMedia::SyncToAudio() {
    const int count = RhythmCount();
    double heard = 0.0, latency = 0.0;
    const bool running =
        !isPause && count > 0 && _rhythmPointIndex < count && Engine::Time::timeScale() == 1.0f;
    if (!running || !audioSource || !audioSource->GetHeardTime(&heard, &latency)) {
        m_sync.Reset();
        m_lastSyncWall = -1.0;
        m_resyncing = false;
        return;
    }
    Engine::Runtime& runtime = Engine::Runtime::Instance();
    const double pitch = m_PlaySpeed;
    // The reading is of now; the game time it is set against is that of the frame's start (what its fixed
    // steps stepped to, plus what is left over), however long the steps took.
    m_sync.AddReading(runtime.clock().MonotonicSeconds(), heard, pitch);
    auto& totals = MusicClockSync::Totals();
    totals.outputLatencyMs = latency * 1000.0;
    const double wall = runtime.frameStartSeconds();
    double song = 0.0;
    m_sync.Estimate(wall, &song);
    // Race seconds are clip seconds over the speed.
    const double target = song / pitch - m_audioOffset;
    const double game = static_cast<double>(m_playMicros) / 1e6 + runtime.pendingFixedTime();
    // The first reading after a start or a resume locks on: the race starts before the output's latency
    // has passed, so it is that far ahead. Corrections from then on are the clock's own.
    const bool locking = m_lastSyncWall < 0.0;
    const double frame = locking ? 0.0 : wall - m_lastSyncWall;
    m_lastSyncWall = wall;
    const double correction = MusicClockSync::Correction(target - game, frame);
    // A stall longer than a frame's steps can take is made up over several frames: one resync.
    const bool hard = std::fabs(target - game) > MusicClockSync::kHardResyncSeconds;
    const bool wasResyncing = m_resyncing;
    m_resyncing = hard;
    if (correction == 0.0)
        return;
    runtime.AdjustFixedTime(correction);
    if (locking) {
        if (std::fabs(correction) > std::fabs(totals.largestLockMs) / 1000.0)
            totals.largestLockMs = correction * 1000.0;
        return;
    }
    if (std::fabs(correction) > std::fabs(totals.largestCorrectionMs) / 1000.0)
        totals.largestCorrectionMs = correction * 1000.0;
    if (hard && !wasResyncing)
        ++totals.hardResyncs;
}

bool MusicMedia::BeatTiming(int index, double* untilBeat, double* placeLead) {
    double heard = 0.0, latency = 0.0;
    if (index < 0 || index >= RhythmCount() || !audioSource || !audioSource->GetHeardTime(&heard, &latency))
        return false;
    m_sync.Estimate(Engine::Runtime::Instance().clock().MonotonicSeconds(), &heard);
    const double beat = _rhythmPoints[static_cast<size_t>(index)].Time / 1000.0;
    if (untilBeat)
        *untilBeat = (beat - heard) / static_cast<double>(m_PlaySpeed);
    if (placeLead)
        *placeLead = latency + audioSource->MixLeadSeconds();
    return true;
}

bool MusicMedia::PlaceOnBeat(const std::string& path, int index) {
    auto* audio = NimbusFramework::AudioSystem::Instance();
    if (!audio || index < 0 || index >= RhythmCount() || !audioSource)
        return false;
    const int beatMs = _rhythmPoints[static_cast<size_t>(index)].Time;
    if (!audio->MixAudioAt(path, audioSource, beatMs / 1000.0))
        return false;
    MusicClockSync::Totals().pickupBeatsMs.push_back(beatMs);
    MusicClockSync::Totals().pickupOffsetsMs.push_back(0.0f);
    ++MusicClockSync::Totals().placedAhead;
    return true;
}

void MusicMedia::PlayOnBeat(const std::string& path, int index) {
    auto* audio = NimbusFramework::AudioSystem::Instance();
    if (!audio)
        return;
    if (index < 0 || index >= RhythmCount() || !audioSource) {
        audio->PlayAudio(path);
        return;
    }
    const double beat = _rhythmPoints[static_cast<size_t>(index)].Time / 1000.0;
    MusicClockSync::Totals().pickupBeatsMs.push_back(_rhythmPoints[static_cast<size_t>(index)].Time);
    double heard = 0.0, latency = 0.0;
    const bool knows = audioSource->GetHeardTime(&heard, &latency);
    // Only a beat about to be heard is waited for: a pickup left from an earlier song (an infinite run's
    // change of song) sounds at once rather than somewhere in the new song.
    const bool near = knows && beat - heard < kBeatReachSeconds * static_cast<double>(m_PlaySpeed);
    if (near && audio->PlayAudioAt(path, audioSource, beat)) {
        MusicClockSync::Totals().pickupOffsetsMs.push_back(0.0f);
        return;
    }
    if (!near)
        audio->PlayAudio(path);
    // Played now: heard after the output's latency, while the beat is heard when the song gets there.
    if (knows) {
        double song = heard;
        m_sync.Estimate(Engine::Runtime::Instance().clock().MonotonicSeconds(), &song);
        const double offset = latency - (beat - song) / static_cast<double>(m_PlaySpeed);
        MusicClockSync::Totals().pickupOffsetsMs.push_back(static_cast<float>(offset * 1000.0));
    } else {
        MusicClockSync::Totals().pickupOffsetsMs.push_back(0.0f);
    }
}

void MusicMedia::Init(const Music& music, std::function<void()> completed, float playSpeed) {
    _music = std::make_unique<Music>(music);
    SetPlaySpeed(playSpeed);
    if (m_host)
        m_host->SetReady(false);

    const int generation = ++m_initGeneration;
    Engine::Ref<MusicMedia> self(this);
    MusicManager::Instance()->LoadRhythmJson(
        music.id,
        [self, generation, completed = std::move(completed)](std::vector<RhythmPoint> points) mutable {
            MusicMedia* media = self.get();
            if (!media || generation != media->m_initGeneration)
                return;
            media->SetRhythmPoints(std::move(points));
            media->LoadAudio(generation, std::move(completed));
        },
        [self, generation](const std::string&) {
            // The catalogue has logged the file and the row. No beat map is set and the load stops here.
            MusicMedia* media = self.get();
            if (media && generation == media->m_initGeneration)
                media->SetRhythmPoints({});
        });
}

void MusicMedia::LoadAudio(int generation, std::function<void()> completed) {
    Engine::Ref<MusicMedia> self(this);
    MusicManager::Instance()->LoadMp3(
        _music->id,
        [self, generation, completed](Engine::AudioClip* clip) {
            MusicMedia* media = self.get();
            if (!media || generation != media->m_initGeneration)
                return;
            // A truncated file decodes to a short clip: a race over it would end after a fraction of the
            // beat map and count as a win. It is a failed load, like a missing file.
            int lastBeatMs = 0;
            for (const RhythmPoint& point : media->_rhythmPoints)
                lastBeatMs = std::max(lastBeatMs, point.Time);
            const double clipMs = clip ? static_cast<double>(clip->length()) * 1000.0 : 0.0;
            if (!clip || clipMs < lastBeatMs) {
                Engine::Log::Error("MusicMedia: 歌曲音频短于节奏谱 " + media->_music->id + "（音频 " +
                                   std::to_string(static_cast<long long>(clipMs)) + " ms，最后节拍 " +
                                   std::to_string(lastBeatMs) + " ms）");
                if (media->m_host)
                    media->m_host->OpenNetworkErrorView(1);
                return;
            }
            if (media->m_host)
                media->m_host->SetReady(true);
            media->SetClip(clip);
            if (completed)
                completed();
        },
        [self, generation] {
            MusicMedia* media = self.get();
            if (!media || generation != media->m_initGeneration)
                return;
            Engine::Log::Error("MusicMedia: 歌曲音频加载失败 " + media->_music->id);
            if (media->m_host)
                media->m_host->OpenNetworkErrorView(1);
        },
        {}, true);
}

void MusicMedia::SetRhythmPoints(std::vector<RhythmPoint> points) {
    _rhythmPoints = std::move(points);
    _rhythmPointIndex = std::min(_rhythmPointIndex, static_cast<int>(_rhythmPoints.size()));
    _currentNode.reset();
}

void MusicMedia::SetPlaySpeed(float playSpeed) {
    if (!(playSpeed > 0.0f)) {
        Engine::Log::Error("MusicMedia: 播放速度无效 " + std::to_string(playSpeed) + ", 使用 1");
        playSpeed = 1.0f;
    }
    m_PlaySpeed = playSpeed;
    if (audioSource)
        audioSource->setPitch(playSpeed);
}

void MusicMedia::SetClip(Engine::AudioClip* clip) {
    if (audioSource) {
        audioSource->setClip(clip);
        audioSource->setPitch(m_PlaySpeed);
    }
}

void MusicMedia::ClearData() {
    m_sync.Reset();
    m_lastSyncWall = -1.0;
    m_resyncing = false;
    m_playMicros = 0;
    _progress = 0.0f;
    _rhythmPointIndex = 0;
    _currentNode.reset();
    isPause = true;
    if (audioSource) {
        audioSource->setTime(0.0f);
        audioSource->Pause();
    }
}

void MusicMedia::ReStart() {
    ClearData();
    if (audioSource) {
        audioSource->Stop();
        audioSource->Play();
    }
    isPause = false;
    m_beatLagsMs.clear();
    // The song and the race start together here; the race then starts the player's offset behind it. In a
    // window the sync to the heard song keeps it there; on the silent output nothing else moves it.
    const SettingDB* settings = DBManager::setting();
    m_audioOffset = settings ? settings->AudioOffsetMs(Engine::AudioDevice::OutputName()) / 1000.0 : 0.0;
    if (m_audioOffset != 0.0)
        Engine::Runtime::Instance().AdjustFixedTime(-m_audioOffset);
}

void MusicMedia::Play() {
    isPause = false;
    if (audioSource)
        audioSource->UnPause();
}

void MusicMedia::Pause() {
    isPause = true;
    if (audioSource)
        audioSource->Pause();
}

float MusicMedia::OriginalMusicTime() const {
    const Engine::AudioClip* clip = audioSource ? audioSource->clip() : nullptr;
    return clip ? clip->length() : 0.0f;
}

float MusicMedia::MusicTime() const {
    return OriginalMusicTime() / m_PlaySpeed;
}

float MusicMedia::Progress() {
    const float musicTime = MusicTime();
    const float raceSpeed = m_host ? m_host->PlaySpeed() : 1.0f;
    if (audioSource && musicTime > 0.0f && raceSpeed > 0.0f)
        _progress = std::max(_progress, audioSource->time() / musicTime / raceSpeed);
    return _progress;
}

double MusicMedia::GetRatio(int rhythmIndex) const {
    const double length = OriginalMusicTime();
    if (rhythmIndex < 0 || rhythmIndex >= RhythmCount() || length <= 0.0)
        return 0.0;
    return static_cast<double>(_rhythmPoints[static_cast<size_t>(rhythmIndex)].Time) / 1000.0 / length;
}

RhythmPoint MusicMedia::GetRhythmPoint(int index) const {
    if (_rhythmPoints.empty())
        return {};
    return _rhythmPoints[static_cast<size_t>(std::clamp(index, 0, RhythmCount() - 1))];
}

void MusicMedia::FixedUpdate() {
    const float dt = Engine::Time::fixedDeltaTime();
    StepBars(dt);
    const int count = RhythmCount();
    if (isPause || count == 0 || _rhythmPointIndex >= count)
        return;
    m_playMicros += std::llround(static_cast<double>(dt) * 1e6);
    if (!_currentNode)
        _currentNode = _rhythmPoints[static_cast<size_t>(_rhythmPointIndex)];
    // PlayTime x 1000 >= Time / PlaySpeed, in microseconds.
    const double due = static_cast<double>(_currentNode->Time) * 1000.0 / static_cast<double>(m_PlaySpeed);
    if (static_cast<double>(m_playMicros) + kFireToleranceMicros >= due) {
        const int index = _rhythmPointIndex;
        const PressKeyType kind = _currentNode->PressKeyType();
        RecordBeatLag();
        m_OnPassRhythmPoint->Invoke(index, kind);
        // A listener may have restarted the clock; its reset stands.
        if (_rhythmPointIndex == index && _currentNode) {
            _rhythmPointIndex = std::min(_rhythmPointIndex + 1, RhythmCount());
            _currentNode.reset();
        }
    }
}

void MusicMedia::RecordBeatLag() {
    if (!audioSource)
        return;
    double song = 0.0, latency = 0.0;
    if (!audioSource->GetHeardTime(&song, &latency))
        song = audioSource->time();
    else
        m_sync.Estimate(Engine::Runtime::Instance().clock().MonotonicSeconds(), &song);
    const double lag = song / static_cast<double>(m_PlaySpeed) - static_cast<double>(m_playMicros) / 1e6;
    m_beatLagsMs.push_back(static_cast<float>(lag * 1000.0));
}

}  // namespace TempoDrive
