/*
 * Puts track objects in the way of a placed vehicle and checks what the contact does to the race.
 * Touch instantiates a template and runs frames, so the effects arrive through the physics rather
 * than by direct calls to the controller. Results are read from the shared GameData, from the race
 * manager gm and from the user database. Objects stay in the scene unless something removes them,
 * so tests with several contacts move the car or destroy the pickup in between.
 */
#include "race/vehicle/BaseVehicleController.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "race/ai/AIController.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/Door.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/CarController.h"
#include "race/vehicle/VehicleTemplates.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class BaseVehicleControllerTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        car = PlaceVehicle(1);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use car without
        // checking it again.
        ASSERT_NE(car, nullptr);
        GameData::life = 3;
    }

    // A track object from its template, placed at a world position; three frames let the physics see it.
    // A weak handle: what the car touches may be gone by the time the frames have run.
    Engine::Ref<Engine::GameObject> Touch(const std::string& address, const glm::vec3& at,
                                          const char* tag = nullptr) {
        Engine::GameObject* go = Engine::AssetStore::Instance().Instantiate(address);
        // The tag is changed before any frame runs, so the first contact already sees it. With
        // nullptr the tag from the template stays.
        if (tag)
            go->setTag(tag);
        go->transform()->setPosition(at);
        Engine::Ref<Engine::GameObject> ref(go);
        Frames(3);
        return ref;
    }
    glm::vec3 CarPosition() const { return car->transform()->position(); }

    BaseVehicleController* car = nullptr;
};

// The pickup is placed at the car's x minus side, so 0.9 puts the car 0.9 to the right of its
// centre and gives type 1. The limit itself is outside: exactly 1.0 gives type 0. At 1.6 the
// pickup is still collected, just not as perfect.
TEST_F(BaseVehicleControllerTest, APickupWithinOneUnitOfItsCentreIsPerfect) {
    struct Case {
        float side;
        int type;
    } cases[] = {{0.9f, 1}, {-0.9f, 1}, {1.0f, 0}, {-1.6f, 0}, {0.0f, 1}};
    int score = 0;
    for (const Case& c : cases) {
        Engine::Ref<Engine::GameObject> pickup =
            Touch(TrackObjectTemplates::kRhythm, CarPosition() - glm::vec3(c.side, 0, 0));
        EXPECT_EQ(gm->lastPickUpType(), c.type) << "beside by " << c.side;
        // Compared with the running total, because type 0 has to earn points as well as type 1.
        EXPECT_GT(GameData::score, score);
        score = GameData::score;
        ASSERT_TRUE(pickup) << "a rhythm pickup stays after it is collected";
        // The collected pickup would otherwise still lie at the car when the next case places its
        // own. The frame lets the removal finish.
        Engine::Destroy(pickup.get());
        Frames(1);
    }
    // Both types count, so the five cases give five.
    EXPECT_EQ(gm->accumulationTimes, 5);
}

TEST_F(BaseVehicleControllerTest, ObstaclesAndTrapsCostALife) {
    Touch(TrackObjectTemplates::kObstacle, CarPosition());
    EXPECT_EQ(GameData::life, 2);
    EXPECT_TRUE(gm->isInvincible);
    // The hit took life from 3 to 2 and made the player invincible. The trap has to come after
    // that has run out, or the second loss, from 2 to 1, would not happen.
    Seconds(3.1f);
    Touch(std::string(TrackObjectTemplates::kTrapPrefix) + "1", CarPosition());
    EXPECT_EQ(GameData::life, 1);
}

TEST_F(BaseVehicleControllerTest, NothingReactsWhileTheRaceIsPaused) {
    gm->Pause();
    Touch(TrackObjectTemplates::kObstacle, CarPosition());
    Touch(TrackObjectTemplates::kRhythm, CarPosition());
    // No frame runs between Play and the checks, so they see what the paused contacts did and not
    // a fresh contact after resuming.
    gm->Play();
    EXPECT_EQ(GameData::life, 3);
    EXPECT_EQ(GameData::score, 0);
}

TEST_F(BaseVehicleControllerTest, AMirrorNeverReactsAndACompetitorNeverCrashes) {
    car->controllerType = BaseVehicleController::ControllerType::Mirror;
    Touch(TrackObjectTemplates::kRhythm, CarPosition());
    // Twenty units along +Z keeps the obstacle away from the car while Touch runs its frames. The
    // next step then moves the car onto it, so the contact comes from the car's side this time.
    Touch(TrackObjectTemplates::kObstacle, CarPosition() + glm::vec3(0, 0, 20));
    car->transform()->setPosition(CarPosition() + glm::vec3(0, 0, 20));
    Frames(3);
    EXPECT_EQ(GameData::score, 0);
    EXPECT_EQ(GameData::life, 3);

    Mode(GameMode::pvp);
    car->controllerType = BaseVehicleController::ControllerType::Competitor;
    // Moves the car to z = 60, away from the pickup and obstacle left over from the mirror half,
    // so that the competitor meets the new objects alone.
    car->transform()->setPosition(glm::vec3(0, 0, 60));
    Touch(TrackObjectTemplates::kObstacle, CarPosition());
    EXPECT_EQ(GameData::life, 3);
    Touch(TrackObjectTemplates::kRhythm, CarPosition());
    EXPECT_EQ(GameData::pvpData.competitorScore, 10);
    EXPECT_EQ(GameData::score, 0) << "the competitor's pickup is not the player's";
}

