/*
 * Checks a bare Shield's default values, then runs one for 120 frames on a tilted parent. The
 * second test builds the vehicle, shield and body by hand, and after each frame compares the
 * object's orientation, the component's offsetY and the float in its material.
 */
#include "race/objects/Shield.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/objects/TrackMaterials.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

TEST(ShieldStandalone, DefaultsMatchTheTuning) {
    Shield s;
    EXPECT_EQ(s.rotateSpeed, 60.0f);
    EXPECT_EQ(s.shildSpeed, 1.0f);
    EXPECT_EQ(s.offsetY, 0.5f);
}

class ShieldTest : public TestSupport::EngineFixture {};

TEST_F(ShieldTest, SpinsUprightUnderATiltedVehicleAndSweepsItsScanLine) {
    Frames(1);
    Engine::GameObject* vehicle = Engine::GameObject::Create("Vehicle");
    // A shield that merely inherited this 25 degree roll would give a dot product of cos 25, about
    // 0.906, with world up, far outside the 1e-4 tolerance below.
    vehicle->transform()->setRotation(glm::angleAxis(glm::radians(25.0f), glm::vec3(0, 0, 1)));
    Engine::GameObject* go = Engine::GameObject::Create("Shield", vehicle->transform());
    Engine::GameObject* body = Engine::GameObject::Create("Body", go->transform());
    body->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(TrackMaterials::Shield());
    auto* shield = go->AddComponent<Shield>();
    shield->shieldBody = body;

    bool restarted = false;
    float previous = shield->offsetY;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        EXPECT_NEAR(glm::dot(go->transform()->up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
        // The offset falls between restarts, so a rise marks one. On that frame the field is
        // already back at 0.5 while the material still holds the value that passed -0.5.
        if (shield->offsetY > previous) {
            restarted = true;
            EXPECT_FLOAT_EQ(shield->offsetY, 0.5f);
            EXPECT_LT(shield->shieldMat->GetFloat("_ScanningOffsetY"), -0.5f);
        } else {
            EXPECT_FLOAT_EQ(shield->shieldMat->GetFloat("_ScanningOffsetY"), shield->offsetY);
        }
        previous = shield->offsetY;
    }
    EXPECT_TRUE(restarted);
    // It turned about the world's up: its forward stays level.
    EXPECT_NEAR(go->transform()->forward().y, 0.0f, 1e-4f);
}

}  // namespace
