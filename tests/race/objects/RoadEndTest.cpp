/*
 * Tests the gate at the end of the road: fireworks started by a global event, and a banner that
 * flips between textures on a timer. The gate listens on EventCenter, which outlives it, so it has
 * to unsubscribe when it is destroyed. GameFixture supplies the frames that drive the particles,
 * the timer and the deferred destruction.
 */
#include "race/objects/RoadEnd.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/objects/TrackObjectTemplates.h"
#include "tests/support/GameFixture.h"

using namespace TempoDrive;
using NimbusFramework::EventCenter;

namespace {

class RoadEndTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TrackObjectTemplates::RegisterAll();
        Frames(1);
        end = Engine::AssetStore::Instance()
                  .Instantiate(TrackObjectTemplates::kRoadEnd)
                  ->GetComponent<RoadEnd>();
    }
    RoadEnd* end = nullptr;
};

TEST_F(RoadEndTest, ShowFireworkEventLightsEveryBurstAndTheyStayOn) {
    auto bursts = end->m_Firework->GetComponentsInChildren<Engine::ParticleSystem>(true);
    ASSERT_EQ(bursts.size(), 4u);
    for (auto* ps : bursts)
        EXPECT_FALSE(ps->isPlaying());
    EventCenter::Broadcast(EventName::ShowFirework);
    EXPECT_TRUE(end->m_Firework->activeSelf());
    for (auto* ps : bursts)
        EXPECT_TRUE(ps->isPlaying());
    // Five seconds, after which the bursts must still have live particles between them.
    Frames(300);
    EXPECT_TRUE(end->m_Firework->activeSelf());
    size_t alive = 0;
    for (auto* ps : bursts)
        alive += ps->particleCount();
    EXPECT_GT(alive, 0u);
}

TEST_F(RoadEndTest, DestroyedGateNoLongerListens) {
    // Taken while the gate is alive, so the drop of one below is its own listener.
    const int before = EventCenter::EventCount();
    Engine::Destroy(end->gameObject());
    Frames(1);
    EXPECT_EQ(EventCenter::EventCount(), before - 1);
    EventCenter::Broadcast(EventName::ShowFirework);  // must reach nobody, and not fail
}

TEST_F(RoadEndTest, BannerFlipsFramesFourTimesASecond) {
    Engine::MaterialPropertyBlock block;
    auto frameShown = [&] {
        end->m_MaterialAnimMeshRenderer->GetPropertyBlock(block);
        return block.GetTexture("_BaseMap");
    };
    // The gate was created after the only frame in SetUp, so its timer is still at zero and the
    // first texture is already in place.
    EXPECT_EQ(frameShown(), end->m_MaterialTexture[0]);
    Frames(14);  // 0.233 s
    EXPECT_EQ(frameShown(), end->m_MaterialTexture[0]);
    // The checks sit one frame or so either side of each flip: 14 and 16 frames around 0.25 s,
    // then 29 and 31 around 0.5 s, where the index wraps back to 0.
    Frames(2);  // 0.267 s
    EXPECT_EQ(frameShown(), end->m_MaterialTexture[1]);
    EXPECT_EQ(end->m_CurrentIndex, 1);
    Frames(13);  // 0.483 s
    EXPECT_EQ(frameShown(), end->m_MaterialTexture[1]);
    Frames(2);  // 0.517 s
    EXPECT_EQ(frameShown(), end->m_MaterialTexture[0]);
    // The timer keeps only the remainder after a flip.
    EXPECT_LT(end->m_Timer, RoadEnd::kFrameTime);
}

}  // namespace
