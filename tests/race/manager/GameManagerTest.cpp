/*
 * Plays through the rules of a race on its manager: scoring, crashes and revives, the boost, the
 * opponent's speed, pausing, leaving the scene and swapping vehicles. The fixture builds a race
 * and hands over the manager; tests then call its methods as pickups, obstacles and views would,
 * and let engine frames or seconds pass. Race data, the manager's instance and the time scale are
 * shared by all of it, so a pause that is not undone would freeze whatever runs next. Several
 * effects are checked a few frames after the call, because views, loads and destruction finish
 * later.
 */
#include "race/manager/GameManager.h"

#include <gtest/gtest.h>

#include <set>

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePoint.h"
#include "framework/events/CallBack.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/view/UISystem.h"
#include "race/ai/AIController.h"
#include "race/bootstrap/GameData.h"
#include "race/camera/CameraCtrl.h"
#include "race/camera/ChromaticAberration.h"
#include "race/camera/PostProcessController.h"
#include "race/state/GameFSM.h"
#include "race/state/GameReadyState.h"
#include "race/state/GameRunningState.h"
#include "race/vehicle/BaseVehicleController.h"
#include "race/vehicle/MoveController.h"
#include "screens/hud/GamePauseView.h"
#include "screens/settlement/ReviveView.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class GameManagerTest : public RaceTests::RaceFixture {
protected:
    // A straight road of the given length for a follower.
    Engine::SplineComputer* Road(float length) {
        // Two points joined linearly make distance proportional to percent, so on a road of 1000
        // units one percent is 10 units.
        auto* road = Engine::GameObject::Create("Road")->AddComponent<Engine::SplineComputer>();
        road->setType(Engine::SplineComputer::Type::Linear);
        Engine::SplinePoint a;
        Engine::SplinePoint b;
        b.position = glm::vec3(0.0f, 0.0f, length);
        road->SetPoints({a, b});
        return road;
    }
    void Pickups(int n) {
        for (int i = 0; i < n; ++i)
            gm->PickUpRhythmPoint(0, nullptr, glm::vec3(0.0f));
    }
    bool Open(const std::string& view) {
        auto* ui = NimbusFramework::UISystem::Instance();
        return ui->Contains(view);
    }
};

// --- Scoring ---

TEST_F(GameManagerTest, TenPickupsInARowScore190AndAMissStartsAgainAtTen) {
    // Each pickup in a row is worth 2 more than the one before: 10, 12 and so on up to 28, and (10
    // + 28) * 10 / 2 = 190. After the miss the next is worth 10 again, which makes 200; points
    // already scored stay.
    Pickups(10);
    EXPECT_EQ(GameData::score, 190);
    EXPECT_EQ(GameData::pickUpRhythmCount, 10);
    EXPECT_EQ(gm->accumulationTimes, 10);

    gm->ResetAccumulationTimes();
    EXPECT_EQ(gm->accumulationTimes, 0);
    Pickups(1);
    EXPECT_EQ(GameData::score, 200);
    EXPECT_EQ(gm->scoreOfSinglePickRhythmPoint, 10);
}

TEST_F(GameManagerTest, AStreakNeverScoresMoreThan46APickup) {
    // The nineteenth pickup is worth 10 + 18 * 2 = 46, which is the cap, and the sum so far is
    // 532. The five after it add 46 each.
    Pickups(19);  // 10, 12, ..., 46
    const int before = GameData::score;
    EXPECT_EQ(before, (10 + 46) * 19 / 2);
    Pickups(5);
    EXPECT_EQ(GameData::score - before, 5 * 46);
}

