/*
 * Checks how a flare's brightness is driven by its angle to the race camera and its distance from
 * it, and how often it is refreshed. The fixture puts flare and control on one object and presets
 * a brightness of 7 as a mark, so a test can tell whether the control has written to it. Time is
 * passed by hand through the step method.
 */
#include "race/camera/LensFlareControl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "race/camera/CameraCtrl.h"
#include "race/camera/LensFlare.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class LensFlareControlTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Flare");
        flare = go->AddComponent<LensFlare>();
        control = go->AddComponent<LensFlareControl>();
        flare->brightness = 7.0f;
    }
    // Places the flare at distance d from the race camera, its forward turned by angle degrees away from
    // the camera.
    void Place(float d, float angle) {
        Engine::Transform* cam = gm->camera->gameCamera()->transform();
        const glm::vec3 toFlare = cam->forward();
        Engine::Transform* t = flare->transform();
        t->setPosition(cam->position() + toFlare * d);
        // The half turn makes the flare face the camera at angle 0; the given angle is added
        // around the camera's own vertical axis.
        t->setRotation(cam->rotation() * glm::angleAxis(glm::radians(180.0f + angle), glm::vec3(0, 1, 0)));
    }
    // 0.05 s is longer than the thirtieth of a second between refreshes, and the empty second step
    // makes sure the due refresh has been applied on return.
    void Refresh() {
        control->Step(0.05f);
        control->Step(0.0f);
    }
    LensFlare* flare = nullptr;
    LensFlareControl* control = nullptr;
};

TEST_F(LensFlareControlTest, BrightnessFallsWithAngleAndDistance) {
    Place(20.0f, 30.0f);
    Refresh();
    EXPECT_NEAR(flare->brightness, LensFlareControl::Brightness(30.0f, 20.0f, 3.5f), 1e-3f);
    // Worked out: 0.7 * 0.7 / 3, about 0.163, far from the preset 7.
    EXPECT_NEAR(LensFlareControl::Brightness(30.0f, 20.0f, 3.5f), (210.0f / 300.0f) * (0.2f * 3.5f) / 3.0f,
                1e-5f);
    EXPECT_EQ(control->mainCamera(), gm->camera->gameCamera());
}

TEST_F(LensFlareControlTest, StraightAheadTheBrightnessStaysAsItWas) {
    Place(20.0f, 0.0f);
    Refresh();
    EXPECT_FLOAT_EQ(flare->brightness, 7.0f);
}

TEST_F(LensFlareControlTest, ItRefreshesThirtyTimesASecond) {
    Place(20.0f, 45.0f);
    control->Step(0.02f);
    control->Step(0.0f);
    EXPECT_FLOAT_EQ(flare->brightness, 7.0f) << "not yet a thirtieth of a second";
    // Two steps of 0.02 s make 0.04 s, past the 0.033 s limit, so the time carries over between
    // calls; after the refresh the timer is back at zero.
    control->Step(0.02f);
    control->Step(0.0f);
    EXPECT_NE(flare->brightness, 7.0f);
    EXPECT_FLOAT_EQ(control->refreshTimer(), 0.0f);
}

}  // namespace
