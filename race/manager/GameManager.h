#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "race/objects/RaceManagerLink.h"
#include "race/state/GameState.h"
#include "race/timeline/MusicMediaHost.h"
#include "race/track/TrackRaceLink.h"

namespace Engine {
class GameObject;
class Material;
class ParticleSystem;
class SplineComputer;
class SplineFollower;
class SplinePositioner;
class Transform;
}  // namespace Engine

namespace TempoDrive {

class AIController;
class BaseVehicleController;
class CameraCtrl;
class GameFSM;
class MoveController;
class Music;
class MusicMedia;

// The race manager of the "Game" scene: holds the race's moving parts and applies the race rules
// (scoring and streaks, lives and crashes, invincibility, the boost, pausing, vehicle swaps, the climax
// mirror and the PVP competitor). Instance is set while the component lives; it does not survive scene
// loads. The scene's rig (RaceRig::Build) fills the scene references.
//
//   GameManager::Instance->Init([] { /* load chain done */ });
//   GameManager::Instance->PickUpRhythmPoint(1, rhythm, impactPoint);
class GameManager : public Engine::Component, public RaceManagerLink, public MusicMediaHost {
public:
    static inline GameManager* Instance = nullptr;

    // Score of one pickup rises by this per pickup in a streak, up to the cap.
    static constexpr int kScoreStep = 2;
    static constexpr int kScoreCap = 46;
    static constexpr int kScoreAfterReset = 8;
    static constexpr float kInvincibleSeconds = 3.0f;
    static constexpr float kChargeSeconds = 5.0f;
    static constexpr float kChargeFov = 90.0f;
    // Vehicle swap slide, along the vehicle's local z.
    static constexpr float kSlideDistance = 50.0f;
    static constexpr float kSlideSeconds = 0.5f;
    // aiSpeed nudges.
    static constexpr float kAiSpeedPlayerPickup = -0.15f;
    static constexpr float kAiSpeedCompetitorPickup = 0.1f;
    static constexpr float kAiSpeedPlayerMiss = 0.1f;
    static constexpr float kAiSpeedCharge = -10.0f;
    // Largest gap between the competitor's and the music's progress before its speed is pinned.
    static constexpr double kAiProgressTolerance = 0.01;
    // A pickup's score pops when its beat is heard, if that is at most this far ahead (race seconds).
    static constexpr double kScorePopReachSeconds = 0.25;

    // --- Scene references ---
    Engine::SplineFollower* follower = nullptr;
    Engine::SplinePositioner* positioner = nullptr;
    MusicMedia* musicMedia = nullptr;
    CameraCtrl* camera = nullptr;
    MoveController* move = nullptr;
    Engine::GameObject* changeEffect = nullptr;
    std::vector<Engine::ParticleSystem*> effect;
    Engine::Material* m_HologramMaterial = nullptr;
    AIController* aiController = nullptr;

    // --- Race ---
    std::unique_ptr<GameFSM> fsm;
    std::function<void()> onLoadCallback;
    BaseVehicleController* vehicle = nullptr;
    Music* music = nullptr;
    bool isReady = false;
    bool isGamePause = false;
    bool isInvincible = false;
    bool inChargeStatus = false;
    int baseMoveSpeed = 0;
    float effectiveTime = 0.0f;
    int playCounter = 0;
    int recommendVehicleId = -1;
    int accumulationTimes = 0;
    int scoreOfSinglePickRhythmPoint = kScoreAfterReset;
    int scoreOfSinglePickRhythmPoint_AI = kScoreAfterReset;
    int accumulationTimes_AI = 0;
    int numberOfRhythmPointsNeededToCompleteTheCharge = 0;
    int numberOfRhythmPointsCurrentlyObtained = 0;
    BaseVehicleController* mirrorVehicle = nullptr;
    BaseVehicleController* competitorVehicle = nullptr;

    GameManager();
    ~GameManager() override;

