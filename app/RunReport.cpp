/*
 * Gathers figures about a run and writes them out as one JSON text. Begin installs a log sink and
 * three frame hooks; OnStateChange opens a race record on each GameLoadState and adds later states
 * to the newest one. OnFrameEnd refreshes that record every frame until the frame of its
 * settlement, which fixes the outcome. ToJson combines the records with settings, saved values,
 * open views and host calls read at the moment it is called, so those parts describe that moment
 * and not the races. End takes the sink and hooks out again.
 */
#include "app/RunReport.h"

#include "app/PickupMissCounter.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "race/scenes/GameScene.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/spline/SplineFollower.h"
#include "framework/save/SaveKit.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameConfig.h"
#include "race/bootstrap/GameData.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameSettlementState.h"
#include "race/timeline/MusicClockSync.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/RhythmPlanner.h"
#include "race/vehicle/CarController.h"
#include "race/vehicle/MoveController.h"
#include "sdk/facade/SdkRuntimeFlags.h"
#include "sdk/host/SimulatedNativeHost.h"

namespace TempoDrive {

namespace {

using nlohmann::ordered_json;

// The steady clock does not jump when the system time is set, but its origin is arbitrary, so only
// differences between two readings mean anything.
double WallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Sums the CPU time of all threads of the process, so a frame can cost more milliseconds here than
// pass on the wall clock.
double CpuMsNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Covers the calling thread alone; two readings may be subtracted only if both were taken on the
// same thread.
double ThreadCpuMsNow() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Takes a copy because it sorts. The index is q times the count, rounded down and held to the last
// element: of four values, 0.5 picks index 2, the upper middle one, without interpolating, and
// 0.99 picks index 3. An empty list gives 0.
double Percentile(std::vector<double> values, double q) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())));
    return values[i];
}

// Every value the stores persist, by kind, without the save kit's prefix.
enum class Kind { Int, Float, Bool, Text, Json };
struct SavedKey {
    const char* name;
    Kind kind;
};
// The kind chooses the getter in SavedValues, so it has to match how the store writes the value. A
// newly persisted value shows up in the report only once it is listed here.
constexpr SavedKey kSavedKeys[] = {
    // user store
    {"coin", Kind::Int},
    {"getCoinFromGame", Kind::Int},
    {"getCoinFromAd", Kind::Int},
    {"keyCount", Kind::Int},
    {"isNewUser", Kind::Bool},
    {"hadRepordFirebase", Kind::Bool},
    {"operationConfig", Kind::Text},
    {"newUserMusicID", Kind::Text},
    {"receiveRewardTimes", Kind::Int},
    {"mapSkinSwitchCounter", Kind::Int},
    {"mapSkinCurrentIndex", Kind::Int},
    {"lastSignDay", Kind::Int},
    {"signTimes", Kind::Int},
    {"lastLoginDay", Kind::Int},
    {"loginTimes", Kind::Int},
    {"lastShowTimes", Kind::Int},
    {"isShowedTryInfiniteDialog", Kind::Bool},
    {"bestInfiniteScore", Kind::Int},
    {"totalInfiniteScore", Kind::Int},
    {"callInterTimes", Kind::Int},
    {"firstOpenTryPVPDialog", Kind::Bool},
    {"firstActivateDate", Kind::Text},
    {"lastActivateDate", Kind::Text},
    {"realDays", Kind::Int},
    // song store
    {"unlockMusicList", Kind::Json},
    {"collectMusicList", Kind::Json},
    {"allMusicPlayInfo", Kind::Json},
    {"currentSelectMusicID", Kind::Text},
    {"failTimes", Kind::Int},
    {"succTimes", Kind::Int},
    // settings
    {"isDebug", Kind::Bool},
    {"sensitivity", Kind::Float},
    {"musicVolume", Kind::Float},
    {"soundVolume", Kind::Float},
    {"language", Kind::Text},
    {"vibrate", Kind::Bool},
    // garage
    {"equipedVehicleID", Kind::Int},
    {"allHasVehicle", Kind::Json},
    {"allHasVehicleSkinID", Kind::Json},
    {"allHasTyreSkinID", Kind::Json},
};

