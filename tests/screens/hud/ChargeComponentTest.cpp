/*
 * Sets the sprint gauge of a started race to several fill levels and checks that its two images,
 * the glow on the spline and the hole effect follow. StartGame comes before the gauge is touched,
 * and each SetProgress is checked at once, with no frame run in between.
 */
#include "screens/hud/ChargeComponent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/ui/Image.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class ChargeComponentTest : public ScreenFixture {};

TEST_F(ChargeComponentTest, ProgressFillsTheGaugeMovesTheGlowAroundItAndLightsTheHole) {
    GameView* view = OpenNow<GameView>();
    ASSERT_NE(view, nullptr);
    view->StartGame();
    ChargeComponent* gauge = view->chargeNode1;
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->m_SplinePositioner, nullptr);
    Engine::Transform* glow = gauge->m_SplinePositioner->transform();

    // 0.005 must leave the hole dark and 0.01 further down must light it, so the switch lies above
    // the first value and no higher than the second.
    gauge->SetProgress(0.005f);
    EXPECT_FALSE(gauge->vfx_hole->activeSelf());
    const glm::vec3 atStart = glow->position();

    gauge->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(gauge->progress(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->imgPengtagon->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->imgFlash->fillAmount(), 0.5f);
    EXPECT_TRUE(gauge->vfx_hole->activeSelf());
    EXPECT_DOUBLE_EQ(gauge->m_SplinePositioner->percent(), 0.5);
    const glm::vec3 centre = gauge->transform()->position();
    // Halfway round the pentagon the glow is below the centre, where it started above it.
    EXPECT_GT(atStart.y, centre.y + 50.0f);
    EXPECT_LT(glow->position().y, centre.y - 50.0f);

    gauge->SetProgress(0.01f);
    EXPECT_TRUE(gauge->vfx_hole->activeSelf());
    gauge->SetProgress(0.0f);
    EXPECT_FALSE(gauge->vfx_hole->activeSelf());
}

}  // namespace
}  // namespace ScreenTests