    // --- Derived values ---
    // Road length over the follower's duration: the player's speed in the timed running state.
    float actualMoveSpeed() const;
    // Clamped to 1..1.5.
    void setPlaySpeed(float value);
    int effectDistance() const;
    float allDistance() const;
    float moveRatio() const;
    int RecommendVehicleID() const { return recommendVehicleId; }
    // The state machine's current key, none before Init.
    std::optional<GameState> gameState() const;
    // The competitor's follow speed (0 without a PVP rig). Writes outside pvp, or once the rig has gone,
    // are ignored; a write while the competitor is more than kAiProgressTolerance off the music's progress
    // pins the speed to the player's instead.
    float aiSpeed() const override;
    void setAiSpeed(float speed) override;

    // --- Operations ---
    void Init(std::function<void()> loadCB);
    void Play();
    void Pause();
    // completed gets the vehicle's object (or null when its template could not be made).
    void ReplaceVehicle(int vehicleID, std::function<void(Engine::GameObject*)> completed, bool isRecommend,
                        bool playAnim);
    // type 1 = centred ("perfect") pickup, 0 = ordinary. rhythm is the pickup's root object.
    void PickUpRhythmPoint(int type, Engine::Transform* rhythm, const glm::vec3& impactPoint);
    void CompetitorPickUpRhythmPoint();
    void ResetAccumulationTimes() override;
    void CollideObstacle();
    // A pickup's spark reached the boost bar.
    void CheckChargeCondition();
    // Three seconds without crashes (also after a revive).
    void Invincible();
    void ActiveMirror();
    void DeletedMirror();
    void ActiveCompetitor();
    void DeletedCompetitor();
    void SetAISpline(Engine::SplineComputer* spline);
    // Adopts a vehicle made outside ReplaceVehicle (a door swap): the old one is destroyed.
    void AdoptVehicle(BaseVehicleController* newVehicle);

    // A vehicle object is going away (its controller's OnDestroy): drop any reference to it.
    void ForgetVehicle(const BaseVehicleController* controller);
    // The AI rig is going away.
    void ForgetAIController(const AIController* controller) {
        if (aiController == controller)
            aiController = nullptr;
    }

    // Kind of the player's last pickup (1 centred, 0 ordinary; -1 before the first), for run reports.
    int lastPickUpType() const { return m_lastPickUpType; }
    // Remaining seconds of the running boost (0 when none).
    float chargeTimeLeft() const { return m_chargeLeft; }

    // --- Links for the track objects and the timeline (the track generator's link is a member) ---
    bool IsPvp() const override;
    bool IsInfinite() const;
    void SetReady(bool ready) override { isReady = ready; }
    float PlaySpeed() const override { return m_playSpeed; }
    void OpenNetworkErrorView(int argument) override;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // Pauses the race and opens the pause view (the pause button, Esc, the application leaving). Nothing
    // unless the race runs and is not paused yet.
    void OpenPauseView();

private:
    // Race seconds until the beat of the pickup at `rhythm` is heard, for its score's pop; 0 for now.
    float ScorePopDelay(Engine::Transform* rhythm) const;
    void OnSelectVehicle(int vehicleID);
    void Energesis();
    // The boost's screen effect on the race camera's post-processing.
    void ChargeScreen(bool on);
    Engine::Routine InvincibleRoutine();
    Engine::Routine ChargeRoutine();
    void PrepareHologram(BaseVehicleController* controller, bool tintRed);
    void RetireVehicle(BaseVehicleController* old, bool playAnim);

    float m_playSpeed = 1.0f;
    float m_chargeLeft = 0.0f;
    int m_invincibleRuns = 0;
    int m_lastPickUpType = -1;
    bool m_listening = false;
    bool m_chargeNeedKnown = false;
    std::unique_ptr<TrackRaceLink> m_trackLink;
};

}  // namespace TempoDrive