TEST_F(BaseVehicleControllerTest, AKeyAddsToTheSavedKeysAndGoes) {
    // The count is saved data and need not start at zero, so the test compares against the value
    // before the touch.
    const int keys = DBManager::userInfo()->KeyCount();
    const Engine::Ref<Engine::GameObject> ref = Touch(TrackObjectTemplates::kKey, CarPosition());
    Frames(1);
    EXPECT_EQ(DBManager::userInfo()->KeyCount(), keys + 1);
    EXPECT_FALSE(ref.valid());
}

TEST_F(BaseVehicleControllerTest, ADoorSwapsTheVehicleAndKeepsTheRace) {
    // The door first stands 100 units ahead, out of reach, so that the vehicle it offers can be
    // read before the swap happens.
    const Engine::Ref<Engine::GameObject> door =
        Touch(TrackObjectTemplates::kDoor, CarPosition() + glm::vec3(0, 0, 100));
    ASSERT_TRUE(door);
    const int offered = door->GetComponent<Door>()->lockVehicleID();
    // If the door offered the current vehicle, the id check after the swap would prove nothing.
    ASSERT_NE(offered, car->vehicleID);
    GameData::score = 120;
    // The swap destroys the object behind car, so the raw pointer must not be used afterwards. The
    // weak handle can still be asked, and the new vehicle is reached through gm->vehicle.
    Engine::Ref<Engine::GameObject> old(car->gameObject());
    door->transform()->setPosition(CarPosition());
    Frames(4);
    ASSERT_NE(gm->vehicle, nullptr);
    EXPECT_EQ(gm->vehicle->vehicleID, offered);
    EXPECT_EQ(gm->vehicle->transform()->parent(), gm->move->skinRoot);
    EXPECT_TRUE(gm->vehicle->vfx_Trail->activeSelf());
    EXPECT_FALSE(old.valid()) << "the old vehicle is gone";
    EXPECT_EQ(GameData::score, 120);
    // The new vehicle appears where the door stands. Further frames give a repeated swap the
    // chance to happen, and a single child under skinRoot also shows that the old vehicle was not
    // left there.
    Frames(4);
    EXPECT_EQ(gm->move->skinRoot->childCount(), 1) << "the new vehicle inside the door swaps no more";
}

TEST_F(BaseVehicleControllerTest, ASpringboardJumpsAndTheLandingShakes) {
    // Clears the counter so that the count below belongs to this landing.
    Engine::Haptics::Reset();
    Touch(TrackObjectTemplates::kSpringBoard, CarPosition());
    auto* animator = car->GetComponent<Animator>();
    EXPECT_EQ(animator->currentState(), CarController::kJumpClip);
    // One second is enough for the jump clip to end and the drive clip to return; the landing
    // vibration falls within it.
    Seconds(1.0f);
    EXPECT_EQ(animator->currentState(), CarController::kDriveClip);
    EXPECT_EQ(Engine::Haptics::vibrateCount(), 1) << "one landing";
}

TEST_F(BaseVehicleControllerTest, TheClimaxSpringboardMakesTheMirrorOutsidePvp) {
    // The template is the ordinary springboard; the tag alone selects the climax jump.
    Touch(TrackObjectTemplates::kSpringBoard, CarPosition(), TagConstant::ClimaxSpringBoard);
    EXPECT_EQ(car->GetComponent<Animator>()->currentState(), CarController::kClimaxJumpClip);
    ASSERT_NE(gm->mirrorVehicle, nullptr);
    EXPECT_EQ(gm->mirrorVehicle->GetComponent<Animator>()->currentState(), CarController::kClimaxJumpClip)
        << "the mirror jumps along";

    // Without this the mirror from the first jump would still exist, and the null check at the end
    // could not tell whether pvp made one.
    gm->DeletedMirror();
    Mode(GameMode::pvp);
    // Fifty units on, the car is clear of the first springboard, so the jump in pvp comes from the
    // second one.
    car->transform()->setPosition(CarPosition() + glm::vec3(0, 0, 50));
    Touch(TrackObjectTemplates::kSpringBoard, CarPosition(), TagConstant::ClimaxSpringBoard);
    EXPECT_EQ(gm->mirrorVehicle, nullptr);
}

}  // namespace