ordered_json SavedValues() {
    ordered_json saved = ordered_json::object();
    const auto& store = Engine::PreferenceStore::Instance();
    const std::string prefix = NimbusFramework::SaveKit::prefix;
    for (const SavedKey& key : kSavedKeys) {
        const std::string full = prefix + key.name;
        // Keys that were never saved are left out, which keeps them apart from a saved zero or
        // false.
        if (!store.HasKey(full))
            continue;
        switch (key.kind) {
            case Kind::Int:
                saved[full] = store.GetInt(full);
                break;
            case Kind::Float:
                saved[full] = store.GetFloat(full);
                break;
            case Kind::Bool:
                saved[full] = store.GetInt(full) != 0;
                break;
            case Kind::Text:
                saved[full] = store.GetString(full);
                break;
            case Kind::Json: {
                const std::string text = store.GetString(full);
                // With exceptions turned off, malformed text comes back as a discarded value; the
                // raw string is then reported, so one bad entry does not cost the whole report.
                ordered_json parsed = ordered_json::parse(text, nullptr, false);
                saved[full] = parsed.is_discarded() ? ordered_json(text) : parsed;
                break;
            }
        }
    }
    return saved;
}

// The vehicle waiting in (or driving) the game scene as the player sees it: its id and, for a car, the
// paint and tyre it shows (a preview shows until the garage puts the saved ones back). Null outside it.
ordered_json LobbyVehicle() {
    const GameManager* gm = GameManager::Instance;
    if (!gm || !gm->vehicle)
        return nullptr;
    ordered_json shown;
    shown["vehicle"] = gm->vehicle->vehicleID;
    if (const auto* car = dynamic_cast<const CarController*>(gm->vehicle)) {
        shown["paint"] = car->currentVehicleSkinId();
        shown["tyre"] = car->currentTyreSkinId();
    }
    return shown;
}

std::string ModeName() {
    const GameApp* app = GameApp::Instance();
    return EnumMemberName(app ? app->gameMode : GameMode::default_song);
}

}  // namespace

RunReport::RunReport() = default;

RunReport::~RunReport() {
    End();
}

// A nonzero m_logSink means the sink is already in place, so this can be called ahead of Begin to
// catch early errors, and Begin's own call then adds no second sink that would record each line
// twice.
void RunReport::CollectErrors() {
    if (m_logSink)
        return;
    m_logSink = Engine::Log::AddSink([this](Engine::LogLevel level, const std::string& line) {
        const std::string_view tip = LocalizationManager::kTipLogPrefix;
        // Errors are kept whole. Tips arrive as Info lines marked by a prefix, which is cut off so
        // that only the text the player sees remains.
        if (level == Engine::LogLevel::Error)
            m_errors.push_back(line);
        else if (level == Engine::LogLevel::Info && line.starts_with(tip))
            m_tips.push_back(line.substr(tip.size()));
    });
}

// Takes the wall clock's zero for the time to the first ready state, then sets the hooks. Their
// extreme orders put the two start readings ahead of other work in their phases and OnFrameEnd
// behind it, so the work between them is measured.
void RunReport::Begin() {
    m_wallStart = WallNow();
    CollectErrors();
    auto& runtime = Engine::Runtime::Instance();
    m_frameStartHook = runtime.AddHook(
        Engine::Phase::Input,
        [this] {
            const double wall = WallNow();
            // A frame's wall time is known only when the next one starts, so it is booked here
            // under the flags OnFrameEnd saved for the frame just over. Starts at 10.000 and
            // 10.016 s add 16 ms to the earlier frame. A negative start means there is no earlier
            // frame to close.
            if (m_lastFrameRunning && m_frameWallStart >= 0.0) {
                WallTotal& total = m_runningWall[m_lastFrameGlow ? 1 : 0];
                total.ms += (wall - m_frameWallStart) * 1000.0;
                ++total.frames;
            }
            m_frameWallStart = wall;
            m_frameCpuStart = CpuMsNow();
            m_frameThreadStart = ThreadCpuMsNow();
        },
        -100000);
    // This reading divides the thread's frame time: what was spent before it counts as the game's
    // share, what follows belongs to rendering.
    m_renderStartHook = runtime.AddHook(
        Engine::Phase::Render, [this] { m_renderThreadStart = ThreadCpuMsNow(); }, -100000);
    m_frameHook = runtime.AddHook(
        Engine::Phase::Render, [this] { OnFrameEnd(); }, 100000);
}

