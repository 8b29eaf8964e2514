/*
 * Runs the physics step over simulated frames and checks which collider pairs it reports, both
 * through trigger handlers and through the static queries of Physics. A test builds objects with
 * Box and Sphere, adds a component that records or counts events, moves or switches things, and
 * calls Step so that a fixed step sees the change. Event lists grow for the whole test, so an
 * expectation spells out the history so far. Physics state is shared by the objects of a test,
 * which is why loops over cases destroy theirs before the next round.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Records trigger events as "enter:Other" / "exit:Other".
class TriggerLog : public Component {
public:
    // In order of arrival and not cleared by the handlers, so a repeated or missing event shows up
    // as a different list.
    std::vector<std::string> events;
    void OnTriggerEnter(Component* other) override {
        events.push_back("enter:" + other->gameObject()->name());
    }
    void OnTriggerExit(Component* other) override { events.push_back("exit:" + other->gameObject()->name()); }
};

class PhysicsTest : public TestSupport::EngineFixture {
protected:
    // Enough frames at 1/60 s for at least one fixed step of 0.02 s.
    void Step() { Frames(3); }

    // The size is the full edge length, so the default cube reaches 0.5 from its position on each
    // axis. The collider acts as a trigger without a further call; a test that wants a solid one
    // turns that off with setIsTrigger(false).
    GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.0f)) {
        GameObject* g = GameObject::Create(name);
        g->transform()->setPosition(pos);
        g->AddComponent<BoxCollider>(glm::vec3(0.0f), size);
        return g;
    }
    // The radius is in local units; a scale set on the transform enlarges it, as
    // ShapesFollowRotationAndScale shows.
    GameObject* Sphere(const std::string& name, glm::vec3 pos, float radius = 0.5f) {
        GameObject* g = GameObject::Create(name);
        g->transform()->setPosition(pos);
        g->AddComponent<SphereCollider>(glm::vec3(0.0f), radius);
        return g;
    }
};

using Events = std::vector<std::string>;

TEST_F(PhysicsTest, EnterOncePerOverlapStartAndExitOnSeparation) {
    GameObject* car = Box("Car", {0, 0, 0});
    auto* carLog = car->AddComponent<TriggerLog>();
    auto* carLog2 = car->AddComponent<TriggerLog>();
    auto* muted = car->AddComponent<TriggerLog>();
    // Switched off before the first step, so any entry in its list would mean that a disabled
    // component was called.
    muted->setEnabled(false);
    GameObject* coin = Sphere("Coin", {5, 0, 0});
    auto* coinLog = coin->AddComponent<TriggerLog>();

    Step();
    EXPECT_TRUE(carLog->events.empty());

    // The centres are 0.8 apart and the shapes reach 0.5 + 0.5 = 1.0 towards each other, so they
    // overlap by 0.2.
    coin->transform()->setPosition({0.8f, 0, 0});
    Step();
    // Nothing has moved since the last call: an overlap that merely goes on must not raise a
    // second enter.
    Step();
    EXPECT_EQ(carLog->events, Events{"enter:Coin"});
    EXPECT_EQ(carLog2->events, Events{"enter:Coin"}) << "every component of the object hears it";
    EXPECT_EQ(coinLog->events, Events{"enter:Car"});
    EXPECT_TRUE(muted->events.empty()) << "disabled components are not called";
    // This counts collider pairs, not listeners: four logs are attached to the two objects, yet
    // there is one overlap.
    EXPECT_EQ(Physics::overlapCount(), 1u);

    coin->transform()->setPosition({3, 0, 0});
    Step();
    EXPECT_EQ(carLog->events, (Events{"enter:Coin", "exit:Coin"}));
    EXPECT_EQ(coinLog->events, (Events{"enter:Car", "exit:Car"}));

    // Coming back after an exit is a new overlap, so the same pair enters a second time.
    coin->transform()->setPosition({0, 0.5f, 0});
    Step();
    EXPECT_EQ(carLog->events, (Events{"enter:Coin", "exit:Coin", "enter:Coin"}));
}

TEST_F(PhysicsTest, ShapesFollowRotationAndScale) {
    enum Kind { B, S };
    // A sits at the origin with the given turn and scale; B is left unturned and unscaled. Where
    // aabbOverlap is true and expected is false, the world boxes meet but the shapes do not, so
    // the exact test has to reject the pair.
    struct Case {
        const char* name;
        Kind kindA;
        glm::vec3 eulerA, scaleA;
        Kind kindB;
        glm::vec3 posB;
        bool aabbOverlap;  // the world boxes touch: the broad phase alone would say yes
        bool expected;
    };
    // In the first row the turned cube has its face 0.5 from the origin along the diagonal, while
    // the nearest corner of B, (0.6, 0.6), is 0.85 away; its world box reaches 0.707 and so still
    // passes 0.6. For the sphere at (0.9, 0.9) the box corner (0.5, 0.5) is 0.57 away, more than
    // its radius of 0.5. The scale {1, 3, 1} makes a sphere of radius 1.5, which passes the near
    // face of B at 1.8 - 0.5 = 1.3.
    const Case cases[] = {
        {"diamond corner gap", B, {0, 0, 45}, {1, 1, 1}, B, {1.1f, 1.1f, 0}, true, false},
        {"diamond overlap", B, {0, 0, 45}, {1, 1, 1}, B, {0.5f, 0.5f, 0}, true, true},
        {"sphere off a box corner", B, {0, 0, 0}, {1, 1, 1}, S, {0.9f, 0.9f, 0}, true, false},
        {"sphere on a box face", B, {0, 0, 0}, {1, 1, 1}, S, {0.8f, 0, 0}, true, true},
        {"box stretched by scale", B, {0, 0, 0}, {4, 1, 1}, S, {2.3f, 0, 0}, true, true},
        {"stretched box turned away", B, {0, 90, 0}, {4, 1, 1}, S, {2.3f, 0, 0}, false, false},
        {"sphere radius uses the largest scale", S, {0, 0, 0}, {1, 3, 1}, B, {0, 0, 1.8f}, true, true},
        {"spheres apart", S, {0, 0, 0}, {1, 1, 1}, S, {1.1f, 0, 0}, false, false},
        {"spheres touching", S, {0, 0, 0}, {1, 1, 1}, S, {0.9f, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = c.kindA == B ? Box("A", {0, 0, 0}) : Sphere("A", {0, 0, 0});
        a->transform()->setLocalEulerAngles(c.eulerA);
        a->transform()->setLocalScale(c.scaleA);
        auto* log = a->AddComponent<TriggerLog>();
        GameObject* b = c.kindB == B ? Box("B", c.posB) : Sphere("B", c.posB);
        Step();
        auto* ca = a->GetComponent<Collider>();
        auto* cb = b->GetComponent<Collider>();
        EXPECT_EQ(ca->bounds().Intersects(cb->bounds()), c.aabbOverlap);
        EXPECT_EQ(ca->Intersects(*cb), c.expected);
        EXPECT_EQ(log->events.size(), c.expected ? 1u : 0u);
        // Every case builds its pair around the origin, so this one must be gone first; leftovers
        // would overlap the next A and add events to its log.
        Destroy(a);
        Destroy(b);
        Frames(1);
    }
}

TEST_F(PhysicsTest, BoxesSeparatedOnlyAcrossTheirEdgesDoNotOverlap) {
    // Under a turned parent: a cube turned 45 degrees about z (an edge along z pointing at +x) and a
    // cube turned 45 degrees about y (an edge along y pointing at -x). With the edge tips gap apart, no
    // face axis of either box separates them; only the cross product of the two edges does.
    for (float gap : {0.05f, -0.05f}) {
        SCOPED_TRACE(gap);
        GameObject* frame = GameObject::Create("Frame");
        // Turns the whole arrangement without changing how the cubes lie to each other, so the
        // outcome must not depend on the world axes.
        frame->transform()->setLocalEulerAngles({0, 0, 30});
        GameObject* a = Box("A", {0, 0, 0});
        a->transform()->SetParent(frame->transform(), false);
        a->transform()->setLocalEulerAngles({0, 0, 45});
        auto* log = a->AddComponent<TriggerLog>();
        GameObject* b = Box("B", {0, 0, 0});
        b->transform()->SetParent(frame->transform(), false);
        // Each cube's edge reaches half a face diagonal, sqrt(2)/2 or about 0.707, towards the
        // other, so at a centre distance of sqrt(2) the edges just touch. A gap of 0.05 leaves
        // them apart, and -0.05 pushes them into each other by as much.
        b->transform()->setLocalPosition({std::sqrt(2.0f) + gap, 0, 0});
        b->transform()->setLocalEulerAngles({0, 45, 0});
        Step();
        // The world boxes meet in both rounds, so the difference in events has to come from the
        // exact box test.
        EXPECT_TRUE(a->GetComponent<Collider>()->bounds().Intersects(b->GetComponent<Collider>()->bounds()));
        EXPECT_EQ(log->events.size(), gap < 0 ? 1u : 0u);
        // Only the parent is destroyed; the second round relies on both cubes going with it.
        Destroy(frame);
        Frames(1);
    }
}

TEST_F(PhysicsTest, PairsThatNeverRaiseEvents) {
    // Two colliders on one object, and a pair where neither collider is a trigger.
    GameObject* rig = Box("Rig", {0, 0, 0});
    // A radius of 1 encloses the whole unit box, whose corners are 0.87 from the centre, so the
    // shapes do overlap and only the shared object keeps them silent.
    rig->AddComponent<SphereCollider>(glm::vec3(0.0f), 1.0f);
    auto* rigLog = rig->AddComponent<TriggerLog>();
    GameObject* wall = Box("Wall", {20, 0, 0});
    wall->GetComponent<BoxCollider>()->setIsTrigger(false);
    GameObject* post = Box("Post", {20.5f, 0, 0});
    post->GetComponent<BoxCollider>()->setIsTrigger(false);
    auto* postLog = post->AddComponent<TriggerLog>();
    Step();
    EXPECT_TRUE(rigLog->events.empty());
    EXPECT_TRUE(postLog->events.empty());

    // One trigger in the pair is enough: Wall stays solid and nothing moves, yet the next step
    // reports the overlap.
    post->GetComponent<BoxCollider>()->setIsTrigger(true);
    Step();
    EXPECT_EQ(postLog->events, Events{"enter:Wall"});
}

TEST_F(PhysicsTest, DestroyedColliderLeavesThePairSilently) {
    GameObject* car = Box("Car", {0, 0, 0});
    auto* carLog = car->AddComponent<TriggerLog>();

    // A pickup that removes itself when touched, the usual pattern.
    class Pickup : public Component {
    public:
        // This runs while the step is still handing out events. Car must get its own enter for the
        // same pair all the same, whichever side is called first.
        void OnTriggerEnter(Component*) override { Destroy(gameObject()); }
    };
    GameObject* coin = Sphere("Coin", {0.5f, 0, 0});
    coin->AddComponent<Pickup>();
    // Can still be asked once the object is gone, when it yields null; the raw pointer is not used
    // after this.
    Ref<GameObject> coinRef(coin);
    Step();
    EXPECT_EQ(carLog->events, Events{"enter:Coin"});
    EXPECT_FALSE(coinRef.get());
    Step();
    EXPECT_EQ(carLog->events, Events{"enter:Coin"}) << "no exit from a destroyed collider";
    EXPECT_EQ(Physics::overlapCount(), 0u);

    // Destroyed while overlapping, outside any handler; a new collider on the freed slot enters anew.
    GameObject* cone = Box("Cone", {-0.5f, 0, 0});
    Step();
    Destroy(cone);
    // Lets physics run once without the cone, so that Cone2 arrives as a new collider and not as
    // the old one still overlapping.
    Step();
    GameObject* cone2 = Box("Cone2", {-0.5f, 0, 0});
    Step();
    EXPECT_EQ(carLog->events, (Events{"enter:Coin", "enter:Cone", "enter:Cone2"}));
    EXPECT_TRUE(Physics::AreOverlapping(car->GetComponent<Collider>(), cone2->GetComponent<Collider>()));
}

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreIgnored) {
    GameObject* car = Box("Car", {0, 0, 0});
    auto* carLog = car->AddComponent<TriggerLog>();
    GameObject* parent = GameObject::Create("Group");
    // Trap itself stays active; it is ignored because its parent is inactive.
    parent->SetActive(false);
    GameObject* trap = Box("Trap", {0.5f, 0, 0});
    trap->transform()->SetParent(parent->transform());
    Step();
    EXPECT_TRUE(carLog->events.empty());

    parent->SetActive(true);
    Step();
    EXPECT_EQ(carLog->events, Events{"enter:Trap"});

    // Taken out while overlapping: no exit; put back while still overlapping: a fresh enter.
    trap->SetActive(false);
    Step();
    trap->SetActive(true);
    Step();
    // Here the object stays active and only the collider is off, which must end the overlap just
    // as silently.
    trap->GetComponent<Collider>()->setEnabled(false);
    Step();
    EXPECT_EQ(Physics::overlapCount(), 0u);
    trap->GetComponent<Collider>()->setEnabled(true);
    Step();
    // One enter each for activating the group, reactivating Trap and enabling its collider again,
    // with no exit in between.
    EXPECT_EQ(carLog->events, (Events{"enter:Trap", "enter:Trap", "enter:Trap"}));
    EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, 0.1f).size() == 2u);
    trap->SetActive(false);
    // Asked right after SetActive(false) with no step in between, so the query has to go by the
    // current state and not by the last step's.
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 0.1f),
              std::vector<Collider*>{car->GetComponent<Collider>()});
}

TEST_F(PhysicsTest, HandlersTellObjectsApartByTag) {
    class Vehicle : public Component {
    public:
        int crashes = 0, coins = 0;
        void OnTriggerEnter(Component* other) override {
            if (other->CompareTag("Obstacle"))
                ++crashes;
            else if (other->CompareTag("Coin"))
                ++coins;
        }
    };
    GameObject* car = Box("Car", {0, 0, 0});
    auto* v = car->AddComponent<Vehicle>();
    Box("Rock", {0.5f, 0, 0})->setTag("Obstacle");
    Sphere("Gold", {-0.5f, 0, 0})->setTag("Coin");
    Sphere("Gold2", {0, 0.6f, 0})->setTag("Coin");
    // Overlaps the car but has no tag, so it must raise neither counter.
    Box("Sign", {0, -0.6f, 0});
    Step();
    EXPECT_EQ(v->crashes, 1);
    EXPECT_EQ(v->coins, 2);
}

TEST_F(PhysicsTest, SweepFindsExactlyThePairsABruteForceFinds) {
    std::vector<Collider*> all;
    for (int i = 0; i < 60; ++i) {
        glm::vec3 p(Random::Range(-8.0f, 8.0f), Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f));
        GameObject* g = i % 2 ? Box("b" + std::to_string(i), p, glm::vec3(Random::Range(0.3f, 2.0f)))
                              : Sphere("s" + std::to_string(i), p, Random::Range(0.2f, 1.0f));
        g->transform()->setLocalEulerAngles({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0});
        all.push_back(g->GetComponent<Collider>());
    }
    // Between rounds each collider slides up to 1 unit along x, so pairs start and stop
    // overlapping and the order along that axis changes.
    for (int round = 0; round < 3; ++round) {
        Step();
        size_t expected = 0;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                // The reference answer: the exact test on all 60 * 59 / 2 = 1770 pairs, with no
                // broad phase that could skip one.
                const bool hit = all[i]->Intersects(*all[j]);
                expected += hit;
                EXPECT_EQ(Physics::AreOverlapping(all[i], all[j]), hit) << i << " " << j;
            }
        // The pair checks above cannot see a pair that is held twice; the total can.
        EXPECT_EQ(Physics::overlapCount(), expected);
        // Guards against a layout without overlaps, where the comparison would prove little.
        EXPECT_GT(expected, 0u);
        for (Collider* c : all)
            c->transform()->Translate({Random::Range(-1.0f, 1.0f), 0, 0});
    }
}

TEST_F(PhysicsTest, WorksAgainAfterARuntimeReset) {
    Box("Old", {0, 0, 0});
    Box("Old2", {0.5f, 0, 0});
    Step();
    // Makes sure there is a live overlap for the reset to drop; otherwise the zero counts below
    // would mean nothing.
    ASSERT_EQ(Physics::overlapCount(), 1u);
    // The new clock advances 1/60 s a frame, the rate that Step counts on to reach a fixed step.
    Runtime::Reset(std::make_unique<SimulatedClock>(1.0 / 60.0));
    EXPECT_EQ(Physics::colliderCount(), 0u);
    EXPECT_EQ(Physics::overlapCount(), 0u);
    GameObject* car = Box("Car", {0, 0, 0});
    auto* log = car->AddComponent<TriggerLog>();
    Sphere("Coin", {0.5f, 0, 0});
    Step();
    EXPECT_EQ(log->events, Events{"enter:Coin"});
}

}  // namespace
