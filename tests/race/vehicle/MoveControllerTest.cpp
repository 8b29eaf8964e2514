/*
 * Steers the vehicle across the road with fixed steps and checks where it ends up. The position
 * runs from 0 to 1 with 0.5 as the centre. AddMove shifts the target by the drag times the
 * steering factor, and Step brings the current value closer and places skinRoot, with
 * mirrorSkinRoot opposite. The controller stays paused outside Steps, so frames run elsewhere do
 * not disturb the numbers.
 */
#include "race/vehicle/MoveController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePositioner.h"
#include "race/bootstrap/GameConfig.h"
#include "race/manager/RaceRig.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/MotoController.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class MoveControllerTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        move = gm->move;
        PlaceVehicle(1);
        move->Pause();                                     // steered by hand below
        // The factor rises evenly with the slider: 0 gives 1, 0.5 gives 3 and 1 gives 5.
        DBManager::setting()->sensitivity.setValue(0.5f);  // steering 3
    }
    // Runs the controller just for these n steps of a sixtieth of a second, then pauses it again.
    void Steps(int n) {
        move->Play();
        for (int i = 0; i < n; ++i)
            move->Step(1.0f / 60.0f);
        move->Pause();
    }
    float Yaw(const Engine::Transform* t) const { return glm::degrees(glm::yaw(t->localRotation())); }
    float LaneX() const { return move->skinRoot->position().x; }

    MoveController* move = nullptr;
};

TEST_F(MoveControllerTest, AThirdOfTheScreenAtSensitivityThreeCrossesToTheEdgeAndNoFurther) {
    // From the centre, 0.5 + 3 * 1/3 would be 1.5, so even this first drag is cut to 1.
    move->AddMove(1.0f / 3.0f);
    EXPECT_FLOAT_EQ(move->targetValue(), 1.0f);
    move->AddMove(0.2f);
    EXPECT_FLOAT_EQ(move->targetValue(), 1.0f) << "clamped to the road";
    Steps(1);
    EXPECT_FLOAT_EQ(move->currentValue(), 0.75f) << "half the gap per frame";
    // The gap halves each step, so twenty more bring 0.25 down to about 0.0000002.
    Steps(20);
    EXPECT_FLOAT_EQ(move->currentValue(), 1.0f);
    EXPECT_NEAR(LaneX(), RaceRig::kCrossHalfWidth, 0.01f);
    EXPECT_NEAR(move->mirrorSkinRoot->position().x, -RaceRig::kCrossHalfWidth, 0.01f)
        << "the mirror opposite";
}

TEST_F(MoveControllerTest, TheSettingsSliderChangesTheSteeringAtOnce) {
    DBManager::setting()->sensitivity.setValue(0.0f);  // steering 1
    move->AddMove(0.1f);
    EXPECT_FLOAT_EQ(move->targetValue(), 0.6f);
    DBManager::setting()->sensitivity.setValue(1.0f);  // steering 5
    // A further drag in the same direction adds to the target, not to the current value: 0.6 +
    // 0.05 * 5 is 0.85, although the vehicle has not moved from 0.5.
    move->AddMove(0.05f);
    EXPECT_FLOAT_EQ(move->targetValue(), 0.85f);
}

TEST_F(MoveControllerTest, ATurnStartsFromWhereTheVehicleIsNow) {
    move->AddMove(-0.1f);  // towards 0.2
    Steps(1);              // at 0.35
    ASSERT_NEAR(move->currentValue(), 0.35f, 1e-5f);
    // A change of direction starts again from the current value. From the old target the result
    // would be 0.2 + 0.15 = 0.35, and the vehicle would not move right at all.
    move->AddMove(0.05f);
    EXPECT_NEAR(move->targetValue(), 0.35f + 0.15f, 1e-5f) << "not from 0.2, where the left drag was heading";
    EXPECT_EQ(move->moveDir(), MoveController::MoveDir::Right);
}

TEST_F(MoveControllerTest, LiftingTheFingerOrAStillDragStopsTheGlide) {
    // Negative zero equals zero but carries a minus sign, so it must not count as a drag to the
    // left. In both passes the target goes to 0.8, one step reaches 0.65, and the zero drag pins
    // the target there.
    for (float lift : {0.0f, -0.0f}) {
        move->CenteredPlayerVehicle(true);
        move->AddMove(0.1f);
        Steps(1);
        const float here = move->currentValue();
        move->AddMove(lift);
        EXPECT_FLOAT_EQ(move->targetValue(), here);
        Steps(5);
        EXPECT_FLOAT_EQ(move->currentValue(), here);
    }
}

TEST_F(MoveControllerTest, DragsAreIgnoredWhileTheRaceIsPaused) {
    gm->Pause();
    move->AddMove(0.3f);
    EXPECT_FLOAT_EQ(move->targetValue(), 0.5f);
    gm->Play();
}

TEST_F(MoveControllerTest, TheVehicleLeansTowardsTheTargetAndStraightensOnArrival) {
    move->AddMove(0.2f);
    Steps(1);
    EXPECT_GT(Yaw(move->skinRoot), 0.5f);
    EXPECT_NEAR(Yaw(move->mirrorSkinRoot), -Yaw(move->skinRoot), 1e-3f);
    // Two seconds of steps: the lean follows the remaining gap, so it fades as the vehicle
    // arrives.
    Steps(120);
    EXPECT_NEAR(Yaw(move->skinRoot), 0.0f, 0.2f);

    move->AddMove(-0.2f);
    Steps(1);
    EXPECT_LT(Yaw(move->skinRoot), -0.5f);
}

TEST_F(MoveControllerTest, CentringAtOnceOrOverTime) {
    move->AddMove(0.3f);
    Steps(30);
    // With false just the target goes back to 0.5 and the vehicle would glide there. With true the
    // current value and the root move too, without a step in between.
    move->CenteredPlayerVehicle(false);
    EXPECT_FLOAT_EQ(move->targetValue(), 0.5f);
    EXPECT_FLOAT_EQ(move->currentValue(), 1.0f);
    move->CenteredPlayerVehicle(true);
    EXPECT_FLOAT_EQ(move->currentValue(), 0.5f);
    EXPECT_NEAR(LaneX(), 0.0f, 1e-3f);
}

TEST_F(MoveControllerTest, TheEndTurnSpinsACarTo150AndSendsAMotorbikeToItsEndPose) {
    move->Play();
    move->PlayEndRotationAnimation();
    // The lean must stop writing the rotation, or it would work against the end turn.
    EXPECT_FALSE(move->syncRotation());
    Seconds(0.4f);
    // The turn is compared as a facing direction, because Euler angles past 90 degrees can be
    // written in more than one way. For 150 degrees x is 0.5 and z about -0.87.
    const glm::vec3 facing = move->skinRoot->localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(facing.x, std::sin(glm::radians(150.0f)), 1e-3f);
    EXPECT_NEAR(facing.z, std::cos(glm::radians(150.0f)), 1e-3f);

    PlaceVehicle(5);  // a motorbike
    auto* moto = dynamic_cast<MotoController*>(gm->vehicle);
    ASSERT_NE(moto, nullptr);
    move->PlayEndRotationAnimation();
    Frames(2);
    EXPECT_EQ(moto->animator->currentState(), MotoController::End);
    // For a motorbike the yaw is on the vehicle's own transform, whereas the car's turn is read
    // from skinRoot.
    EXPECT_NEAR(moto->transform()->localEulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
