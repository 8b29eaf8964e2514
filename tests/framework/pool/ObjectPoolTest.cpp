/*
 * Exercises a pool of game objects from filling to disposal. InitPool creates idle instances in
 * batches over several frames and then reports completion; Spawn takes an idle one or makes an
 * extra, and UnSpawn puts it back or destroys it when the pool is full. The template is either
 * passed in ready or named by address, in which case it loads after InitPool and has to be
 * released again. Since creation, loading and destruction advance with frames, the tests step
 * frames and check counts between them.
 */
#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/events/CallBack.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using Engine::GameObject;
using NimbusFramework::CallBack;
using NimbusFramework::ObjectPool;

namespace {

const char* kAddress = "Test/Pool/Item";

GameObject* BuildItem(Engine::Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Item", parent);
    GameObject::Create("Body", root->transform());
    return root;
}

class ObjectPoolTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::AssetStore::RegisterTemplate(kAddress, BuildItem);
        parent = GameObject::Create("PoolRoot")->transform();
    }
    void TearDown() override {
        Engine::AssetStore::Instance().Reset();
        GameFixture::TearDown();
    }

    // Handed over directly, this template needs no loading, so creation starts inside InitPool
    // itself.
    Engine::Prefab templateAtHand{"Item", BuildItem};
    Engine::Transform* parent = nullptr;
};

TEST_F(ObjectPoolTest, PreCreationMakesTwentyAFrameAndCompletesTheFrameAfterTheLast) {
    ObjectPool pool(parent, &templateAtHand, 45);
    std::map<int64_t, int> createdPerFrame;
    pool.OnCreate.Add(CallBack<GameObject*>([&](GameObject* go) {
        EXPECT_TRUE(go->activeSelf());  // raised before the instance is put away
        ++createdPerFrame[Engine::Time::frameCount()];
    }));
    Frames(1);
    const int64_t start = Engine::Time::frameCount();
    int64_t completedAt = -1;
    int completions = 0;
    pool.InitPool([&] {
        ++completions;
        completedAt = Engine::Time::frameCount();
    });
    Frames(5);

    // 45 is made as 20 + 20 + 5 over three frames, the first being the frame of the InitPool call.
    // Completion follows one frame after the last batch, at start + 3.
    EXPECT_EQ(createdPerFrame, (std::map<int64_t, int>{{start, 20}, {start + 1, 20}, {start + 2, 5}}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedAt, start + 3);
    EXPECT_EQ(pool.idleCount(), 45);
    EXPECT_EQ(parent->childCount(), 45);
    for (int i = 0; i < parent->childCount(); ++i)
        EXPECT_FALSE(parent->GetChild(i)->gameObject()->activeSelf()) << i;
}

TEST_F(ObjectPoolTest, CapacityZeroCompletesAtOnceThenEverySpawnMakesAndWarnsAndEveryGiveBackDestroys) {
    ObjectPool pool(parent, &templateAtHand, 0);
    int created = 0, completions = 0;
    pool.OnCreate.Add(CallBack<GameObject*>([&](GameObject*) { ++created; }));
    pool.InitPool([&] { ++completions; });
    EXPECT_EQ(completions, 1);  // inside the call

    TestSupport::LogCapture log;
    GameObject* a = pool.Spawn();
    GameObject* b = pool.Spawn();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_EQ(log.Count("对象池容量设置太小,建议提高容量,当前池子Item,当前容量0"), 2);
    EXPECT_EQ(created, 0);  // instances made by Spawn skip OnCreate

    Engine::Ref<GameObject> refA(a);
    pool.UnSpawn(a);
    // The reference is already invalid when UnSpawn returns; the frame that follows lets the
    // destruction finish before it is tested as a bool.
    EXPECT_FALSE(refA.valid());
    Frames(1);
    EXPECT_FALSE(refA);
    EXPECT_EQ(pool.idleCount(), 0);
    Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ObjectPoolTest, SpawnDuringPreCreationHandsOutWhatExistsThenMakesExtrasWithoutOnCreate) {
    ObjectPool pool(parent, &templateAtHand, 45);
    int created = 0, spawned = 0;
    pool.OnCreate.Add(CallBack<GameObject*>([&](GameObject*) { ++created; }));
    pool.OnSpawn.Add(CallBack<GameObject*>([&](GameObject* go) {
        EXPECT_TRUE(go->activeSelf());
        ++spawned;
    }));
    bool done = false;
    pool.InitPool([&] { done = true; });
    // The first batch exists as soon as InitPool returns, so spawning can begin at once.
    ASSERT_EQ(created, 20);

    TestSupport::LogCapture log;
    std::vector<GameObject*> out;
    // Twenty spawns empty the idle store, and the last five are made on demand, with a warning but
    // without OnCreate.
    for (int i = 0; i < 25; ++i)
        out.push_back(pool.Spawn());
    EXPECT_EQ(spawned, 25);
    EXPECT_EQ(created, 20);
    EXPECT_EQ(log.Count("对象池容量设置太小"), 5);

    Frames(4);
    EXPECT_TRUE(done);
    // The five extras do not count towards the 45: creation goes on to its full number, and 45 -
    // 20 = 25 stay idle.
    EXPECT_EQ(created, 45);
    EXPECT_EQ(pool.idleCount(), 25);  // 45 made, 20 of them handed out
}

TEST_F(ObjectPoolTest, GivingBackMoreThanTheCapacityDestroysTheSurplus) {
    ObjectPool pool(parent, &templateAtHand, 3);
    pool.InitPool();
    Frames(2);
    std::vector<Engine::Ref<GameObject>> out;
    // Three come from the pool and two are extras, which makes five to return to a pool of three.
    for (int i = 0; i < 5; ++i)
        out.emplace_back(pool.Spawn());

    GameObject* elsewhere = GameObject::Create("Elsewhere");
    int givenBack = 0;
    // The callback runs after the instance is deactivated and moved back under the pool's parent,
    // for the surplus two as well.
    pool.OnUnSpawn.Add(CallBack<GameObject*>([&](GameObject* go) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform()->parent(), parent);
        ++givenBack;
    }));
    for (auto& ref : out) {
        ref->transform()->SetParent(elsewhere->transform());
        pool.UnSpawn(ref.get());
    }
    Frames(1);
    EXPECT_EQ(givenBack, 5);
    EXPECT_EQ(pool.idleCount(), 3);
    int alive = 0;
    for (auto& ref : out)
        alive += ref ? 1 : 0;
    EXPECT_EQ(alive, 3);
    EXPECT_EQ(elsewhere->transform()->childCount(), 0);

    // Last in, first out.
    GameObject* again = pool.Spawn();
    // The first three returned filled the pool, so out[2] was the last one kept and comes out
    // first.
    EXPECT_EQ(again, out[2].get());
}