TEST_F(GameManagerTest, PvpScoresBothSidesAndTheCompetitorNeverResets) {
    Mode(GameMode::pvp);
    Pickups(3);
    EXPECT_EQ(GameData::pvpData.playerScore, 10 + 12 + 14);
    // Of 26 opponent pickups the first 19 climb to the cap and add 532; the other 7 add 46 each,
    // 854 in all. The player's miss falls between the 25th and 26th, so a shared streak would show
    // as a last pickup worth 10.
    for (int i = 0; i < 25; ++i)
        gm->CompetitorPickUpRhythmPoint();
    gm->ResetAccumulationTimes();  // the player's miss leaves the competitor's streak alone
    gm->CompetitorPickUpRhythmPoint();
    EXPECT_EQ(gm->accumulationTimes_AI, 26);
    EXPECT_EQ(gm->scoreOfSinglePickRhythmPoint_AI, 46);
    EXPECT_EQ(GameData::pvpData.competitorScore, (10 + 46) * 19 / 2 + 7 * 46);

    Mode(GameMode::default_song);
    const int player = GameData::pvpData.playerScore;
    Pickups(1);
    EXPECT_EQ(GameData::pvpData.playerScore, player) << "only pvp raises the PVP score";
}

// --- Crashes, invincibility and revive ---

TEST_F(GameManagerTest, TwoLivesCrashInvincibilityAndTheRevivePause) {
    BaseVehicleController* car = PlaceVehicle();
    ASSERT_NE(car, nullptr);
    GameData::life = 2;

    gm->CollideObstacle();
    EXPECT_EQ(GameData::life, 1);
    EXPECT_TRUE(gm->isInvincible);
    EXPECT_TRUE(car->vfx_Shield->activeSelf());
    EXPECT_FALSE(gm->isGamePause);

    // The crash comes 2.5 s into the three-second shield. It must not renew the shield either: 0.7
    // s later, at 3.2 s, the protection has run out.
    Seconds(2.5f);
    gm->CollideObstacle();
    EXPECT_EQ(GameData::life, 1) << "a crash while invincible is ignored";

    Seconds(0.7f);
    EXPECT_FALSE(gm->isInvincible);
    EXPECT_FALSE(car->vfx_Shield->activeSelf());

    gm->CollideObstacle();
    EXPECT_EQ(GameData::life, 0);
    EXPECT_TRUE(gm->isGamePause);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Frames still run while the time scale is 0, and the revive view needs them to open.
    Frames(3);
    EXPECT_TRUE(Open("ReviveView"));

    gm->CollideObstacle();
    EXPECT_EQ(GameData::life, 0) << "a crash while paused is ignored";
}

TEST_F(GameManagerTest, ARevivePlaysOnWithThreeSecondsOfInvincibility) {
    PlaceVehicle();
    int runs = 0;
    NimbusFramework::CallBack<> onRun([&] { ++runs; });
    NimbusFramework::EventCenter::AddListener(EventName::GameRun, onRun);
    GameData::life = 1;
    gm->CollideObstacle();
    ASSERT_TRUE(gm->isGamePause);

    // What the revive view does after a watched video.
    GameData::life = 1;
    // Protection is granted before play resumes, so there is no moment in which the car runs
    // unshielded at the place where it crashed.
    gm->Invincible();
    gm->Play();
    gm->vehicle->OnRevive();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gm->isGamePause);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(GameData::songLevel.revive_num, 1) << "the revive counts; the last crash grants nothing";
    Seconds(2.9f);
    EXPECT_TRUE(gm->isInvincible);
    Seconds(0.2f);
    EXPECT_FALSE(gm->isInvincible);
    // The callback refers to a local counter, so it has to leave the global event centre before
    // the test returns.
    NimbusFramework::EventCenter::RemoveListener(EventName::GameRun, onRun);
}

TEST_F(GameManagerTest, ALaterGrantKeepsItsOwnThreeSeconds) {
    gm->Invincible();
    Seconds(2.0f);
    gm->Invincible();
    // 3.5 s after the first grant, but 1.5 s after the second. The last wait takes the second to
    // 3.1 s, where protection must end.
    Seconds(1.5f);
    EXPECT_TRUE(gm->isInvincible) << "the first grant's end must not cut the second short";
    Seconds(1.6f);
    EXPECT_FALSE(gm->isInvincible);
}