// The sink and hooks capture this object, so they must be gone before it is destroyed; the
// destructor calls here for that reason. Clearing the handles makes a second call do nothing and
// lets CollectErrors install a sink again.
void RunReport::End() {
    if (m_logSink)
        Engine::Log::RemoveSink(m_logSink);
    m_logSink = 0;
    if (m_frameHook || m_frameStartHook || m_renderStartHook) {
        auto& runtime = Engine::Runtime::Instance();
        runtime.RemoveHook(m_frameHook);
        runtime.RemoveHook(m_frameStartHook);
        runtime.RemoveHook(m_renderStartHook);
    }
    m_frameHook = m_frameStartHook = m_renderStartHook = 0;
}

// Counts a race from the moment it enters settlement, while finalRaces waits until OnFrameEnd has
// stored its outcome. Within the settlement frame this number can therefore be one ahead, so wait
// on finalRaces before reading results.
int RunReport::settledRaces() const {
    return static_cast<int>(
        std::count_if(m_races.begin(), m_races.end(), [](const Race& r) { return r.settled; }));
}

int RunReport::finalRaces() const {
    return m_finalRaces;
}

// The text is also logged as an error, so while the sink is installed a failure appears under both
// "failures" and "errorLines" and raises the error count.
void RunReport::AddFailure(const std::string& text) {
    m_failures.push_back(text);
    Engine::Log::Error(text);
}

void RunReport::OnStateChange(std::optional<GameState> from, GameState to) {
    const double now = Engine::Time::unscaledTime();
    GameManager* gm = GameManager::Instance;
    MusicMedia* media = gm ? gm->musicMedia : nullptr;
    if (to == GameState::GameLoadState) {
        Race race;
        race.index = static_cast<int>(m_races.size()) + 1;
        race.mode = ModeName();
        race.song = MusicManager::Instance()->currentSelectMusicId();
        // Looked up by position: an id that is not in the list must not pick a fallback song here.
        if (const Music* selected =
                MusicManager::Instance()->GetMusicByOrder(MusicManager::Instance()->GetOrder(race.song))) {
            race.songName = selected->musicName;
            race.songArtist = selected->singerName;
        }
        m_races.push_back(std::move(race));
        // Cleared first, so that a race whose recycle volume is not found does not go on reading
        // the previous race's counter.
        m_missCounter = nullptr;
        if (Engine::GameObject* volume = Engine::GameObject::Find(GameScene::kRecycleVolume))
            m_missCounter = volume->AddComponent<PickupMissCounter>();
    }
    // States entered before the first GameLoadState belong to no race and are dropped.
    if (m_races.empty())
        return;
    Race& race = m_races.back();
    race.states.push_back({EnumMemberName(to), now});
    // Every entry to the running state adds a song, so a race that comes back to it lists several.
    // ToJson takes "songSeconds" from the first.
    if (to == GameState::GameRunningState && media) {
        const Music* song = media->music();
        race.songs.push_back(
            {song ? song->id : std::string(), media->OriginalMusicTime(), media->PlaySpeed()});
    }
    // Only the first ready state of the whole run is timed; a negative m_firstReady means it has
    // not come yet.
    if (to == GameState::GameReadyState && m_firstReady < 0) {
        m_firstReady = now;
        m_firstReadyWall = WallNow() - m_wallStart;
    }
    // Only marks the race. Its results are read by OnFrameEnd at the end of this frame, with
    // m_pendingFinal carrying the race's index there.
    if (to == GameState::GameSettlementState) {
        race.settled = true;
        m_pendingFinal = race.index;
        m_lastSettlement = now;
    }
    m_inRunning = to == GameState::GameRunningState;
}