TEST_F(ObjectPoolTest, TemplateByAddressLoadsOnInitAndSpawnBeforeThatReportsItIsMissing) {
    ObjectPool pool(parent, kAddress, 2);
    TestSupport::LogCapture log;
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_TRUE(log.Contains("对象池资源未加载"));
    EXPECT_FALSE(pool.loaded());

    bool done = false;
    pool.InitPool([&] { done = true; });
    EXPECT_FALSE(pool.loaded());  // arrives in a later frame
    Frames(3);
    EXPECT_TRUE(done);
    EXPECT_TRUE(pool.loaded());
    EXPECT_EQ(pool.idleCount(), 2);
    // Two instances were made from it, yet the pool holds a single reference to the template.
    EXPECT_EQ(Engine::AssetStore::Instance().RefCount(pool.templateAsset()), 1);
}

TEST_F(ObjectPoolTest, AFailedTemplateLoadLeavesThePoolUnloadedAndNeverCompletes) {
    ObjectPool pool(parent, "Test/Pool/NoSuchTemplate", 4);
    TestSupport::LogCapture log;
    bool done = false;
    pool.InitPool([&] { done = true; });
    // With a template that exists, the pool of two above completes within three frames, so five
    // are ample to show that nothing more happens.
    Frames(5);
    EXPECT_FALSE(done);
    EXPECT_FALSE(pool.loaded());
    EXPECT_GT(log.ErrorCount(), 0);
    EXPECT_EQ(pool.Spawn(), nullptr);
}

TEST_F(ObjectPoolTest, DisposeDestroysIdleInstancesStopsPreCreationAndReleasesTheTemplate) {
    ObjectPool pool(parent, kAddress, 45);
    int created = 0;
    pool.OnCreate.Add(CallBack<GameObject*>([&](GameObject*) { ++created; }));
    bool done = false;
    pool.InitPool([&] { done = true; });
    Frames(1);  // the template arrives and the first 20 are made
    ASSERT_EQ(created, 20);
    Engine::Prefab* loaded = pool.templateAsset();
    ASSERT_EQ(Engine::AssetStore::Instance().RefCount(loaded), 1);
    // Taken out before Dispose, which destroys the idle instances but leaves one that was handed
    // out alive.
    Engine::Ref<GameObject> handedOut(pool.Spawn());

    // Called with 20 of 45 made, so there is a running creation to stop.
    pool.Dispose();
    Frames(4);
    EXPECT_EQ(created, 20);
    EXPECT_FALSE(done);
    EXPECT_EQ(parent->childCount(), 1);  // only the one handed out
    EXPECT_TRUE(handedOut.valid());
    EXPECT_EQ(Engine::AssetStore::Instance().RefCount(loaded), 0);

    TestSupport::LogCapture log;
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(ObjectPoolTest, APoolDestroyedBeforeItsTemplateArrivesGivesTheTemplateBack) {
    auto pool = std::make_unique<ObjectPool>(parent, kAddress, 5);
    pool->InitPool();
    // The template has been requested but no frame has run yet. When the load finishes it must not
    // use the destroyed pool, and its reference must be given back, so neither an instance nor a
    // loaded asset is left.
    pool.reset();
    Frames(3);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(Engine::AssetStore::Instance().loadedCount(), 0u);
}

}  // namespace