TEST_F(GameManagerTest, InvincibilityFreezesWhileThePauseHolds) {
    gm->Invincible();
    gm->Pause();
    // The pause stops scaled time, so five seconds of frames use up none of the three seconds.
    // They run in full after the resume, hence 3.1 s.
    Seconds(5.0f);
    EXPECT_TRUE(gm->isInvincible);
    gm->Play();
    Seconds(3.1f);
    EXPECT_FALSE(gm->isInvincible);
}

// --- Boost ---

TEST_F(GameManagerTest, TheBoostFillsFromAThirdOfTheBeatsAndRunsFiveSeconds) {
    BaseVehicleController* car = PlaceVehicle();
    // The number needed is a third of the beats rounded down, so 10 beats need 3 pickups; the
    // third call below starts the boost and empties the count.
    Beats(10);  // needs 3
    GameData::openCharge = true;
    gm->CheckChargeCondition();
    gm->CheckChargeCondition();
    EXPECT_FALSE(gm->inChargeStatus);
    EXPECT_EQ(gm->numberOfRhythmPointsNeededToCompleteTheCharge, 3);
    EXPECT_EQ(gm->numberOfRhythmPointsCurrentlyObtained, 2);

    gm->CheckChargeCondition();
    EXPECT_TRUE(gm->inChargeStatus);
    EXPECT_EQ(gm->numberOfRhythmPointsCurrentlyObtained, 0);
    Frames(1);
    EXPECT_TRUE(gm->isInvincible);
    EXPECT_TRUE(gm->changeEffect->activeSelf());
    EXPECT_TRUE(car->vfx_sprint->activeSelf());
    // The target is checked and not the current view, since the camera eases towards it over many
    // frames.
    EXPECT_FLOAT_EQ(gm->camera->targetFov(), 90.0f);
    auto* post = gm->camera->gameCamera()->gameObject()->GetComponent<PostProcessController>();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->chromaticAberration()->intensity, 1.0f);

    gm->CheckChargeCondition();
    EXPECT_EQ(gm->numberOfRhythmPointsCurrentlyObtained, 0) << "pickups during a boost do not count";
    const int lives = GameData::life;
    gm->CollideObstacle();
    EXPECT_EQ(GameData::life, lives) << "no crash during a boost";

    // Together with the frame above this stays just short of five seconds; the 0.3 s that follow
    // go past it, and everything the boost switched on must be off again.
    Seconds(4.8f);
    EXPECT_TRUE(gm->inChargeStatus);
    EXPECT_GT(gm->chargeTimeLeft(), 0.0f);
    Seconds(0.3f);
    EXPECT_FALSE(gm->inChargeStatus);
    EXPECT_FALSE(gm->isInvincible);
    EXPECT_FALSE(gm->changeEffect->activeSelf());
    EXPECT_FALSE(car->vfx_sprint->activeSelf());
    EXPECT_FLOAT_EQ(gm->camera->targetFov(), CameraCtrl::kDefaultFov);
    EXPECT_EQ(post->chromaticAberration()->intensity, 0.0f);

    // 60 beats would need 20 pickups, but the number worked out at the first counted pickup is not
    // worked out again.
    Beats(60);
    gm->CheckChargeCondition();
    EXPECT_EQ(gm->numberOfRhythmPointsNeededToCompleteTheCharge, 3) << "kept for the scene";
}

TEST_F(GameManagerTest, ASongOfTwoBeatsBoostsOnEveryCountedPickup) {
    // 2 beats divided by 3 round down to a need of 0, so a single pickup is enough each time. The
    // boost must still end before the next one can begin.
    Beats(2);
    GameData::openCharge = true;
    gm->CheckChargeCondition();
    EXPECT_TRUE(gm->inChargeStatus);
    EXPECT_EQ(gm->numberOfRhythmPointsNeededToCompleteTheCharge, 0);
    Seconds(5.2f);
    ASSERT_FALSE(gm->inChargeStatus);
    gm->CheckChargeCondition();
    EXPECT_TRUE(gm->inChargeStatus);
}

