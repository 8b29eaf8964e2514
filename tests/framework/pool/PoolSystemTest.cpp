/*
 * Checks the registry that keeps object pools by name and takes enum values as keys. A value is
 * turned into its member name, so two enums with a member of the same name share one pool. Pools
 * are registered first and fill over frames; spawning and giving back then go through the
 * registry, which refuses unknown names with an exception.
 */
#include "framework/pool/PoolSystem.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/FrameworkException.h"
#include "tests/support/GameFixture.h"

using Engine::GameObject;
using NimbusFramework::FrameworkException;
using NimbusFramework::PoolCfg;
using NimbusFramework::PoolSystem;

namespace PoolSystemTestTypes {
enum class PoolType { Road, Rhythm };
// Declared in the enum's own namespace, where argument-dependent lookup can find it from code that
// is handed just the enum value.
inline const char* EnumMemberName(PoolType t) {
    switch (t) {
        case PoolType::Road:
            return "Road";
        case PoolType::Rhythm:
            return "Rhythm";
    }
    return nullptr;
}
enum class OtherType { Road };
inline const char* EnumMemberName(OtherType) {
    return "Road";
}
}  // namespace PoolSystemTestTypes

namespace {

using PoolSystemTestTypes::OtherType;
using PoolSystemTestTypes::PoolType;

GameObject* BuildRoad(Engine::Transform* parent) {
    return Engine::Prefab::CreateRoot("Road", parent);
}

class PoolSystemTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::AssetStore::RegisterTemplate("Test/PoolSystem/Road", BuildRoad);
    }
    void TearDown() override {
        GameFixture::TearDown();
        Engine::AssetStore::Instance().Reset();
    }
};

TEST_F(PoolSystemTest, PoolsAreNamedAfterTheEnumMemberAndLiveUnderThePoolSystem) {
    PoolSystem* pools = PoolSystem::Instance();
    bool ready = false;
    pools->AddPoolConfig(PoolType::Road, "Test/PoolSystem/Road", 2, [&] { ready = true; });
    // Capacity 9 and the other address are dropped; the first registration stays, as the capacity
    // of 2 below shows.
    pools->AddPoolConfig(OtherType::Road, PoolCfg("Test/PoolSystem/Other", 9));  // same name: ignored
    Frames(3);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(pools->Contains("Road"));
    EXPECT_EQ(pools->GetPool(PoolType::Road)->capacity(), 2);

    GameObject* road = pools->Spawn(OtherType::Road);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->transform()->parent(), pools->transform());
    pools->UnSpawn(PoolType::Road, road);
    EXPECT_FALSE(road->activeSelf());
    // One of the two was taken and given back, so both are idle again.
    EXPECT_EQ(pools->GetPool(PoolType::Road)->idleCount(), 2);
}

TEST_F(PoolSystemTest, AnUnregisteredNameThrowsTheFixedMessage) {
    PoolSystem* pools = PoolSystem::Instance();
    // The message has to be compared too, which EXPECT_THROW below does not do; FAIL is reached
    // when Spawn returns normally.
    try {
        pools->Spawn(PoolType::Rhythm);
        FAIL() << "no exception";
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "不存在的对象池:Rhythm");
    }
    GameObject* stray = GameObject::Create("Stray");
    EXPECT_THROW(pools->UnSpawn(PoolType::Rhythm, stray), FrameworkException);
    // The throw comes before the object is deactivated, so a refused instance keeps its state.
    EXPECT_TRUE(stray->activeSelf());
}

}  // namespace
