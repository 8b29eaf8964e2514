/*
 * Drives an AnimationPlayer through engine frames and checks which clip times it samples. The
 * fixture registers one looping and one one-shot clip whose callbacks append every sampled time to
 * a vector, so a test can compare the player's own state with the poses it really sent out. The
 * time scale is global to the engine, so TearDown sets it back to 1 for the tests that follow.
 */
#include "race/objects/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using TempoDrive::AnimationPlayer;

namespace {

class AnimationPlayerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Frames(1);
        player = Engine::GameObject::Create("Anim")->AddComponent<AnimationPlayer>();
        player->AddClip("Loop", {0.5f, true, [this](float t) { loopSamples.push_back(t); }});
        player->AddClip("Once", {0.25f, false, [this](float t) { onceSamples.push_back(t); }});
    }
    void TearDown() override {
        Engine::Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    AnimationPlayer* player = nullptr;
    std::vector<float> loopSamples, onceSamples;
};

TEST_F(AnimationPlayerTest, LoopingClipWrapsOnGameTime) {
    ASSERT_TRUE(player->Play("Loop"));
    ASSERT_EQ(loopSamples.size(), 1u);
    EXPECT_EQ(loopSamples[0], 0.0f);  // first pose at once
    Frames(36);                       // 0.6 s
    // 0.6 s played on a 0.5 s loop leaves 0.6 - 0.5 = 0.1 s into the second pass.
    EXPECT_NEAR(player->clipTime(), 0.1f, 1e-3f);
    EXPECT_TRUE(player->IsPlaying("Loop"));
    for (float t : loopSamples)
        EXPECT_LT(t, 0.5f);
}

TEST_F(AnimationPlayerTest, OneShotClipEndsOnItsLastPoseAndFreezesWithTimeScale) {
    player->Play("Once");
    Engine::Time::setTimeScale(0.0f);
    Frames(60);
    EXPECT_NEAR(player->clipTime(), 0.0f, 1e-6f);
    Engine::Time::setTimeScale(1.0f);
    // 30 frames are 0.5 s, twice the clip's length. The clip name outlives the stop, and the final
    // sample is clamped to 0.25.
    Frames(30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->clipName(), "Once");
    ASSERT_FALSE(onceSamples.empty());
    EXPECT_FLOAT_EQ(onceSamples.back(), 0.25f);
}

TEST_F(AnimationPlayerTest, UnknownClipChangesNothing) {
    player->Play("Loop");
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_TRUE(player->IsPlaying("Loop"));
}

}  // namespace