TEST_F(GameManagerTest, NoBoostWhileTheChargeIsClosed) {
    Beats(2);
    // With the charge closed, pickups are not even collected, so none can be saved up for a boost
    // later.
    GameData::openCharge = false;
    gm->CheckChargeCondition();
    EXPECT_FALSE(gm->inChargeStatus);
    EXPECT_EQ(gm->numberOfRhythmPointsCurrentlyObtained, 0);
}

// --- Competitor speed ---

TEST_F(GameManagerTest, OutsidePvpTheCompetitorSpeedNeverChanges) {
    // The speed is set on the opponent's controller directly. The manager's own setter must leave
    // it alone outside pvp, as must pickups by either side.
    gm->aiController->setSpeed(50.0f);
    gm->setAiSpeed(10.0f);
    Pickups(3);
    gm->CompetitorPickUpRhythmPoint();
    EXPECT_FLOAT_EQ(gm->aiController->speed(), 50.0f);
}

TEST_F(GameManagerTest, InPvpTheSpeedIsPinnedToThePlayersOnceOnePercentOff) {
    Mode(GameMode::pvp);
    Beats(4);
    Engine::SplineComputer* road = Road(1000.0f);
    gm->follower->setSpline(road);
    gm->follower->setFollowMode(Engine::SplineFollower::FollowMode::Time);
    // 1000 units in 20 s give the player's speed of 50. Both followers are stopped, so the
    // opponent's place on the road changes only where the test moves it.
    gm->follower->setFollowDuration(20.0f);
    gm->follower->setFollow(false);
    gm->SetAISpline(road);
    gm->aiController->follower->setFollow(false);

    gm->setAiSpeed(48.0f);
    EXPECT_FLOAT_EQ(gm->aiSpeed(), 48.0f) << "in step with the music: the write stands";
    gm->setAiSpeed(gm->aiSpeed() - 0.15f);
    EXPECT_NEAR(gm->aiSpeed(), 47.85f, 1e-4f);

    // A lead of 0.02 exceeds the tolerance of 0.01, so the requested 10 is dropped and the
    // opponent gets the player's 50. In step with the music, the small corrections above were
    // taken as written.
    gm->aiController->follower->SetPercent(0.02);  // two percent ahead of the music
    gm->setAiSpeed(10.0f);
    EXPECT_FLOAT_EQ(gm->aiSpeed(), gm->actualMoveSpeed());
    EXPECT_FLOAT_EQ(gm->actualMoveSpeed(), 50.0f);
}

// --- Pause and application pause ---