// Overwrites the race's live figures each frame, so the last call before the race is frozen is the
// one that stands. Crashes and revives are not reported by the game here but derived from how
// GameData::life differs from the previous frame's value.
void RunReport::Snapshot(Race& race) {
    race.score = GameData::score;
    race.stars = GameData::star;
    race.pickups = GameData::pickUpRhythmCount;
    // A negative lastLife means no earlier sample, so the first frame cannot count as a crash. A
    // fall from 3 to 1 within a frame counts two crashes and stores the same time twice, which
    // keeps crashTimes as long as crashes.
    if (race.lastLife >= 0 && GameData::life < race.lastLife) {
        race.crashes += race.lastLife - GameData::life;
        for (int i = GameData::life; i < race.lastLife; ++i)
            race.crashTimes.push_back(Engine::Time::unscaledTime());
    }
    // Only a rise from exactly 0 is a revive; a life gained while some remain is not. This must
    // run before lastLife is updated below.
    if (race.lastLife == 0 && GameData::life > 0) {
        race.revives += 1;
        // The -1.0 marks the invincibility as still lasting. Its start is kept in Time::time(),
        // unlike the record's own unscaled time, because the span is closed further down against
        // that same clock.
        race.reviveRecords.push_back(
            {Engine::Time::unscaledTime(), GameData::life, -1.0, Engine::Time::time()});
    }
    race.lastLife = GameData::life;
    race.lives = GameData::life;
    GameManager* gm = GameManager::Instance;
    if (gm && gm->follower && gm->move && gm->move->skinRoot &&
        (gm->gameState() == GameState::GameRunningState ||
         gm->gameState() == GameState::GameInterludeState)) {
        // Measured in the world: the vehicle's offset from the road's centre line along the rig's right.
        const Engine::Transform* rig = gm->follower->transform();
        const float x = glm::dot(gm->move->skinRoot->position() - rig->position(), rig->right());
        // Rounds the offset to the nearest lane, counted in lane widths: 0.4 of a width is still
        // the middle, 0.6 is the right lane, and anything beyond the outer lanes is held to -1 or
        // 1. Only a change of lane is stored, so the list holds switches and not frames.
        const int lane = std::clamp(static_cast<int>(std::lround(x / RhythmPlanner::kLaneOffset)), -1, 1);
        if (race.lanes.empty() || race.lanes.back().second != lane)
            race.lanes.emplace_back(Engine::Time::unscaledTime(), lane);
    }
    // A negative gain is not taken over; the last valid one stays in the record.
    if (gm && gm->musicMedia && gm->musicMedia->audioSource)
        if (const float gain = gm->musicMedia->audioSource->voiceGain(); gain >= 0.0f)
            race.musicGain = gain;
    if (gm) {
        race.effectiveDistance = gm->effectDistance();
        // Both scores are set together. ToJson tests only pvpPlayer before it dereferences the
        // two, so neither may be set without the other.
        if (race.mode == "pvp") {
            race.pvpPlayer = GameData::pvpData.playerScore;
            race.pvpCompetitor = GameData::pvpData.competitorScore;
            race.pvpPlayerName = GameData::pvpData.playerName;
            race.pvpCompetitorName = GameData::pvpData.competitorName;
            race.pvpCompetitorHead = GameData::pvpData.competitorHeadId;
        }
        // Closes the newest revive once, on the first frame without invincibility: begun at 40.0
        // and found over at 43.0, it records 3.0. The negative value is what keeps later frames
        // from overwriting it.
        if (!race.reviveRecords.empty() && race.reviveRecords.back().invincibleSeconds < 0 &&
            !gm->isInvincible)
            race.reviveRecords.back().invincibleSeconds =
                Engine::Time::time() - race.reviveRecords.back().invincibleFrom;
        // Progress and audio figures are refreshed only while the newest state is the running one,
        // so the settlement frame leaves the last values from the race in place.
        const bool running = !race.states.empty() && race.states.back().state == "GameRunningState";
        if (running && gm->musicMedia) {
            race.progress = gm->musicMedia->Progress();
            race.audioDevice = Engine::AudioDevice::OutputName();
            race.audioOffsetMs = static_cast<int>(std::lround(gm->musicMedia->audioOffset() * 1000.0));
            const std::vector<float>& lags = gm->musicMedia->beatLagsMs();
            // The median copies and sorts all lags, so it is worked out again only when their
            // number changes. The race index is compared as well, because a new race may reach the
            // same count.
            if (!lags.empty() && (m_lagsRace != race.index || m_lagsCount != lags.size())) {
                race.beatLagMs = Percentile(std::vector<double>(lags.begin(), lags.end()), 0.5);
                m_lagsRace = race.index;
                m_lagsCount = lags.size();
            }
        }
        // Rebuilds the streaks from scratch each frame, as the last one is still growing. Misses
        // at 5, 5 and 12 pickups with 15 collected give 5, 7 and 3: the second miss at 5 adds no
        // empty streak, and the 3 is the run since the last miss.
        if (const PickupMissCounter* counter = m_missCounter.get()) {
            race.missed = counter->missed;
            race.streaks.clear();
            int from = 0;
            for (int at : counter->pickupsAtMiss) {
                if (at > from)
                    race.streaks.push_back(at - from);
                from = at;
            }
            if (race.pickups > from)
                race.streaks.push_back(race.pickups - from);
        }
    }
}

