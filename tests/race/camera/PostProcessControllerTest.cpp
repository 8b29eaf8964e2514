/*
 * Checks that the boost turns the chromatic aberration of a post-process volume fully on and off.
 * The controller looks up the effects in the profile of the volume on its own object, so the
 * profile is filled before Init is called.
 */
#include "race/camera/PostProcessController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "race/camera/Bloom.h"
#include "race/camera/ChromaticAberration.h"
#include "race/camera/PostProcessVolume.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class PostProcessControllerTest : public TestSupport::EngineFixture {};

TEST_F(PostProcessControllerTest, TheChargeSwitchesTheChromaticAberration) {
    Engine::GameObject* go = Engine::GameObject::Create("Volume");
    auto* volume = go->AddComponent<PostProcessVolume>();
    volume->profile.Add<Bloom>();
    volume->profile.Add<ChromaticAberration>()->intensity = 0.6f;
    auto* controller = go->AddComponent<PostProcessController>();
    // Init also clears the intensity, which is why the 0.6 given above reads 0 before any boost
    // has begun.
    controller->Init();
    EXPECT_NE(controller->bloom(), nullptr);
    ASSERT_NE(controller->chromaticAberration(), nullptr);
    EXPECT_EQ(controller->chromaticAberration()->intensity, 0.0f);
    controller->ChangeChargeState(true);
    EXPECT_EQ(controller->chromaticAberration()->intensity, 1.0f);
    controller->ChangeChargeState(false);
    EXPECT_EQ(controller->chromaticAberration()->intensity, 0.0f);
}

TEST_F(PostProcessControllerTest, WithoutTheOverrideNothingHappens) {
    Engine::GameObject* go = Engine::GameObject::Create("Volume");
    go->AddComponent<PostProcessVolume>()->profile.Add<Bloom>();
    auto* controller = go->AddComponent<PostProcessController>();
    controller->Init();
    EXPECT_EQ(controller->chromaticAberration(), nullptr);
    // With no aberration in the profile the switch must do nothing: it neither fails on the null
    // effect nor adds one, so the profile still holds just the bloom.
    controller->ChangeChargeState(true);
    EXPECT_EQ(go->GetComponent<PostProcessVolume>()->profile.count(), 1u);
}

}  // namespace