TEST_F(GameManagerTest, LeavingTheSceneWhilePausedUnfreezesTime) {
    gm->Pause();
    // The time scale belongs to the engine and not to the scene. If the manager left it at 0 when
    // destroyed, the next scene would stand still.
    Engine::Destroy(gm->gameObject());
    Frames(1);
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(GameManagerTest, PauseFreezesTheRaceAndPlayResumesIt) {
    int pauses = 0;
    NimbusFramework::CallBack<> onPause([&] { ++pauses; });
    NimbusFramework::EventCenter::AddListener(EventName::GamePause, onPause);
    gm->Pause();
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(gm->isGamePause);
    EXPECT_TRUE(gm->move->isPaused());
    EXPECT_FALSE(gm->follower->follow());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    gm->Play();
    EXPECT_FALSE(gm->move->isPaused());
    EXPECT_TRUE(gm->follower->follow());
    NimbusFramework::EventCenter::RemoveListener(EventName::GamePause, onPause);
}

TEST_F(GameManagerTest, LeavingTheAppMidRacePausesAndOpensThePauseView) {
    // The state machine is put in by hand, because the pause on leaving the app depends on the
    // current state: it happens in the running state, not in the ready state.
    gm->fsm = std::make_unique<GameFSM>();
    gm->fsm->ChangeStatus<GameReadyState>();
    gm->OnApplicationPause(true);
    EXPECT_FALSE(gm->isGamePause) << "not while waiting in the lobby";

    gm->fsm->ChangeStatus<GameRunningState>();
    gm->OnApplicationPause(false);
    EXPECT_FALSE(gm->isGamePause) << "resuming does nothing";
    gm->OnApplicationPause(true);
    EXPECT_TRUE(gm->isGamePause);
    Frames(3);
    EXPECT_TRUE(Open("GamePauseView"));
}

// The scene unload runs every hook of the tree before it frees anything: the current state must let go of
// the follower and the music then, not from the machine's destructor when they are already freed (a
// sanitizer build turns that into a report). Quitting from the lobby starts no level.
TEST_F(GameManagerTest, UnloadingTheRaceSceneInTheLobbyOrMidRaceLeavesTheStateFirst) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "ready");
        // The first round destroys the manager, so the second needs a newly built race.
        if (!gm)
            gm = RaceRig::Build();
        gm->fsm = std::make_unique<GameFSM>();
        gm->fsm->ChangeStatus<GameReadyState>();
        if (running)
            gm->fsm->ChangeStatus<GameRunningState>();
        // A mark that a level start would overwrite. It is set after the state changes, so it
        // catches just what the unload itself does.
        GameData::startGameTime = -1.0f;
        // These references turn false when their object is destroyed, which lets the test ask
        // about objects that plain pointers could no longer be used to reach.
        Engine::Ref<Engine::SplineFollower> follower(gm->follower);
        Engine::Ref<GameManager> manager(gm);
        Engine::Runtime::Instance().Destroy(gm->gameObject());
        Frames(1);
        EXPECT_FALSE(manager);
        EXPECT_FALSE(follower);
        EXPECT_EQ(GameManager::Instance, nullptr);
        if (!running) {
            EXPECT_EQ(GameData::startGameTime, -1.0f) << "no level start on quit";
        }
        gm = nullptr;
    }
}

// --- Vehicles ---

TEST_F(GameManagerTest, ReplacingWithTheVehicleInPlaceCompletesAtOnce) {
    BaseVehicleController* first = PlaceVehicle();
    ASSERT_NE(first, nullptr);
    // An equal count afterwards shows that no second copy of the vehicle was created and that the
    // present one was not released.
    const size_t instances = Engine::AssetStore::Instance().trackedInstanceCount();
    Engine::GameObject* got = nullptr;
    gm->ReplaceVehicle(
        first->vehicleID, [&](Engine::GameObject* go) { got = go; }, false, true);
    EXPECT_EQ(got, first->gameObject()) << "called back inside the call";
    Frames(2);
    EXPECT_EQ(Engine::AssetStore::Instance().trackedInstanceCount(), instances);
    EXPECT_EQ(gm->vehicle, first);
}

TEST_F(GameManagerTest, ANewVehicleSlidesInAndTheOldOneLeaves) {
    BaseVehicleController* first = PlaceVehicle(1);
    // Watches the old vehicle without keeping it alive, so its release can be checked after the
    // slide.
    Engine::Ref<Engine::GameObject> old(first->gameObject());
    BaseVehicleController* second = PlaceVehicle(5, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->vehicleID, 5);
    EXPECT_EQ(second->transform()->parent(), gm->move->skinRoot);
    // The new vehicle starts more than 40 units behind its place and must arrive at 0 within 0.6
    // s.
    EXPECT_LT(second->transform()->localPosition().z, -40.0f);
    Seconds(0.6f);
    EXPECT_NEAR(second->transform()->localPosition().z, 0.0f, 1e-3f);
    EXPECT_FALSE(old.valid()) << "the old vehicle slid away and was released";

    // The third argument marks the swap as a recommendation, which records the vehicle's number.
    // The empty callback must be accepted.
    gm->ReplaceVehicle(7, {}, true, false);
    EXPECT_EQ(gm->recommendVehicleId, 7);
    Frames(2);
    EXPECT_EQ(gm->vehicle->vehicleID, 7);
}