// A view counts as opened when its name was not in the list of the previous call, so one closed
// and opened again later is recorded twice, while one that comes and goes within a frame is not
// seen. Views already open before the first race are recorded on that race's first frame.
void RunReport::TrackViews(Race& race) {
    if (!GameApp::started())
        return;
    auto* ui = NimbusFramework::UISystem::Instance();
    if (!ui)
        return;
    const std::vector<std::string> open = ui->openViewNames();
    const GameManager* gm = GameManager::Instance;
    for (const std::string& name : open)
        if (std::find(m_openViews.begin(), m_openViews.end(), name) == m_openViews.end())
            race.views.push_back({name, Engine::Time::unscaledTime(), gm && gm->isGamePause});
    m_openViews = open;
}

// The setting holds for all following frames until the next call. Having been called at all, with
// either value, is what makes ToJson add the glow comparison.
void RunReport::MarkGlow(bool on) {
    m_glowMarked = true;
    m_frameGlow = on;
}

void RunReport::OnFrameEnd() {
    if (m_inRunning) {
        m_runningCpu.Add(CpuMsNow() - m_frameCpuStart);
        m_runningMainCpu.Add(ThreadCpuMsNow() - m_frameThreadStart);
        m_runningGameCpu.Add(m_renderThreadStart - m_frameThreadStart);
        m_runningGameCpuByGlow[m_frameGlow ? 1 : 0].Add(m_renderThreadStart - m_frameThreadStart);
    }
    // Saved before the early returns below, because the next frame's Input hook needs them even
    // when there is no race or it is already frozen.
    m_lastFrameRunning = m_inRunning;
    m_lastFrameGlow = m_frameGlow;
    if (m_races.empty())
        return;
    Race& race = m_races.back();
    TrackViews(race);
    const bool finalising = m_pendingFinal == race.index;
    // A settled race is frozen, so that later changes to GameData do not alter its results. The
    // settlement frame itself still passes through once, and views opened afterwards are still
    // recorded above.
    if (race.settled && !finalising)
        return;
    Snapshot(race);
    if (finalising) {
        // Reset so that the outcome is taken once and finalRaces rises by one per settled race.
        m_pendingFinal = -1;
        race.outcome = GameData::isWin ? "win" : "loss";
        if (GameManager* gm = GameManager::Instance)
            if (gm->fsm)
                if (auto* settlement = gm->fsm->GetState<GameSettlementState>())
                    race.coins = settlement->m_CoinCount;
        if (VehicleDB* garage = DBManager::vehicle())
            race.vehicle = garage->equipedVehicleID.value();
        ++m_finalRaces;
    }
}

