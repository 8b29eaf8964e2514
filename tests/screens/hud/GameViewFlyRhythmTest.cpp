/*
 * Launches pickup sparks on the HUD and follows them from the pool to the gauge, where an arrival
 * advances the boost in GameManager. The race and the main camera exist before the HUD opens, and
 * the tests wait until the pool is full before the first launch. The shape of the flight path is
 * checked separately, without any scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/pool/ObjectPool.h"
#include "race/bootstrap/GameData.h"
#include "race/manager/GameManager.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// A pickup's spark flies from the pickup, as the race camera sees it, to the sprint gauge.
class GameViewFlyRhythmTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        race = MakeRace();
        Engine::GameObject* cam = Engine::GameObject::Create("RaceCamera");
        cam->setTag("MainCamera");
        cam->AddComponent<Engine::Camera>();
        // From z = -10 a pickup at z = 10 is in front of this camera and one at z = -30 is behind
        // it, which the tests below rely on.
        cam->transform()->setPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        hud = OpenNow<GameView>();
        ASSERT_NE(hud, nullptr);
        hud->StartGame();
        // The sparks are made over several frames, so the loop waits up to ten frames for the pool
        // to exist and hold five idle ones.
        for (int i = 0; i < 10 && !(hud->_flyRhythmPool && hud->_flyRhythmPool->idleCount() == 5); ++i)
            Frames(1);
        ASSERT_EQ(hud->_flyRhythmPool->idleCount(), 5);  // five sparks made ahead
    }
    GameManager* race = nullptr;
    GameView* hud = nullptr;
};

TEST_F(GameViewFlyRhythmTest, TheSparkArrivesAfterHalfASecondAndAdvancesTheBoost) {
    hud->ShowFlyRhythm(1, glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(hud->flyingRhythmCount(), 1);
    EXPECT_EQ(hud->_flyRhythmPool->idleCount(), 4);
    // At 60 frames a second 20 frames are about 0.33 s, short of the half-second flight, and 40
    // are about 0.67 s, past it. The boost must not move at launch.
    Frames(20);
    EXPECT_EQ(race->numberOfRhythmPointsCurrentlyObtained, 0);
    Frames(20);
    EXPECT_EQ(hud->flyingRhythmCount(), 0);
    EXPECT_EQ(hud->_flyRhythmPool->idleCount(), 5);  // back in the pool
    // Without a beat map no pickups are needed, so the first spark starts the boost.
    EXPECT_TRUE(race->inChargeStatus);
}

TEST_F(GameViewFlyRhythmTest, NoSparkFliesForAPickupBehindTheCameraOrWithoutTheBoost) {
    hud->ShowFlyRhythm(0, glm::vec3(0.0f, 0.0f, -30.0f));
    EXPECT_EQ(hud->flyingRhythmCount(), 0);
    GameData::openCharge = false;
    hud->ShowFlyRhythm(0, glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(hud->flyingRhythmCount(), 0);
    // Longer than a full flight, so a spark launched by mistake would have arrived and started the
    // boost by now.
    Frames(40);
    EXPECT_FALSE(race->inChargeStatus);
}

TEST(GameViewPathTest, TheControlPointLiesNearTheMiddleOfTheFlightAtDepth90) {
    const glm::vec3 start(-200.0f, -400.0f, 0.0f), end(200.0f, 300.0f, 0.0f);
    const float d = glm::distance(start, end);
    const glm::vec3 mid = (start + end) * 0.5f;
    // The end points are fixed but the control point is only bounded, so the bounds are tried on
    // 50 paths. Here d is about 806, so the point may lie up to about 202 from the middle (0, -50)
    // on each axis.
    for (int i = 0; i < 50; ++i) {
        const auto path = GameView::CalcBezierPos(start, end);
        ASSERT_EQ(path.size(), 3u);
        EXPECT_EQ(path[0], start);
        EXPECT_EQ(path[2], end);
        EXPECT_LE(std::abs(path[1].x - mid.x), 0.25f * d);
        EXPECT_LE(std::abs(path[1].y - mid.y), 0.25f * d);
        EXPECT_FLOAT_EQ(path[1].z, 90.0f);
    }
}

}  // namespace
}  // namespace ScreenTests
