/*
 * Tests the race camera in a built race: its setup and the interface camera stacked on it, the
 * easing field of view, shakes, the opening move and the animation tracks. The camera is taken
 * from the race manager that the fixture creates. Field-of-view tests call the step method
 * directly with chosen times, while shakes and animations run through engine frames.
 */
#include "race/camera/CameraCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "framework/view/UISystem.h"
#include "race/vehicle/Animator.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class CameraCtrlTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        camera = gm->camera;
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->gameCamera(), nullptr);
    }
    float Fov() const { return camera->gameCamera()->fieldOfView; }
    CameraCtrl* camera = nullptr;
};

TEST_F(CameraCtrlTest, TheCameraIsSetUpWithTheInterfaceOnTop) {
    Engine::Camera* cam = camera->gameCamera();
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 1000.0f);
    EXPECT_FLOAT_EQ(Fov(), 68.5f);
    Engine::Camera* ui = NimbusFramework::UISystem::Instance()->UICamera.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(cam->stack.size(), 1u);
    EXPECT_EQ(cam->stack[0].get(), ui);
}

// The interface's overlay is orthographic at one unit a canvas pixel: filming the world too, it laid the
// road over the race as a thin line from the middle of the screen to its edge.
TEST_F(CameraCtrlTest, TheInterfaceOverlayDrawsNoneOfTheWorld) {
    ASSERT_NE(PlaceVehicle(), nullptr);
    auto backend = std::make_unique<Engine::NullRenderBackend>();
    backend->recordDraws = true;
    // Ownership of the backend moves into the render system, so this plain pointer is kept for
    // reading. The recorded passes must be read before the backend is replaced by null below.
    Engine::NullRenderBackend* null = backend.get();
    Engine::RenderSystem::Instance().SetBackend(std::move(backend));
    Frames(1);
    size_t world = 0, overlay = 0;
    // A pass by the interface camera counts as overlay and every other pass as world. The world
    // sum has to be above zero, or an empty frame would satisfy the overlay check too.
    for (const auto& pass : null->lastFrame())
        (pass.camera == "UICamera" ? overlay : world) += pass.renderers;
    Engine::RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_GT(world, 0u) << "the game camera films the vehicle";
    EXPECT_EQ(overlay, 0u);
}

TEST_F(CameraCtrlTest, TheFieldOfViewEasesButStopsWithinOneDegree) {
    camera->SetCameraFOV(90.0f, false);
    camera->StepFov(0.1f);
    // A step of 0.1 s closes three tenths of the gap: 68.5 + 21.5 * 0.3 = 74.95.
    EXPECT_NEAR(Fov(), 68.5f + 21.5f * 0.3f, 1e-3f);
    // If each step leaves 0.7 of the gap, 21.5 degrees shrink to about 0.87 after nine steps. From
    // there the view no longer moves, so it ends near 89.1 however many steps follow.
    for (int i = 0; i < 200; ++i)
        camera->StepFov(0.1f);
    EXPECT_GT(Fov(), 89.0f);
    EXPECT_LT(Fov(), 90.0f) << "within a degree it stays put";

    // A gap of 0.9 lies inside the one-degree band, so even a full second changes nothing. The
    // instant variant below ignores the band and sets the value exactly.
    camera->SetCameraFOV(Fov() + 0.9f, false);
    const float before = Fov();
    camera->StepFov(1.0f);
    EXPECT_EQ(Fov(), before);
    camera->SetCameraFOV(75.25f, true);
    EXPECT_EQ(Fov(), 75.25f);
    camera->SetDefaultFOV(true);
    EXPECT_EQ(Fov(), 68.5f);
}

TEST_F(CameraCtrlTest, ShakesEndWhereTheyStartedEvenWhenTheyOverlap) {
    Engine::Transform* t = camera->gameCamera()->transform();
    const glm::vec3 home = t->localPosition();
    camera->CameraShake(0.25f, 2.5f, 10, 360.0f, false, true);
    Frames(5);
    EXPECT_NE(t->localPosition(), home);
    // The second shake begins while the first still holds the camera away from home. Had it taken
    // that displaced position as its resting place, the camera would end up shifted.
    camera->CameraShake(0.25f, 1.0f, 15, 360.0f, false, true);
    Seconds(0.5f);
    EXPECT_NEAR(glm::length(t->localPosition() - home), 0.0f, 1e-4f);
}

TEST_F(CameraCtrlTest, TheStartMoveEndsInTheChasePositionAndCallsBack) {
    int done = 0;
    camera->PlayCameraAni([&] { ++done; });
    Frames(2);
    EXPECT_EQ(camera->animator()->currentState(), "Worldofwar");
    Seconds(2.0f);
    EXPECT_EQ(done, 1);
    // The animator is switched off once the move is over, and the camera must then rest at the
    // chase position with a pitch of 15 degrees.
    EXPECT_FALSE(camera->animator()->enabled());
    Engine::Transform* t = camera->gameCamera()->transform();
    EXPECT_NEAR(glm::length(t->localPosition() - glm::vec3(0.0f, 10.0f, -30.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(t->localEulerAngles().x, 15.0f, 1e-3f);
}

TEST_F(CameraCtrlTest, AnimationTracksPlayOneOfTheTwo) {
    // The opening move can leave the animator disabled, so it is enabled here before a track is
    // asked for. Which of the two tracks plays is left open.
    camera->animator()->setEnabled(true);
    camera->ChangeCameraAnimationTrack();
    Frames(1);
    const std::string state = camera->animator()->currentState();
    EXPECT_TRUE(state == "AnimationTrack1" || state == "AnimationTrack2") << state;
}

}  // namespace
