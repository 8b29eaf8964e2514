/*
 * Drives the engine runtime frame by frame on a simulated clock and checks what each frame does to
 * objects, components, fixed steps, routines, scenes and posted work. Tests build objects, call
 * Frames(n) to move time on, then compare counters or recorded hook names. Probe is the shared
 * measuring component: it logs its lifecycle hooks and counts its updates. Much of the work is
 * deferred, so the number of frames between an action and its check is part of what is tested.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Shared by all probes and filled in call order, so it also shows the order between objects. It is
// global, so SetUp has to empty it before each test.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override {
        ++updates;
        ++*updateCount;
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;
    // Outlives the probe, for checks after it has been freed.
    std::shared_ptr<int> updateCount = std::make_shared<int>(0);
};

class RuntimeTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
    }
};

TEST_F(RuntimeTest, LifecycleHooksRunInOrderAndDestroyIsDeferredToTheFlush) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Start is put off until the first frame, which also runs Update once.
    Frames(1);
    EXPECT_EQ(g_calls.back(), "a.Start");
    EXPECT_EQ(p->updates, 1);

    Ref<Probe> ref(p);
    Ref<GameObject> goRef(go);
    // Copying the shared counter keeps it readable after the flush has freed the probe; p->updates
    // could not be read then.
    const std::shared_ptr<int> updates = p->updateCount;
    Destroy(go);
    EXPECT_TRUE(ref.get());     // still allocated inside the frame
    EXPECT_FALSE(ref.valid());  // but already marked
    // Once this frame ends both refs yield null, so neither p nor go may be dereferenced below.
    Frames(1);
    EXPECT_EQ(*updates, 1) << "a destroyed component gets no more updates";
    EXPECT_FALSE(ref.get());
    EXPECT_FALSE(goRef.get());
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
}

TEST_F(RuntimeTest, InactiveObjectsWaitForActivationBeforeAwake) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    // Only the parent was switched off, yet the child's hooks are held back: activity through the
    // whole hierarchy decides, not the object's own flag.
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
}

TEST_F(RuntimeTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    Frames(61);  // the first frame has no elapsed time; 60 frames of 1/60 s = 1 s = 50 steps
    EXPECT_EQ(p->fixedUpdates, 50);
    Time::setTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(p->fixedUpdates, 50);
    // 61 + 30 = 91: Update keeps running at time scale 0 while the fixed steps stand still.
    EXPECT_EQ(p->updates, 91);
    Time::setTimeScale(1.0f);
    clock().Advance(5.0);  // a stall: capped at maximumDeltaTime, then at most 8 steps
    Frames(1);
    // At 50 steps per second the 5 s stall would need 250 steps; the check allows one frame's
    // maximum on top of the 50 already counted.
    EXPECT_LE(p->fixedUpdates, 50 + Time::maxFixedStepsPerFrame());
}

TEST_F(RuntimeTest, APauseOrResumeFromTheInputPhaseCountsTheFrameAtTheScaleItPassedAt) {
    // A key pauses or resumes at the start of a frame: the time since the last frame passed running (at a
    // pause) or paused (at a resume), so the race clock neither loses nor gains it.
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    // A negative value means there is nothing to set. The hook puts it back after use, so each
    // assignment below acts in one frame.
    float setAtInput = -1.0f;
    Runtime::Instance().AddHook(Phase::Input, [&setAtInput] {
        if (setAtInput >= 0.0f)
            Time::setTimeScale(setAtInput);
        setAtInput = -1.0f;
    });
    Frames(1);
    // Measured after a first frame, because that one has no elapsed time to count.
    const double fixedBefore = Time::fixedTime();
    clock().Advance(0.1);
    setAtInput = 0.0f;  // paused in this frame's input: the 0.1 s before it ran
    Frames(1);
    // At 50 steps per second, 0.1 s is five fixed steps, all counted although the scale is already
    // 0 when they are due.
    EXPECT_NEAR(Time::fixedTime() - fixedBefore, 0.1, 1e-6);
    const int stepsAtPause = p->fixedUpdates;
    clock().Advance(0.1);
    setAtInput = 1.0f;  // resumed in this frame's input: the 0.1 s before it was paused
    Frames(1);
    EXPECT_EQ(p->fixedUpdates, stepsAtPause);
    // The resume itself adds no steps; they start again with the first frame that follows it.
    Frames(1);
    EXPECT_GT(p->fixedUpdates, stepsAtPause);
}

TEST_F(RuntimeTest, TimeAnOutsideClockPutsBackIsSteppedInTheNextFrameBeyondTheCap) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    Frames(1);
    const int before = p->fixedUpdates;
    // A stall of half a second the frame cap dropped, put back by the music clock: 25 steps at once.
    Runtime::Instance().AdjustFixedTime(0.5);
    Frames(1);
    // 0.5 s at 50 steps per second gives 25. The frame's own time may add to that, so this is a
    // lower bound.
    EXPECT_GE(p->fixedUpdates - before, 25);
    // Only that once: a plain late frame is still capped.
    const int after = p->fixedUpdates;
    // One second would be 50 steps, well over the per-frame maximum, so the count must land
    // exactly on that maximum.
    clock().Advance(1.0);
    Frames(1);
    EXPECT_EQ(p->fixedUpdates - after, Time::maxFixedStepsPerFrame());
}

TEST_F(RuntimeTest, TransformHierarchyKeepsWorldPoseOnReparent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->setPosition({10, 0, 0});
    a->transform()->setLocalScale({2, 2, 2});
    b->transform()->setPosition({12, 4, 0});
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->position().x, 12.0f, 1e-4);
    // World x 12 seen from a parent at x 10 with scale 2 is (12 - 10) / 2 = 1, and the world scale
    // of 1 becomes 1 / 2 = 0.5 locally.
    EXPECT_NEAR(b->transform()->localPosition().x, 1.0f, 1e-4);
    EXPECT_NEAR(b->transform()->localScale().x, 0.5f, 1e-4);
    GameObject* c = GameObject::Create("C", a->transform());
    // B already holds index 0 under A, so C is appended at 1 until it is moved to the front.
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    GameObject::Create("D", c->transform());
    // Find takes a slash-separated path of child names and yields null when a part of it does not
    // exist.
    EXPECT_EQ(a->transform()->Find("C/D")->gameObject()->name(), "D");
    EXPECT_EQ(a->transform()->Find("C/X"), nullptr);
}

// Counts before it waits, so the first increment happens without a frame passing, and it needs one
// more resume after the last increment to finish.
Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_await WaitNextFrame{};
    }
}

// Waits in turn for a child routine, scaled time and real time. The log and counter belong to the
// caller and must outlive the routine.
Routine Outer(std::vector<std::string>* log, int* counter) {
    log->push_back("start");
    co_await CountFrames(counter, 3);
    log->push_back("child done");
    co_await WaitSeconds{1.0};
    log->push_back("scaled done");
    co_await WaitRealtime{0.5};
    log->push_back("end");
}

TEST_F(RuntimeTest, RoutinesWaitForFramesChildrenAndTime) {
    GameObject* go = GameObject::Create("Host");
    Probe* host = go->AddComponent<Probe>();
    std::vector<std::string> log;
    int counter = 0;
    host->StartRoutine(Outer(&log, &counter));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_EQ(counter, 1) << "runs at once to its first wait";
    // The counter is 1 from the start; two frames bring it to 3 and the third lets the child's
    // loop end.
    Frames(3);
    EXPECT_EQ(counter, 3);
    Frames(1);
    EXPECT_EQ(log.back(), "child done");
    Time::setTimeScale(0.0f);
    // 120 frames are 2 s of real time, twice the wait, so only the time scale can be holding the
    // routine back.
    Frames(120);
    EXPECT_EQ(log.back(), "child done") << "scaled waits freeze at time scale 0";
    Time::setTimeScale(1.0f);
    // 60 frames of 1/60 s make up the one second, with one frame to spare; the 0.5 s real-time
    // wait below likewise takes 30 plus one.
    Frames(61);
    EXPECT_EQ(log.back(), "scaled done");
    Frames(31);
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(Runtime::Instance().routines().count(), 0u);
}

// Has no end of its own, so a routine count of zero shows that the host's state stopped it.
Routine Forever(int* counter) {
    while (true) {
        ++*counter;
        co_await WaitNextFrame{};
    }
}

TEST_F(RuntimeTest, RoutinesStopWhenTheHostIsDeactivatedOrDestroyed) {
    GameObject* go = GameObject::Create("Host");
    Probe* host = go->AddComponent<Probe>();
    int counter = 0;
    host->StartRoutine(Forever(&counter));
    Frames(2);
    go->SetActive(false);
    int seen = counter;
    Frames(3);
    EXPECT_EQ(counter, seen);
    EXPECT_EQ(Runtime::Instance().routines().count(), 0u);

    // A stopped routine is not relied on to come back, so a new one is started for the destroy
    // case.
    go->SetActive(true);
    host->StartRoutine(Forever(&counter));
    Destroy(go);
    Frames(2);
    EXPECT_EQ(Runtime::Instance().routines().count(), 0u);
}

TEST_F(RuntimeTest, SingleSceneLoadKeepsOnlyPersistentObjects) {
    SceneManager::RegisterBuilder("TestScene", [](Scene&) { GameObject::Create("Built"); });
    GameObject* keep = GameObject::Create("Keep");
    SceneManager::DontDestroyOnLoad(keep);
    GameObject::Create("Lost");
    // The load is only queued here: the operation is not done and the old scene's objects can
    // still be found until frames run.
    auto op = Runtime::Instance().scenes().LoadSceneAsync("TestScene");
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("Lost"), nullptr);
    Frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::Find("Lost"), nullptr);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_NE(GameObject::Find("Built"), nullptr);
    EXPECT_EQ(Runtime::Instance().scenes().activeScene()->name(), "TestScene");
}

TEST_F(RuntimeTest, PostedWorkRunsOnALaterFrameInOrder) {
    std::vector<int> seen;
    Runtime::Instance().Post([&] { seen.push_back(1); });
    // Posted between the two others but due on the third frame: the first frame runs 1 and 2 in
    // posting order, and two more frames bring 3.
    Runtime::Instance().PostAfterFrames(3, [&] { seen.push_back(3); });
    Runtime::Instance().Post([&] { seen.push_back(2); });
    EXPECT_TRUE(seen.empty());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    Frames(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(RuntimeTest, MessagesReachTheNamedObjectsHandlers) {
    GameObject* go = GameObject::Create("RECEIVER");
    std::string got;
    go->RegisterMessageHandler("OnAnswer", [&](const std::string& t) { got = t; });
    EXPECT_TRUE(GameObject::Find("RECEIVER")->SendMessage("OnAnswer", "1"));
    EXPECT_EQ(got, "1");
    // A message without a registered handler is reported by the false result.
    EXPECT_FALSE(go->SendMessage("Unknown", "x"));
}

}  // namespace
