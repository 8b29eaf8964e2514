/*
 * Checks that a transform copies position, rotation and scale from a target according to its
 * flags, and keeps what it has when the target is gone. One object follows another that sits under
 * a scaled parent, so that world and local values differ.
 */
#include "race/camera/SyncTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class SyncTransformTest : public TestSupport::EngineFixture {};

TEST_F(SyncTransformTest, CopiesOnlyWhatItsFlagsSay) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->setLocalScale(glm::vec3(2.0f));
    Engine::GameObject* target = Engine::GameObject::Create("Target", parent->transform());
    target->transform()->setLocalPosition({1, 2, 3});
    target->transform()->setLocalEulerAngles({0, 90, 0});
    target->transform()->setLocalScale(glm::vec3(0.5f));
    auto* sync = Engine::GameObject::Create("Copy")->AddComponent<SyncTransform>();
    sync->target = target->transform();
    sync->syncRotation = false;
    sync->syncScale = true;
    Frames(1);
    // The parent's scale of 2 turns the local (1, 2, 3) into the world position (2, 4, 6), so the
    // position is copied in world space. The target's 90-degree turn must not come through.
    EXPECT_NEAR(glm::length(sync->transform()->position() - glm::vec3(2, 4, 6)), 0.0f, 1e-4f);
    EXPECT_NEAR(sync->transform()->eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_EQ(sync->transform()->localScale(), glm::vec3(0.5f)) << "the local scale, not the world one";

    Engine::Destroy(target);
    Frames(2);
    sync->Sync();  // a target gone is no target
    EXPECT_NEAR(glm::length(sync->transform()->position() - glm::vec3(2, 4, 6)), 0.0f, 1e-4f);
}

}  // namespace