TEST_F(GameManagerTest, SelectingAVehicleInTheGarageReplacesTheOneShown) {
    PlaceVehicle(1);
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, 9);
    Frames(2);
    ASSERT_NE(gm->vehicle, nullptr);
    EXPECT_EQ(gm->vehicle->vehicleID, 9);
}

TEST_F(GameManagerTest, OneMirrorImageOfThePlayersVehicle) {
    BaseVehicleController* car = PlaceVehicle(3);
    gm->ActiveMirror();
    BaseVehicleController* mirror = gm->mirrorVehicle;
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->vehicleID, car->vehicleID);
    EXPECT_EQ(mirror->controllerType, BaseVehicleController::ControllerType::Mirror);
    EXPECT_EQ(mirror->transform()->parent(), gm->move->mirrorSkinRoot);
    // A negative x scale flips the model into a mirror image. Sprint effects stay off, and
    // inactive renderers must carry the hologram material too, so that none shows up in normal
    // paint when switched on.
    EXPECT_EQ(mirror->transform()->localScale(), glm::vec3(-1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(mirror->vfx_sprint->activeSelf());
    for (auto* r : mirror->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
        EXPECT_EQ(r->sharedMaterial(), gm->m_HologramMaterial);

    gm->ActiveMirror();
    EXPECT_EQ(gm->mirrorVehicle, mirror) << "a second climax makes no second mirror";
    EXPECT_EQ(gm->move->mirrorSkinRoot->childCount(), 1);

    gm->DeletedMirror();
    EXPECT_EQ(gm->mirrorVehicle, nullptr);
    // The manager forgets the mirror at once, but the object leaves its parent only when the
    // engine has run a frame.
    Frames(1);
    EXPECT_EQ(gm->move->mirrorSkinRoot->childCount(), 0);
}

TEST_F(GameManagerTest, TheCompetitorIsARedHologramOfAnyValidVehicle) {
    std::set<int> seen;
    // Twelve fixed seeds make the draws repeatable. Each drawn number must lie between 1 and 41
    // and not be 20, and more than three different ones must turn up, so a constant choice fails.
    for (int seed = 1; seed <= 12; ++seed) {
        Engine::Random::Seed(static_cast<uint64_t>(seed));
        gm->ActiveCompetitor();
        BaseVehicleController* rival = gm->competitorVehicle;
        ASSERT_NE(rival, nullptr);
        EXPECT_GE(rival->vehicleID, 1);
        EXPECT_LE(rival->vehicleID, 41);
        EXPECT_NE(rival->vehicleID, 20);
        EXPECT_EQ(rival->controllerType, BaseVehicleController::ControllerType::Competitor);
        EXPECT_EQ(rival->transform()->parent(), gm->aiController->GetSkinRoot());
        auto* body = rival->gameObject()->GetComponentInChildren<Engine::MeshRenderer>(true);
        const glm::vec4 tint = body->ResolveVector(0, "_BaseColor", glm::vec4(0.0f));
        EXPECT_EQ(tint.r, 1.0f) << "the rival's warm hologram";
        EXPECT_LT(tint.a, 1.0f) << "translucent, not a solid column";
        seen.insert(rival->vehicleID);
        gm->ActiveCompetitor();
        EXPECT_EQ(gm->competitorVehicle, rival) << "one competitor at a time";
        // The rival has to be removed in every round, because a further activation keeps the
        // present one and the next seed would draw nothing.
        gm->DeletedCompetitor();
        Frames(1);
    }
    EXPECT_GT(seen.size(), 3u);
}

}  // namespace
