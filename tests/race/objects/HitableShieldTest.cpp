/*
 * Exercises the shield's ripple buffer, contact logging and scan line. Contacts are made by
 * calling OnTriggerEnter directly, so no physics step is involved and the frames that run serve
 * only the fading and the sweep. The tests read both the component's fields and the values it
 * sends to its material, since the two have to agree for the effect to show.
 */
#include "race/objects/HitableShield.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/TrackMaterials.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

class HitableShieldTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Frames(1);
        Engine::GameObject* go = Engine::GameObject::Create("Shield");
        Engine::GameObject* body = Engine::GameObject::Create("Body", go->transform());
        body->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(TrackMaterials::Shield());
        shield = go->AddComponent<HitableShield>();
        // The body is handed over before the frame below runs; the tests count on shieldMat being
        // ready after it.
        shield->shieldBody = body;
        Frames(1);
    }
    // The other object has no collider; its tag and its position are all the shield gets to work
    // with.
    Engine::Transform* Hit(const char* tag, const glm::vec3& at) {
        Engine::GameObject* other = Engine::GameObject::Create("Other");
        other->setTag(tag);
        other->transform()->setPosition(at);
        shield->OnTriggerEnter(other->transform());
        return other->transform();
    }
    HitableShield* shield = nullptr;
};

TEST_F(HitableShieldTest, TheEleventhObstacleOverwritesTheFirstRipple) {
    ASSERT_NE(shield->shieldMat, nullptr);
    EXPECT_NE(shield->shieldMat, TrackMaterials::Shield()) << "the shield animates its own copy";
    TestSupport::LogCapture log;
    for (int i = 0; i < 11; ++i)
        Hit(TagConstant::Obstacle, {static_cast<float>(i), 0, 0});
    EXPECT_EQ(log.Count("Trigger"), 11);
    EXPECT_EQ(log.Count("Obstacle"), 11);
    // Ten slots are filled in turn, so the eleventh hit (x = 10) lands in slot 0 again and the
    // next free index is 1. Slot 1 still holds the second hit, and w is 1 throughout because no
    // frame has passed to fade it.
    EXPECT_EQ(shield->hitPosIndex, 1);
    EXPECT_EQ(shield->hitPosArray[0], glm::vec4(10, 0, 0, 1));
    EXPECT_EQ(shield->hitPosArray[1], glm::vec4(1, 0, 0, 1));
    const auto sent = shield->shieldMat->GetVectorArray("HitPosArray");
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_EQ(sent[0], glm::vec4(10, 0, 0, 1));
}

TEST_F(HitableShieldTest, OtherContactsLogButLeaveNoRippleAndRipplesFade) {
    TestSupport::LogCapture log;
    Hit(TagConstant::Rhythm, {3, 0, 0});
    EXPECT_EQ(log.Count("Trigger"), 1);
    EXPECT_EQ(log.Count("Obstacle"), 0);
    EXPECT_EQ(shield->hitPosIndex, 0);
    Hit(TagConstant::Obstacle, {3, 0, 0});
    Frames(1);
    // The position stays in xyz while w carries the strength: 1 on contact, 0.9 after one frame,
    // close to zero a second later.
    EXPECT_NEAR(shield->hitPosArray[0].w, 0.9f, 1e-6f);
    Frames(60);
    EXPECT_LT(shield->hitPosArray[0].w, 0.01f);
    EXPECT_EQ(glm::vec3(shield->hitPosArray[0]), glm::vec3(3, 0, 0));
}

TEST_F(HitableShieldTest, ScanLineSweepsDownAndRestarts) {
    bool restarted = false;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        const float shown = shield->shieldMat->GetFloat("_ScanningOffsetY");
        ASSERT_GE(shield->offsetY, -1.5f);
        ASSERT_LE(shield->offsetY, 1.0f);
        // On the frame of the restart the material still has the value that ran past -1.5, while
        // offsetY is already back at 1. That is the one moment when the two may differ.
        if (shield->offsetY == 1.0f && shown < -1.5f)
            restarted = true;
        else
            ASSERT_FLOAT_EQ(shown, shield->offsetY);
    }
    EXPECT_TRUE(restarted);
}

}  // namespace
