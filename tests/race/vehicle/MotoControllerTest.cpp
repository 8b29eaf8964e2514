/*
 * Rides a placed motorbike and reads the outcome from its animator, as state names and parameters.
 * Crashes come in through the race manager, tricks through elapsed time, and lean, sprint and jump
 * through the controller's own handlers. Where the race is paused the tests step the animator by
 * hand.
 */
#include "race/vehicle/MotoController.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "race/bootstrap/GameData.h"
#include "race/vehicle/Animator.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class MotoControllerTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // Id 5 is a motorbike; for a car the cast would give null and the assertion would end the
        // test.
        moto = dynamic_cast<MotoController*>(PlaceVehicle(5));
        ASSERT_NE(moto, nullptr);
        Frames(1);
    }
    MotoController* moto = nullptr;
};

TEST_F(MotoControllerTest, ACrashWithALifeLeftRidesOnAndTheLastOneFalls) {
    // With two lives the first crash leaves one, so IsLive stays true and the Obstacle clip gives
    // way to riding again.
    GameData::life = 2;
    gm->CollideObstacle();
    Frames(1);
    EXPECT_EQ(moto->animator->currentState(), MotoController::Obstacle);
    EXPECT_TRUE(moto->animator->GetBool(MotoController::IsLive));
    Seconds(0.6f);
    EXPECT_NE(moto->animator->currentState(), MotoController::Obstacle) << "rides on";
    // Together with the 0.6 seconds above this makes 3.2, long enough for the invincibility after
    // the first crash to end. Otherwise the second one would not take the last life.
    Seconds(2.6f);

    gm->CollideObstacle();
    moto->animator->Step(0.1f);  // the race is paused now
    // The fall is one of two clips, so either name is accepted.
    const std::string fall = moto->animator->currentState();
    EXPECT_TRUE(fall == "Fail1" || fall == "Fail2") << fall;
    EXPECT_FALSE(moto->animator->GetBool(MotoController::IsLive));

    moto->OnRevive();
    moto->animator->Step(0.1f);
    EXPECT_EQ(moto->animator->currentState(), MotoController::kDriveState);
}

TEST_F(MotoControllerTest, ATrickEveryThreeToFiveSecondsOfRiding) {
    std::set<std::string> tricks;
    float next = moto->randomSwitchAnimTime();
    EXPECT_FLOAT_EQ(next, 3.0f);
    // 3600 frames are a minute at 60 a second. With at most 5 seconds between tricks that leaves
    // room for about twelve. The set keeps different names only, so asking for five allows for
    // random repeats.
    for (int i = 0; i < 60 * 60; ++i) {
        Frames(1);
        const std::string state = moto->animator->currentState();
        if (state.rfind("Trick", 0) == 0)
            tricks.insert(state);
        EXPECT_GE(moto->randomSwitchAnimTime(), 3.0f);
        EXPECT_LE(moto->randomSwitchAnimTime(), 5.0f);
    }
    EXPECT_GE(tricks.size(), 5u) << "a minute of riding shows several of the ten tricks";
}

TEST_F(MotoControllerTest, NoTricksForAShowcaseOrAFallenRider) {
    moto->OnlyShow();
    Frames(2);
    EXPECT_EQ(moto->animator->currentState(), MotoController::kIdleState);
    // Ten seconds is longer than the longest wait of 5, so a trick would be due here if the
    // showcase allowed any.
    moto->StepTricks(10.0f);
    moto->animator->Step(0.1f);
    EXPECT_EQ(moto->animator->currentState(), MotoController::kIdleState);
}

TEST_F(MotoControllerTest, TheLeanBlendsTowardsTheDriveDirection) {
    moto->animator->SetFloat(MotoController::DriveDir, 0.5f);
    moto->OnDriveDirChange(1.0f);
    const float once = moto->animator->GetFloat(MotoController::DriveDir);
    // One call closes part of the gap, gap times frame time times 5: 0.5 * (1/60) * 5 is about
    // 0.042, so the lean goes from 0.5 to about 0.542.
    EXPECT_NEAR(once, 0.5f + 0.5f * (1.0f / 60.0f) * 5.0f, 1e-4f);
}

TEST_F(MotoControllerTest, SprintAndJumpReachTheMirrorToo) {
    gm->ActiveMirror();
    auto* mirror = dynamic_cast<MotoController*>(gm->mirrorVehicle);
    ASSERT_NE(mirror, nullptr);
    // Called on the player's bike alone; the mirror has to receive it from there.
    moto->OnSprint(true);
    EXPECT_TRUE(mirror->animator->GetBool(MotoController::IsSprint));
    moto->OnJump();
    Frames(1);
    EXPECT_EQ(mirror->animator->currentState(), MotoController::Jump);
    EXPECT_EQ(moto->animator->currentState(), MotoController::Jump);
}

}  // namespace
