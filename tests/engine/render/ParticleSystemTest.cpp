#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public TestSupport::EngineFixture {
protected:
    ParticleSystem* MakeSystem(GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create("Fx", parent ? parent->transform() : nullptr);
        g->SetActive(false);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->rateOverTime = 30.0f;
        ps->startLifetime = 1.0f;
        ps->duration = 2.0f;
        ps->loop = false;
        return ps;
    }
};

TEST_F(ParticleSystemTest, CountRisesHoldsAndFallsToZero) {
    ParticleSystem* ps = MakeSystem();
    ps->gameObject()->SetActive(true);  // plays on enable
    EXPECT_TRUE(ps->isPlaying());
    Frames(30);  // 0.5 s
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 15.0, 1.0);
    Frames(60);  // 1.5 s: steady, births and deaths balance at rate * lifetime
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 30.0, 1.0);
    Frames(36);  // 2.1 s: the cycle ended, no more births
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0u);
    EXPECT_TRUE(ps->IsAlive());
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ParticlesMoveAndFallWithGravity) {
    ParticleSystem* ps = MakeSystem();
    ps->playOnAwake = false;
    ps->shape = ParticleSystem::Shape::Point;
    ps->startSpeed = 2.0f;
    ps->gravityModifier = 1.0f;
    ps->simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->gameObject()->SetActive(true);
    ps->Emit(1);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 1u);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(p.position.z, 1.0f, 1e-4f) << "along the transform's forward";
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
    EXPECT_LT(p.position.y, 0.0f);
}

TEST_F(ParticleSystemTest, BurstsCapStopAndChildren) {
    GameObject* root = GameObject::Create("Effect");
    ParticleSystem* parent = MakeSystem(root);
    ParticleSystem* child = MakeSystem(parent->gameObject());
    for (ParticleSystem* ps : {parent, child}) {
        ps->playOnAwake = false;
        ps->rateOverTime = 0.0f;
        ps->bursts = {{0.0f, 50}, {0.5f, 50}};
        ps->maxParticles = 70;
    }
    parent->gameObject()->SetActive(true);
    child->gameObject()->SetActive(true);
    EXPECT_EQ(child->particleCount(), 0u);

    parent->Play();  // plays the child too
    EXPECT_EQ(parent->particleCount(), 50u);
    EXPECT_EQ(child->particleCount(), 50u);
    Frames(36);
    EXPECT_EQ(parent->particleCount(), 70u) << "capped at maxParticles";

    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0u);
    EXPECT_EQ(child->particleCount(), 0u);
    EXPECT_FALSE(child->isPlaying());

    // Showing a play-on-awake effect again restarts it from nothing.
    child->playOnAwake = true;
    child->Emit(5);
    child->gameObject()->SetActive(false);
    child->gameObject()->SetActive(true);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 50u) << "old particles gone, the time-0 burst emitted";
}

}  // namespace
