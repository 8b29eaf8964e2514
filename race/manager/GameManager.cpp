/*
 * Runs one race: its states, pause, score, crashes, boost and vehicles. Awake publishes the
 * manager and a track adapter through static links; Init then prepares the song and starts the
 * state machine, which FixedUpdate advances unless the race is paused. Pickups and crashes change
 * GameData and pass the result to RaceViews. The shield and the boost are coroutines that share
 * isInvincible and inChargeStatus. Vehicles come from the asset service by id, and the manager
 * keeps one pointer each for the player's, the mirror and the competitor.
 */
#include "race/manager/GameManager.h"

#include <cmath>
#include <exception>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/vehicle/SaveVehicleTable.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioSystem.h"
#include "framework/events/CallBack.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/service/AssetService.h"
#include "race/ai/AIController.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/camera/CameraCtrl.h"
#include "race/camera/PostProcessController.h"
#include "race/camera/SceneCameraController.h"
#include "race/objects/Rhythm.h"
#include "race/state/GameFSM.h"
#include "race/state/GameLoadState.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/MapManager.h"
#include "race/vehicle/BaseVehicleController.h"
#include "race/vehicle/MoveController.h"
#include "race/vehicle/VehicleTemplates.h"

namespace TempoDrive {

namespace {

// Ends of the competitor draw, both included.
constexpr int kFirstVehicleId = 1;
constexpr int kLastVehicleId = 41;
// The prototype row of the vehicle table is never drawn for a competitor.
constexpr int kExcludedVehicleId = 20;
// A hot pink hologram, as translucent as the mirror's cyan one.
const glm::vec4 kCompetitorColor{1.0f, 0.2f, 0.55f, 0.75f};

void PlaySfx(const char* path) {
    if (auto* audio = NimbusFramework::AudioSystem::Instance())
        audio->PlayAudio(path);
}

// Accepts null, so vehicles without a given effect object need no check at the call.
void SetActive(Engine::GameObject* go, bool active) {
    if (go)
        go->SetActive(active);
}

// The track generator's view of the race manager.
class ManagerTrackLink : public TrackRaceLink {
public:
    explicit ManagerTrackLink(GameManager* manager) : m_manager(manager) {}
    Engine::SplinePositioner* positioner() override { return m_manager->positioner; }
    Engine::SplineFollower* follower() override { return m_manager->follower; }
    MusicMedia* musicMedia() override { return m_manager->musicMedia; }
    bool IsPvp() const override { return m_manager->IsPvp(); }
    bool IsInfinite() const override { return m_manager->IsInfinite(); }
    int playCounter() const override { return m_manager->playCounter; }
    void LoadSkybox() override {
        // The controller is looked up at each call, so a replaced scene camera is picked up and a
        // missing one is ignored.
        if (SceneCameraController* sky = SceneCameraController::instance())
            sky->LoadSkybox();
    }
    void SetSkyboxTint(const glm::vec4& color) override {
        if (SceneCameraController* sky = SceneCameraController::instance())
            sky->UpdateSkyboxThemeColor(color);
    }
    void SetSkyboxExposure(float exposure) override {
        if (SceneCameraController* sky = SceneCameraController::instance())
            sky->SetSkyboxExposure(exposure);
    }

private:
    // Not owned: the manager owns this link through m_trackLink.
    GameManager* m_manager;
};

GameMode CurrentMode() {
    const GameApp* app = GameApp::Instance();
    // Without an app the mode is the default song, so both IsPvp and IsInfinite return false.
    return app ? app->gameMode : GameMode::default_song;
}

}  // namespace

// The link only stores the pointer here and reads nothing from the half-built manager.
GameManager::GameManager() : m_trackLink(std::make_unique<ManagerTrackLink>(this)) {}

GameManager::~GameManager() {
    // Leaves the entry alone when a newer manager has already replaced it.
    if (Instance == this)
        Instance = nullptr;
}

// --- Lifecycle ---

void GameManager::Awake() {
    Instance = this;
    RaceManagerLink::SetCurrent(this);
    TrackRaceLink::SetCurrent(m_trackLink.get());
    // Init sets the host again, which covers a musicMedia assigned after Awake.
    if (musicMedia)
        musicMedia->SetHost(this);
    NimbusFramework::EventCenter::AddListener(
        EventName::SelectVehicle, NimbusFramework::CallBack<int>(this, &GameManager::OnSelectVehicle));
    // Lets OnDestroy remove the listener only if it was added, as Awake may not have run.
    m_listening = true;
}

void GameManager::OnDestroy() {
    // Children's hooks ran first but nothing is freed until the whole tree's hooks are done, so the
    // current state can still unsubscribe from the follower and the music here.
    if (fsm)
        fsm->Shutdown();
    if (m_listening) {
        NimbusFramework::EventCenter::RemoveListener(
            EventName::SelectVehicle, NimbusFramework::CallBack<int>(this, &GameManager::OnSelectVehicle));
        m_listening = false;
    }
    // Another manager may already have registered itself, so each link is cleared only while it
    // still points here.
    if (RaceManagerLink::Current() == this)
        RaceManagerLink::SetCurrent(nullptr);
    if (TrackRaceLink::Current() == m_trackLink.get())
        TrackRaceLink::SetCurrent(nullptr);
    if (musicMedia)
        musicMedia->SetHost(nullptr);
    // Leaving the race scene from a pause (home or restart from the pause view) must not leave the next
    // scene frozen.
    if (isGamePause)
        Engine::Time::setTimeScale(1.0f);
    if (Instance == this)
        Instance = nullptr;
}

void GameManager::OnSelectVehicle(int vehicleID) {
    // A choice made by the player is animated, is not recorded as a recommendation and needs no
    // callback.
    ReplaceVehicle(vehicleID, {}, false, true);
}

void GameManager::Init(std::function<void()> loadCB) {
    try {
        playCounter = MusicManager::Instance()->GetSingleMusicPlayCount();
    } catch (const std::exception& e) {
        // An unreadable song catalogue does not stop the race; it goes on with a play count of 0.
        Engine::Log::Error(std::string("GameManager: 歌曲目录不可用: ") + e.what());
        playCounter = 0;
    }
    // Only stored here; Init returns without calling it.
    onLoadCallback = std::move(loadCB);
    baseMoveSpeed = OperationManager::rc_vehicle_speed();
    if (musicMedia) {
        musicMedia->SetHost(this);
        musicMedia->Initialize();
    }
    // On a repeated Init the old machine shuts down first, so its current state can unsubscribe
    // before it is replaced.
    if (fsm)
        fsm->Shutdown();
    fsm = std::make_unique<GameFSM>();
    fsm->ChangeStatus<GameLoadState>();
    GameData::Reset();
}

void GameManager::FixedUpdate() {
    if (!isGamePause && fsm)
        fsm->OnUpdate();
}

void GameManager::OnApplicationPause(bool paused) {
    // Returning to the app does not resume the race; that takes a call to Play.
    if (paused)
        OpenPauseView();
}

void GameManager::OpenPauseView() {
    if (isGamePause)
        return;
    const std::optional<GameState> state = gameState();
    // Only a running race or an interlude can be paused this way. An empty state, before Init,
    // compares unequal to both and returns too.
    if (state != GameState::GameRunningState && state != GameState::GameInterludeState)
        return;
    Pause();
    RaceViews::Get().OpenPause();
}

// --- Derived values ---

float GameManager::actualMoveSpeed() const {
    // The duration check also keeps the division below from dividing by zero. A spline of 1200
    // units followed in 60 seconds gives 20.
    if (!follower || !follower->spline() || follower->followDuration() <= 0.0f)
        return 0.0f;
    return static_cast<float>(follower->spline()->CalculateLength()) / follower->followDuration();
}

void GameManager::setPlaySpeed(float value) {
    // The song may run at normal speed or up to half as fast again: 0.8 becomes 1 and 2 becomes
    // 1.5.
    m_playSpeed = std::clamp(value, 1.0f, 1.5f);
}

int GameManager::effectDistance() const {
    // Rounds to the nearest whole unit, halves away from zero: 1.5 seconds at speed 25 is 37.5 and
    // gives 38.
    return static_cast<int>(
        std::lround(effectiveTime * static_cast<float>(OperationManager::rc_vehicle_speed())));
}

float GameManager::allDistance() const {
    // Uses the song's original length, so m_playSpeed plays no part: 180 seconds at speed 30 gives
    // 5400.
    return musicMedia
               ? musicMedia->OriginalMusicTime() * static_cast<float>(OperationManager::rc_vehicle_speed())
               : 0.0f;
}

float GameManager::moveRatio() const {
    return musicMedia ? musicMedia->Progress() : 0.0f;
}

std::optional<GameState> GameManager::gameState() const {
    // Empty until Init has created the state machine.
    return fsm ? fsm->currentKey() : std::nullopt;
}

bool GameManager::IsPvp() const {
    return CurrentMode() == GameMode::pvp;
}

bool GameManager::IsInfinite() const {
    return CurrentMode() == GameMode::infinite;
}

float GameManager::aiSpeed() const {
    return aiController ? aiController->speed() : 0.0f;
}

void GameManager::setAiSpeed(float speed) {
    if (!aiController || !IsPvp())
        return;
    // The requested speed is applied first, then checked against the song. A rival whose progress
    // differs from the music by more than the tolerance, ahead or behind, gets the player's actual
    // speed instead, so the request holds only while the two are close.
    aiController->setSpeed(speed);
    const double music = musicMedia ? static_cast<double>(musicMedia->Progress()) : 0.0;
    if (std::fabs(aiController->progress() - music) > kAiProgressTolerance)
        aiController->setSpeed(actualMoveSpeed());
}

void GameManager::SetAISpline(Engine::SplineComputer* spline) {
    if (aiController)
        aiController->SetAISpline(spline);
}

void GameManager::OpenNetworkErrorView(int argument) {
    RaceViews::Get().OpenNetworkError(argument);
}

// --- Pause ---

void GameManager::Pause() {
    Engine::Log::Info("比赛暂停");
    Engine::Time::setTimeScale(0.0f);
    isGamePause = true;
    if (move)
        move->Pause();
    if (musicMedia)
        musicMedia->Pause();
    if (follower)
        follower->setFollow(false);
    // Sent last, so listeners find the clock, the song and the follower already stopped.
    NimbusFramework::EventCenter::Broadcast(EventName::GamePause);
}

void GameManager::Play() {
    // Play may also be called on a race that is not paused; only a real resume is logged.
    if (isGamePause)
        Engine::Log::Info("比赛继续");
    Engine::Time::setTimeScale(1.0f);
    isGamePause = false;
    if (move)
        move->Play();
    if (musicMedia)
        musicMedia->Play();
    if (follower)
        follower->setFollow(true);
    // Sent once everything moves again, the counterpart of the order in Pause.
    NimbusFramework::EventCenter::Broadcast(EventName::GameRun);
}

// --- Scoring ---

void GameManager::PickUpRhythmPoint(int type, Engine::Transform* rhythm, const glm::vec3& impactPoint) {
    m_lastPickUpType = type;
    GameData::pickUpRhythmCount += 1;
    accumulationTimes += 1;
    // Each pickup in a chain is worth kScoreStep more than the one before, up to kScoreCap. The
    // new value is stored, so the next pickup builds on it until ResetAccumulationTimes breaks the
    // chain.
    const int value = std::clamp(scoreOfSinglePickRhythmPoint + kScoreStep, 0, kScoreCap);
    scoreOfSinglePickRhythmPoint = value;
    GameData::score += value;
    RaceViews& views = RaceViews::Get();
    // The duel keeps its own total beside the normal score, so both grow by the same value.
    if (IsPvp())
        GameData::pvpData.playerScore += value;
    if (GameData::openCharge)
        views.ShowFlyRhythm(type, impactPoint);
    // The number waits for its beat to be heard, while the score itself has already been added
    // above.
    views.ShowPickUp(type, accumulationTimes, value, ScorePopDelay(rhythm));
    for (Engine::ParticleSystem* ps : effect)
        if (ps)
            ps->Play();
    // Recycling comes last because ScorePopDelay still reads the beat index from this object.
    if (rhythm)
        if (MapManager* map = MapManager::Instance())
            map->RecycleRhythm(rhythm->gameObject());
}

float GameManager::ScorePopDelay(Engine::Transform* rhythm) const {
    // A null transform or an object without a Rhythm ends up at the zero delay below, which means
    // show it now.
    const Rhythm* pickup = rhythm ? rhythm->gameObject()->GetComponent<Rhythm>() : nullptr;
    double until = 0.0;
    // Only an output that tells where it is knows when the beat is heard (none does headless); a beat
    // further off than a trigger's lead (a pickup left from the last song of an infinite run) pops now.
    if (!pickup || pickup->beatIndex < 0 || !musicMedia ||
        !musicMedia->BeatTiming(pickup->beatIndex, &until, nullptr))
        return 0.0f;
    // A beat that has already sounded gives zero or less and pops at once.
    return until > 0.0 && until < kScorePopReachSeconds ? static_cast<float>(until) : 0.0f;
}

void GameManager::CompetitorPickUpRhythmPoint() {
    // Same growing value and cap as the player's chain, but with separate counters, so a broken
    // chain on one side leaves the other untouched.
    scoreOfSinglePickRhythmPoint_AI = std::clamp(scoreOfSinglePickRhythmPoint_AI + kScoreStep, 0, kScoreCap);
    accumulationTimes_AI += 1;
    GameData::pvpData.competitorScore += scoreOfSinglePickRhythmPoint_AI;
    RaceViews::Get().UpdateCompetitorPvpScore();
}

void GameManager::ResetAccumulationTimes() {
    accumulationTimes = 0;
    // The next pickup is then worth kScoreAfterReset plus kScoreStep, within the cap.
    scoreOfSinglePickRhythmPoint = kScoreAfterReset;
    RaceViews::Get().ShowTips(2, 0);
}

// --- Crashes and invincibility ---

void GameManager::CollideObstacle() {
    // A shield or a boost makes obstacles harmless, and hits during a pause do not count.
    if (isGamePause || isInvincible)
        return;
    PlaySfx(AssetName::sfx_crash);
    if (GameApp* app = GameApp::Instance())
        app->Vibrate(HapticTypes::HeavyImpact);
    if (camera)
        camera->CameraShake(0.25f, 2.5f, 10, 360.0f, false, true);
    RaceViews::Get().ShowDarkField();
    // Lowered before the vehicle and the views are told, so both work with the lives that remain.
    GameData::life -= 1;
    if (vehicle)
        vehicle->OnCrashObstacle(GameData::life);
    RaceViews::Get().UpdateLife();
    // With lives left the shield starts and the race goes on. Going from 1 to 0 stops the race and
    // offers a revive instead, with no shield yet.
    if (GameData::life > 0) {
        Invincible();
        return;
    }
    Pause();
    RaceViews::Get().OpenRevive();
}

void GameManager::Invincible() {
    StartRoutine(InvincibleRoutine());
}

Engine::Routine GameManager::InvincibleRoutine() {
    GameData::songLevel.revive_num += 1;
    // Numbers this grant. If one starts at 0 s and another at 2 s, the first wakes at 3 s, sees a
    // newer number and leaves the shield on; the second ends it at 5 s.
    const int run = ++m_invincibleRuns;
    // Reads the vehicle pointers at each call, because a vehicle or the mirror can be swapped
    // during the wait.
    auto shields = [this](bool on) {
        if (vehicle)
            SetActive(vehicle->vfx_Shield, on);
        if (mirrorVehicle)
            SetActive(mirrorVehicle->vfx_Shield, on);
    };
    shields(true);
    isInvincible = true;
    co_await Engine::WaitSeconds{kInvincibleSeconds};
    // A later grant (a revive right after a crash) keeps its own full three seconds.
    if (run != m_invincibleRuns)
        co_return;
    shields(false);
    // A running boost still needs the flag, and ChargeRoutine clears it at its own end.
    if (!inChargeStatus)
        isInvincible = false;
}

// --- Boost ---

void GameManager::CheckChargeCondition() {
    // Pickups fill the gauge only where boosts are enabled, and those made during a boost do not
    // count towards the next.
    if (!GameData::openCharge || inChargeStatus)
        return;
    numberOfRhythmPointsCurrentlyObtained += 1;
    // The need is worked out once, at the first counted pickup, and then kept.
    if (!m_chargeNeedKnown) {
        const int beats = musicMedia ? musicMedia->RhythmCount() : 0;
        // Whole-number division: a song with 100 beats needs 33 pickups.
        numberOfRhythmPointsNeededToCompleteTheCharge = beats / 3;
        m_chargeNeedKnown = true;
    }
    const int needed = numberOfRhythmPointsNeededToCompleteTheCharge;
    // With a need of 33, the 11th pickup shows a third. With a need of 0 this test fails at once,
    // so the division is never reached and the boost starts.
    if (numberOfRhythmPointsCurrentlyObtained < needed) {
        RaceViews::Get().SetChargeFill(static_cast<float>(numberOfRhythmPointsCurrentlyObtained) /
                                       static_cast<float>(needed));
        return;
    }
    // Set before the routine starts, so a further pickup cannot start a second boost on top of
    // this one.
    inChargeStatus = true;
    numberOfRhythmPointsCurrentlyObtained = 0;
    RaceViews::Get().SetChargeFill(1.0f);
    Energesis();
}

void GameManager::ChargeScreen(bool on) {
    Engine::Camera* cam = camera ? camera->gameCamera() : nullptr;
    // The effect sits on the camera's own object; without a camera or a controller there the boost
    // simply has no screen effect.
    if (auto* post = cam ? cam->gameObject()->GetComponent<PostProcessController>() : nullptr)
        post->ChangeChargeState(on);
}

void GameManager::Energesis() {
    PlaySfx(AssetName::sfx_nitrogen);
    StartRoutine(ChargeRoutine());
}

Engine::Routine GameManager::ChargeRoutine() {
    RaceViews::Get().ShowSprintGauge(true);
    RaceViews::Get().SetSprintLeft(1.0f);
    RaceViews::Get().ShowChargeCompleted();
    // Not immediate: the view widens or narrows over the following frames through the camera's
    // easing.
    if (camera)
        camera->SetCameraFOV(kChargeFov, false);
    ChargeScreen(true);
    SetActive(changeEffect, true);
    isInvincible = true;
    if (vehicle) {
        SetActive(vehicle->vfx_sprint, true);
        vehicle->OnSprint(true);
    }
    // The rival is sped up as well, though setAiSpeed may replace the value if it has drifted from
    // the song.
    if (IsPvp())
        setAiSpeed(aiSpeed() + kAiSpeedCharge);

    m_chargeLeft = kChargeSeconds;
    // Waits one frame at a time instead of the whole span, so the gauge can shrink smoothly.
    while (m_chargeLeft > 0.0f) {
        co_await Engine::WaitNextFrame{};
        // Stops at zero, so the gauge never gets a negative share: 0.01 s left and a 0.016 s frame
        // give 0.
        m_chargeLeft = std::max(0.0f, m_chargeLeft - Engine::Time::deltaTime());
        RaceViews::Get().SetSprintLeft(m_chargeLeft / kChargeSeconds);
    }

    // There is no further wait below, so the whole boost is undone within a single frame.
    inChargeStatus = false;
    if (camera)
        camera->SetDefaultFOV(false);
    ChargeScreen(false);
    SetActive(changeEffect, false);
    RaceViews::Get().SetChargeFill(0.0f);
    RaceViews::Get().ShowSprintGauge(false);
    isInvincible = false;
    // Checked afresh, since the vehicle may have been replaced during the boost; the current one
    // gets the switch-off.
    if (vehicle) {
        SetActive(vehicle->vfx_sprint, false);
        vehicle->OnSprint(false);
    }
}

// --- Vehicles ---

void GameManager::ReplaceVehicle(int vehicleID, std::function<void(Engine::GameObject*)> completed,
                                 bool isRecommend, bool playAnim) {
    // The wanted vehicle is already on the road, so the callback gets it at once and nothing is
    // loaded.
    if (vehicle && vehicle->vehicleID == vehicleID) {
        if (completed)
            completed(vehicle->gameObject());
        return;
    }
    if (isRecommend)
        recommendVehicleId = vehicleID;
    auto* assets = NimbusFramework::AssetService::Instance();
    Engine::Transform* root = move ? move->skinRoot : nullptr;
    // Without a place to attach the model there is no point in loading it. The callback still
    // runs, with null, so a waiting caller is not left hanging.
    if (!assets || !root) {
        Engine::Log::Error("GameManager: 没有车辆挂点, 无法放置车辆 " + std::to_string(vehicleID));
        if (completed)
            completed(nullptr);
        return;
    }
    // The load can outlive the manager, so the callback tests this reference before it touches any
    // member.
    Engine::Ref<GameManager> self(this);
    // The current vehicle stays in place until the new one is ready, so a failed load leaves the
    // race with the car it had.
    assets->InstantiateAsync(
        VehicleTemplates::VehicleAddress(vehicleID), root,
        [self, vehicleID, playAnim, completed = std::move(completed)](Engine::GameObject* created) {
            GameManager* gm = self.get();
            auto* controller = created ? created->GetComponent<BaseVehicleController>() : nullptr;
            if (!gm || !controller) {
                // An instance that cannot be used goes back to the asset service, or it would stay
                // in the scene without an owner.
                if (created)
                    if (auto* a = NimbusFramework::AssetService::Instance())
                        a->ReleaseInstance(created);
                if (!controller)
                    Engine::Log::Error("GameManager: 车辆模板无法创建: " + std::to_string(vehicleID));
                if (completed)
                    completed(nullptr);
                return;
            }
            // Retired before the pointer is overwritten, because RetireVehicle clears vehicle when
            // it still names the old one.
            if (BaseVehicleController* old = gm->vehicle)
                gm->RetireVehicle(old, playAnim);
            gm->vehicle = controller;
            SetActive(controller->vfx_Trail, true);
            controller->ChangeWheelState(true);
            // Gives the fresh model the body and tyre skins saved for this id; without a database
            // it keeps the template's look.
            if (const VehicleDB* db = DBManager::vehicle()) {
                const SaveVehicleTable saved = db->GetSaveVehicleTable(vehicleID);
                controller->ChangeVehicleSkin(saved.vehicleSkinID);
                controller->ChangeTyreSkin(saved.tyreSkinID);
            }
            if (playAnim) {
                Engine::Transform* t = created->transform();
                // The new car starts behind its mount and moves to zero, while RetireVehicle sends
                // the old one ahead by the same distance in the same time.
                t->setLocalPosition(glm::vec3(0.0f, 0.0f, -kSlideDistance));
                Engine::Tweens::MoveLocal(t, glm::vec3(0.0f), kSlideSeconds);
            }
            if (completed)
                completed(created);
        });
}

void GameManager::RetireVehicle(BaseVehicleController* old, bool playAnim) {
    if (vehicle == old)
        vehicle = nullptr;
    // It must not react to the road any more while it slides away.
    old->setEnabled(false);
    // Inactive children are included, so a collider switched on later in the slide does not react
    // either.
    for (Engine::Collider* c : old->gameObject()->GetComponentsInChildren<Engine::Collider>(true))
        c->setEnabled(false);
    Engine::GameObject* go = old->gameObject();
    auto* assets = NimbusFramework::AssetService::Instance();
    // Without animation the model goes at once: back to the asset service, or destroyed if there
    // is none.
    if (!playAnim) {
        if (assets)
            assets->ReleaseInstance(go);
        else
            Engine::Destroy(go);
        return;
    }
    SetActive(old->vfx_Trail, false);
    Engine::Transform* t = go->transform();
    // The object may be destroyed before the slide ends, for example with the scene, so the
    // completion handler checks it first.
    Engine::Ref<Engine::GameObject> ref(go);
    Engine::Tweens::MoveLocal(t, t->localPosition() + glm::vec3(0.0f, 0.0f, kSlideDistance), kSlideSeconds)
        ->OnComplete([ref] {
            if (Engine::GameObject* g = ref.get())
                if (auto* a = NimbusFramework::AssetService::Instance())
                    a->ReleaseInstance(g);
        });
}

void GameManager::AdoptVehicle(BaseVehicleController* newVehicle) {
    // Adopting the current vehicle must do nothing, or the code below would destroy the very
    // object it is meant to keep.
    if (!newVehicle || newVehicle == vehicle)
        return;
    if (BaseVehicleController* old = vehicle) {
        // Cleared before the destroy call, so nothing that runs in between can reach the old
        // vehicle through the manager.
        vehicle = nullptr;
        Engine::Destroy(old->gameObject());
    }
    vehicle = newVehicle;
}

void GameManager::PrepareHologram(BaseVehicleController* controller, bool tintRed) {
    Engine::GameObject* go = controller->gameObject();
    Engine::MaterialPropertyBlock block;
    if (tintRed)
        block.SetColor("_BaseColor", kCompetitorColor);
    for (Engine::MeshRenderer* r : go->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        if (m_HologramMaterial) {
            // Every slot gets the hologram, so a mesh with three materials gets three entries; one
            // without any still gets one.
            std::vector<Engine::Material*> slots(std::max<size_t>(1, r->materialCount()), m_HologramMaterial);
            r->setSharedMaterials(slots);
        }
        if (tintRed) {
            // Reads the renderer's existing block first, so other overrides on it are kept. The
            // tint lives in the block and not in the material, which the mirror shares and which
            // must keep its own colour.
            Engine::MaterialPropertyBlock own;
            r->GetPropertyBlock(own);
            own.SetColor("_BaseColor", kCompetitorColor);
            r->SetPropertyBlock(own);
        }
    }
    SetActive(controller->vfx_sprint, false);
    SetActive(controller->vfx_Shield, false);
    controller->ChangeWheelState(true);
}

void GameManager::ActiveMirror() {
    // One mirror at a time, copied from the current vehicle, so a vehicle must be in place first.
    if (mirrorVehicle || !vehicle || !move || !move->mirrorSkinRoot)
        return;
    auto* assets = NimbusFramework::AssetService::Instance();
    Engine::GameObject* copy =
        assets
            ? assets->Instantiate(VehicleTemplates::VehicleAddress(vehicle->vehicleID), move->mirrorSkinRoot)
            : nullptr;
    auto* controller = copy ? copy->GetComponent<BaseVehicleController>() : nullptr;
    // An instance without a controller is given back, and mirrorVehicle stays null so a later call
    // can try again.
    if (!controller) {
        if (copy)
            assets->ReleaseInstance(copy);
        return;
    }
    Engine::Transform* t = copy->transform();
    t->setLocalPosition(glm::vec3(0.0f));
    t->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The negative x scale swaps left and right: a part at x = 2 appears at x = -2.
    t->setLocalScale(glm::vec3(-1.0f, 1.0f, 1.0f));
    // A mirror image never touches the road's objects.
    for (Engine::Collider* c : copy->GetComponentsInChildren<Engine::Collider>(true))
        c->setEnabled(false);
    controller->controllerType = BaseVehicleController::ControllerType::Mirror;
    PrepareHologram(controller, false);
    SetActive(controller->vfx_Trail, true);
    mirrorVehicle = controller;
}

void GameManager::DeletedMirror() {
    if (!mirrorVehicle)
        return;
    Engine::GameObject* go = mirrorVehicle->gameObject();
    // Cleared before the release, so the pointer does not name an object that is being taken away.
    mirrorVehicle = nullptr;
    if (auto* assets = NimbusFramework::AssetService::Instance())
        assets->ReleaseInstance(go);
    else
        Engine::Destroy(go);
}

void GameManager::ActiveCompetitor() {
    if (competitorVehicle || !aiController || !aiController->GetSkinRoot())
        return;
    // Starting on the excluded id forces at least one draw, and drawing repeats until another id
    // comes up. The upper bound of Range is exclusive, hence the + 1, which leaves 40 possible
    // ids.
    int id = kExcludedVehicleId;
    while (id == kExcludedVehicleId)
        id = Engine::Random::Range(kFirstVehicleId, kLastVehicleId + 1);
    auto* assets = NimbusFramework::AssetService::Instance();
    Engine::GameObject* go =
        assets ? assets->Instantiate(VehicleTemplates::VehicleAddress(id), aiController->GetSkinRoot())
               : nullptr;
    auto* controller = go ? go->GetComponent<BaseVehicleController>() : nullptr;
    if (!controller) {
        if (go)
            assets->ReleaseInstance(go);
        Engine::Log::Error("GameManager: 对手车辆无法创建: " + std::to_string(id));
        return;
    }
    go->transform()->setLocalPosition(glm::vec3(0.0f));
    go->transform()->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    controller->controllerType = BaseVehicleController::ControllerType::Competitor;
    // Tinted, unlike the mirror, so the two holograms can be told apart.
    PrepareHologram(controller, true);
    SetActive(controller->vfx_Trail, true);
    // Set only after the setup has succeeded; until then a failed attempt leaves the slot free for
    // another call.
    competitorVehicle = controller;
}

void GameManager::DeletedCompetitor() {
    if (!competitorVehicle)
        return;
    Engine::GameObject* go = competitorVehicle->gameObject();
    // Same order as in DeletedMirror: the pointer goes first, then the object.
    competitorVehicle = nullptr;
    if (auto* assets = NimbusFramework::AssetService::Instance())
        assets->ReleaseInstance(go);
    else
        Engine::Destroy(go);
}

void GameManager::ForgetVehicle(const BaseVehicleController* controller) {
    // Only clears pointers and destroys nothing. It keeps the manager from holding a controller
    // that is going away, whichever of the three roles it had; one it does not know changes
    // nothing.
    if (vehicle == controller)
        vehicle = nullptr;
    if (mirrorVehicle == controller)
        mirrorVehicle = nullptr;
    if (competitorVehicle == controller)
        competitorVehicle = nullptr;
}

}  // namespace TempoDrive