// Builds the report without changing the collected data, so it can be called during a run as well
// as after it. Keys come out in the order they are added here, since ordered_json keeps insertion
// order.
std::string RunReport::ToJson(int64_t frames, double seconds, uint64_t seed, bool headless,
                              const std::string& exitReason, double wallSeconds) const {
    ordered_json report;
    report["seed"] = seed;
    report["headless"] = headless;
    report["frames"] = frames;
    report["seconds"] = seconds;
    report["errors"] = static_cast<int>(m_errors.size());
    report["exitReason"] = exitReason;
    // Without a settings store the "settings" block is missing altogether.
    if (const SettingDB* settings = DBManager::setting()) {
        ordered_json applied;
        applied["musicVolume"] = settings->musicVolume.value();
        applied["soundVolume"] = settings->soundVolume.value();
        applied["sensitivity"] = settings->sensitivity.value();
        applied["steering"] = GameConfig::Sensitivity();
        applied["vibrate"] = settings->vibrate.value();
        applied["vibrations"] = Engine::Haptics::vibrateCount();
        applied["reducedFlashing"] = settings->reducedFlashing.value();
        applied["language"] = settings->language.value();
        applied["languageShown"] = EnumMemberName(LocalizationManager::Instance()->languageType());
        applied["audioOffsets"] = settings->audioOffsets.value();
        applied["isDebug"] = settings->isDebug.value();
        applied["debugPublishModel"] = SdkRuntimeFlags::isDebug;
        report["settings"] = applied;
    }

    ordered_json races = ordered_json::array();
    for (const Race& r : m_races) {
        ordered_json race;
        race["index"] = r.index;
        race["mode"] = r.mode;
        race["song"] = r.song;
        race["songName"] = r.songName;
        race["songArtist"] = r.songArtist;
        // A race that never reached the running state has no songs and reports 0 seconds.
        race["songSeconds"] = r.songs.empty() ? 0.0 : r.songs.front().seconds;
        ordered_json songs = ordered_json::array();
        for (const Song& s : r.songs)
            songs.push_back({{"id", s.id}, {"seconds", s.seconds}, {"speed", s.speed}});
        race["songs"] = songs;
        ordered_json states = ordered_json::array();
        for (const StateChange& c : r.states)
            states.push_back({{"state", c.state}, {"time", c.time}});
        race["states"] = states;
        ordered_json views = ordered_json::array();
        for (const ViewSeen& v : r.views)
            views.push_back({{"view", v.view}, {"time", v.time}, {"racePaused", v.racePaused}});
        race["views"] = views;
        ordered_json lanes = ordered_json::array();
        for (const auto& [time, lane] : r.lanes)
            lanes.push_back({{"time", time}, {"lane", lane < 0 ? "left" : (lane > 0 ? "right" : "middle")}});
        race["lanes"] = lanes;
        race["musicGain"] = r.musicGain;
        race["audioDevice"] = r.audioDevice;
        race["audioOffsetMs"] = r.audioOffsetMs;
        race["beatLagMs"] = r.beatLagMs;
        race["score"] = r.score;
        race["stars"] = r.stars;
        race["lives"] = r.lives;
        race["pickups"] = r.pickups;
        race["missed"] = r.missed;
        race["streaks"] = r.streaks;
        race["crashes"] = r.crashes;
        race["crashTimes"] = r.crashTimes;
        race["revives"] = r.revives;
        ordered_json revives = ordered_json::array();
        for (const Revive& v : r.reviveRecords)
            revives.push_back(
                {{"time", v.time}, {"lives", v.lives}, {"invincibleSeconds", v.invincibleSeconds}});
        race["reviveRecords"] = revives;
        race["progress"] = r.progress;
        race["coins"] = r.coins;
        race["vehicle"] = r.vehicle;
        race["outcome"] = r.outcome;
        if (r.pvpPlayer)
            race["pvp"] = {{"player", *r.pvpPlayer},
                           {"competitor", *r.pvpCompetitor},
                           {"playerName", r.pvpPlayerName},
                           {"competitorName", r.pvpCompetitorName},
                           {"competitorHead", r.pvpCompetitorHead}};
        race["effectiveDistance"] = r.effectiveDistance;
        races.push_back(std::move(race));
    }
    report["races"] = races;

    ordered_json analytics = ordered_json::array();
    ordered_json properties = ordered_json::array();
    for (const SimulatedHostCall& call : SimulatedNativeHost::Instance().calls()) {
        const bool isEvent = call.method == "reportAnalytics";
        // Of the recorded host calls only analytics events and user properties matter, and both
        // need a first argument that is a string. It is embedded as parsed JSON where it parses,
        // else as plain text.
        if ((!isEvent && call.method != "setUserProperty") || call.args.empty())
            continue;
        const std::string* text = std::get_if<std::string>(&call.args.front());
        if (!text)
            continue;
        ordered_json body = ordered_json::parse(*text, nullptr, false);
        (isEvent ? analytics : properties).push_back(body.is_discarded() ? ordered_json(*text) : body);
    }
    report["analytics"] = analytics;
    ordered_json openViews = ordered_json::array();
    if (GameApp::started())
        for (const std::string& name : NimbusFramework::UISystem::Instance()->openViewNames())
            openViews.push_back(name);
    report["openViewsAtExit"] = openViews;
    report["activeScene"] = Engine::Runtime::Instance().scenes().activeScene()
                                ? Engine::Runtime::Instance().scenes().activeScene()->name()
                                : std::string();
    report["userProperties"] = properties;
    report["tips"] = m_tips;
    report["lobbyVehicle"] = LobbyVehicle();
    report["saved"] = SavedValues();
    report["errorLines"] = m_errors;
    report["failures"] = m_failures;

    ordered_json timing;
    timing["wallSeconds"] = wallSeconds;
    timing["readyWallSeconds"] = m_firstReadyWall;
    timing["runningFrames"] = m_runningCpu.count();
    timing["runningFrameCpuMsP50"] = m_runningCpu.Percentile(0.5);
    timing["runningFrameCpuMsP99"] = m_runningCpu.Percentile(0.99);
    timing["runningFrameMainThreadCpuMsP99"] = m_runningMainCpu.Percentile(0.99);
    timing["runningFrameGameCpuMsP50"] = m_runningGameCpu.Percentile(0.5);
    timing["runningFrameGameCpuMsP99"] = m_runningGameCpu.Percentile(0.99);
    // Gives 0 when no running frame was timed, instead of dividing by zero.
    auto framesPerSecond = [](const WallTotal& w) {
        return w.ms > 0.0 ? 1000.0 * static_cast<double>(w.frames) / w.ms : 0.0;
    };
    // Adds up the times and frames of both groups before dividing, since averaging two rates would
    // weight a short group like a long one: 60 frames in 1000 ms and 60 in 2000 ms make 40 per
    // second, not 45.
    timing["runningFramesPerSecond"] = framesPerSecond(
        {m_runningWall[0].ms + m_runningWall[1].ms, m_runningWall[0].frames + m_runningWall[1].frames});
    if (m_glowMarked) {
        ordered_json glow;
        // The index into both arrays is the glow flag, as in the frame hooks; 1 comes first so
        // that "withGlow" leads the block.
        for (int on : {1, 0}) {
            const char* kind = on ? "withGlow" : "withoutGlow";
            glow[kind] = {{"frames", m_runningWall[on].frames},
                          {"framesPerSecond", framesPerSecond(m_runningWall[on])},
                          {"gameCpuMsP99", m_runningGameCpuByGlow[on].Percentile(0.99)}};
        }
        timing["glowComparison"] = glow;
    }
    report["timing"] = timing;

    // Heard pickup sounds against their beats as the game placed them, and the clock's corrections; the
    // null output keeps exact time, so a headless run reports zeros.
    const MusicClockSync::Figures& figures = MusicClockSync::Totals();
    std::vector<double> offsets(figures.pickupOffsetsMs.begin(), figures.pickupOffsetsMs.end());
    // The median keeps the sign, so it shows whether sounds tend to one side of their beats, while
    // p99 and maximum use magnitudes, so that large errors on either side count. Offsets of -30, 5
    // and 10 ms give a median of 5 but a p99 and a maximum of 30.
    std::vector<double> magnitudes;
    for (double o : offsets)
        magnitudes.push_back(std::fabs(o));
    ordered_json sync;
    sync["pickups"] = static_cast<int64_t>(offsets.size());
    sync["p50Ms"] = Percentile(offsets, 0.5);
    sync["p99Ms"] = Percentile(magnitudes, 0.99);
    sync["maxMs"] = magnitudes.empty() ? 0.0 : *std::max_element(magnitudes.begin(), magnitudes.end());
    sync["largestCorrectionMs"] = figures.largestCorrectionMs;
    sync["largestLockMs"] = figures.largestLockMs;
    sync["hardResyncs"] = figures.hardResyncs;
    sync["placedAhead"] = figures.placedAhead;
    sync["outputLatencyMs"] = figures.outputLatencyMs;
    sync["pickupBeatsMs"] = figures.pickupBeatsMs;
    report["sync"] = sync;
    // Log lines and names may hold bytes that are not valid UTF-8. The default handler would throw
    // on them and lose the report; this one writes a replacement character instead.
    return report.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace TempoDrive
