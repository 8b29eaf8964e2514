/*
 * Drives a small state machine by hand and checks its transitions, clip events and timing. SetUp
 * registers a looping Idle, a one-shot Jump that returns to Idle and a Down that stays put. The
 * tests then set triggers or bools and call Step with chosen times, since a request takes effect
 * only in a later Step.
 */
#include "race/vehicle/Animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class AnimatorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        animator = Engine::GameObject::Create("Animated")->AddComponent<Animator>();
        animator->defaultState = "Idle";
        // The sampler records the clip time it is given, which lets a test see whether Idle
        // advances.
        animator->AddState("Idle",
                           {.duration = 1.0f, .loop = true, .sample = [this](float t) { idleTime = t; }});
        // The second event sits exactly at the clip's end, so it has to fire in the same step that
        // leaves for Idle.
        animator->AddState("Jump", {.duration = 0.5f,
                                    .loop = false,
                                    .events = {{0.25f, [this] { events.push_back("apex"); }},
                                               {0.5f, [this] { events.push_back("land"); }}},
                                    .next = "Idle"});
        // With no loop and no next state, Down lasts until a transition leads out of it.
        animator->AddState("Down", {.duration = 1.0f, .loop = false});
        animator->AddTransition({.to = "Jump", .trigger = "Jump"});
        animator->AddTransition({.to = "Down", .trigger = "Fall"});
        animator->AddTransition({.from = "Down", .to = "Idle", .boolName = "Alive", .boolValue = true});
    }
    Animator* animator = nullptr;
    float idleTime = -1.0f;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceWithItsEventsAndGoesOn) {
    animator->Step(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Jump");
    animator->Step(0.1f);
    EXPECT_EQ(animator->currentState(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Jump")) << "consumed";
    // The step that took the trigger also advanced the clip, so the time is now 0.1 + 0.2 = 0.3 s,
    // past the event at 0.25.
    animator->Step(0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"apex"});
    animator->Step(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"apex", "land"}));
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->Step(0.1f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimatorTest, SpeedScalesTheClipAndZeroFreezesIt) {
    animator->SetTrigger("Jump");
    // A step of zero length takes the transition without using up any clip time.
    animator->Step(0.0f);
    animator->SetStateSpeed("Jump", 2.0f);
    // 0.2 s at double speed is 0.4 of the 0.5 s clip; the next 0.06 s bring it to 0.52.
    animator->Step(0.2f);
    EXPECT_EQ(animator->currentState(), "Jump");
    animator->Step(0.06f);
    EXPECT_EQ(animator->currentState(), "Idle") << "0.26 s at double speed passes the end";
    animator->speed = 0.0f;
    const float t = idleTime;
    animator->Step(1.0f);
    EXPECT_EQ(idleTime, t);
}

TEST_F(AnimatorTest, ABoolBringsAFallenStateBack) {
    animator->SetTrigger("Fall");
    // Twice the clip's length, to show that running past the end does not leave the state.
    animator->Step(2.0f);
    EXPECT_EQ(animator->currentState(), "Down") << "holds its last pose";
    animator->SetBool("Alive", true);
    animator->Step(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    // Idle comes first although the trigger was set before any step: the default state is entered
    // before the trigger is used.
    EXPECT_EQ(animator->history(), (std::vector<std::string>{"Idle", "Down", "Idle"}));
}

TEST_F(AnimatorTest, LoopsWrapAndUnknownStatesAreRefused) {
    // Enters Idle at time 0, so that the next step wraps from 1.25 to 0.25.
    animator->Step(0.0f);
    animator->Step(1.25f);
    EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-5f);
    EXPECT_FALSE(animator->Play("Nope"));
    EXPECT_EQ(animator->currentState(), "Idle");
}

}  // namespace
