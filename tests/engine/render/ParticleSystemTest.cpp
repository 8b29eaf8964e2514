/*
 * Checks particle emission, motion, colour and quad shape against values worked out by hand.
 * Systems are made inactive, set up, and then activated, since activation is what starts
 * play-on-awake emission. Time moves on either through frames of 1/60 s or through a direct
 * Simulate call on a particle emitted by hand.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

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
        // Must come before AddComponent: on an active object the system could start playing with
        // its default settings.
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
    // 30 per second for half a second makes 15; none has reached its lifetime of 1 s yet.
    Frames(30);  // 0.5 s
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 15.0, 1.0);
    Frames(60);  // 1.5 s: steady, births and deaths balance at rate * lifetime
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 30.0, 1.0);
    // Births stop at 2.0 s, so at 2.1 s those born after 1.1 s remain, about 27. The last dies by
    // about 3.0 s, before the next check at 3.1 s.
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
    // Emitted by hand on a system that is not playing, so the rate of 30 adds nothing and exactly
    // one particle is there to check.
    ps->Emit(1);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 1u);
    const auto& p = ps->particles()[0];
    // Forward travel is 2 * 0.5 = 1. The fall is checked by sign alone, as its exact size depends
    // on how the step is integrated.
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
    // 36 frames are 0.6 s, past the burst at 0.5 s. The first 50 still live, so only 20 of the
    // second 50 fit under 70.
    Frames(36);
    EXPECT_EQ(parent->particleCount(), 70u) << "capped at maxParticles";

    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0u);
    EXPECT_EQ(child->particleCount(), 0u);
    EXPECT_FALSE(child->isPlaying());

    // Showing a play-on-awake effect again restarts it from nothing.
    child->playOnAwake = true;
    // These five would make 55 if the restart kept old particles.
    child->Emit(5);
    child->gameObject()->SetActive(false);
    child->gameObject()->SetActive(true);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 50u) << "old particles gone, the time-0 burst emitted";
}

TEST_F(ParticleSystemTest, DragSlowsAndColourShiftsOverLifetime) {
    ParticleSystem* ps = MakeSystem();
    ps->playOnAwake = false;
    ps->shape = ParticleSystem::Shape::Point;
    ps->startSpeed = 10.0f;
    ps->startLifetime = 2.0f;
    ps->drag = 2.0f;
    ps->startColor = {1.0f, 1.0f, 0.8f, 1.0f};
    ps->colorOverLifetime = true;
    ps->endColor = {1.0f, 0.2f, 0.0f};
    ps->fadeOut = true;
    ps->gameObject()->SetActive(true);
    ps->Emit(1);
    ps->Simulate(1.0f);
    ASSERT_EQ(ps->particleCount(), 1u);
    const auto& p = ps->particles()[0];
    // Drag decays speed exponentially: 10 * exp(-2 * 1), about 1.35. At age 1 of 2 the green is
    // midway from 1 to 0.2 and the blue midway from 0.8 to 0.
    EXPECT_NEAR(p.velocity.z, 10.0f * std::exp(-2.0f), 1e-3f);
    EXPECT_NEAR(p.color.g, 0.6f, 1e-4f) << "half way from start to end";
    EXPECT_NEAR(p.color.b, 0.4f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f) << "the fade still applies";
}

TEST_F(ParticleSystemTest, StretchedQuadRunsBackAlongTheVelocityInTheViewPlane) {
    ParticleSystem* ps = MakeSystem();
    const glm::vec3 right(1, 0, 0), up(0, 1, 0), centre(0, 0, 0);
    ps->renderMode = ParticleSystem::RenderMode::Stretched;
    ps->lengthScale = 2.0f;
    ps->velocityScale = 0.1f;
    struct Case {
        glm::vec3 velocity;
        glm::vec2 head;  // the mid point of corners 2 and 3
        float length;    // head to tail
    };
    // With size 0.5 the head sits half a size, 0.25, ahead of the centre and the tail 2 behind the
    // head, at -1.75. A length of 0 marks the case with no direction in the view plane.
    const Case cases[] = {
        {{10, 0, 0}, {0.25f, 0}, 2.0f},    // 0.5 * 2 + 10 * 0.1
        {{0, -10, 5}, {0, -0.25f}, 2.0f},  // the part towards the camera does not count
        {{0, 0, 10}, {0, 0}, 0.0f},        // straight at the camera: a plain square
    };
    for (const Case& c : cases) {
        const ParticleSystem::Corners q = ps->QuadCorners(centre, c.velocity, 0.5f, right, up);
        const glm::vec3 head = (q.p[2] + q.p[3]) * 0.5f, tail = (q.p[0] + q.p[1]) * 0.5f;
        if (c.length == 0.0f) {
            // Corners 0 and 2 are opposite, so a square of side 0.5 puts them 0.5 * sqrt(2), about
            // 0.71, apart.
            EXPECT_NEAR(glm::distance(q.p[0], q.p[2]), 0.5f * std::sqrt(2.0f), 1e-4f);
            continue;
        }
        EXPECT_NEAR(head.x, c.head.x, 1e-4f);
        EXPECT_NEAR(head.y, c.head.y, 1e-4f);
        EXPECT_NEAR(glm::distance(head, tail), c.length, 1e-4f);
        EXPECT_NEAR(glm::distance(q.p[2], q.p[3]), 0.5f, 1e-4f) << "as wide as the size";
        EXPECT_NEAR(
            glm::dot(glm::normalize(head - tail), glm::normalize(glm::vec3(c.velocity.x, c.velocity.y, 0))),
            1.0f, 1e-4f);
    }
    ps->renderMode = ParticleSystem::RenderMode::Billboard;
    const ParticleSystem::Corners q = ps->QuadCorners(centre, {10, 0, 0}, 0.5f, right, up);
    EXPECT_NEAR(glm::distance(q.p[0], q.p[2]), 0.5f * std::sqrt(2.0f), 1e-4f)
        << "a billboard ignores velocity";
}

}  // namespace
