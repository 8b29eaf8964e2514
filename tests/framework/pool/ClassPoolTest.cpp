/*
 * Checks a pool of shared pointers that hands out the oldest entry first, makes one through a
 * factory when it is empty, and lets go of what exceeds its capacity.
 */
#include "framework/pool/ClassPool.h"

#include <gtest/gtest.h>

#include <memory>

using NimbusFramework::ClassPool;

namespace {

struct Item {
    int id;
};

TEST(ClassPoolTest, PreLoadFillsToCapacityAndSpawnHandsOutTheOldestFirst) {
    ClassPool<Item> pool(3);
    int made = 0;
    // The counter numbers the items in creation order, so their ids reveal the order of hand-out.
    pool.setOnCreate([&] { return std::make_shared<Item>(Item{made++}); });
    pool.PreLoad();
    EXPECT_EQ(pool.count(), 3);
    EXPECT_EQ(pool.Spawn()->id, 0);
    EXPECT_EQ(pool.Spawn()->id, 1);
    EXPECT_EQ(pool.Spawn()->id, 2);
    EXPECT_EQ(pool.Spawn()->id, 3);  // empty queue: made on demand
    EXPECT_EQ(made, 4);
}

TEST(ClassPoolTest, UnSpawnKeepsUpToTheCapacityAndDropsTheRest) {
    ClassPool<Item> pool(2);
    auto a = std::make_shared<Item>(Item{1});
    auto b = std::make_shared<Item>(Item{2});
    auto c = std::make_shared<Item>(Item{3});
    std::weak_ptr<Item> dropped = c;
    pool.UnSpawn(a);
    pool.UnSpawn(b);
    // Moving c away leaves the test without an owner, so the expired weak pointer proves that the
    // pool kept no copy.
    pool.UnSpawn(std::move(c));
    EXPECT_EQ(pool.count(), 2);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(pool.Spawn(), b);
}

TEST(ClassPoolTest, DefaultPoolKeepsNothingAndWithoutFactoryYieldsNull) {
    ClassPool<Item> none;
    auto item = std::make_shared<Item>(Item{7});
    std::weak_ptr<Item> watch = item;
    none.UnSpawn(std::move(item));
    EXPECT_EQ(none.count(), 0);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(none.Spawn(), nullptr);

    ClassPool<Item> nulls(2);
    nulls.PreLoad();
    // Without a factory PreLoad still fills the queue, with nulls, so a count of 2 does not mean
    // two usable items.
    EXPECT_EQ(nulls.count(), 2);
    EXPECT_EQ(nulls.Spawn(), nullptr);
}

}  // namespace
