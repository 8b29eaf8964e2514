/*
 * Checks a component that exists once: Instance() creates it on first use or returns the one
 * already adopted, and its object lives in the persistent scene so that scene loads leave it
 * alone. A static counter raised in OnCreate tells how often an instance was set up, and SetUp
 * zeroes it because it outlives each test.
 */
#include "framework/core/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/GameFixture.h"

namespace Services {

class PlaybackService : public NimbusFramework::MonoSingleton<PlaybackService> {
public:
    static inline int creations = 0;
    int updates = 0;

protected:
    void OnCreate() override { ++creations; }
    void Update() override { ++updates; }
};

}  // namespace Services

namespace {

using Services::PlaybackService;

class MonoSingletonTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        PlaybackService::creations = 0;
        // The scene is built by code, so LoadScene needs no scene file.
        Engine::SceneManager::RegisterBuilder(
            "SingletonTestScene", [](Engine::Scene&) { Engine::GameObject::Create("SceneContent"); });
    }
};

TEST_F(MonoSingletonTest, InstanceCreatesOneObjectNamedAfterTheClassThatSurvivesSceneLoads) {
    PlaybackService* first = PlaybackService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PlaybackService::Instance(), first);
    EXPECT_EQ(PlaybackService::creations, 1);
    EXPECT_EQ(first->gameObject()->name(), "PlaybackService");

    auto& scenes = Engine::Runtime::Instance().scenes();
    EXPECT_EQ(first->gameObject()->scene(), scenes.persistentScene());
    ASSERT_TRUE(scenes.LoadScene("SingletonTestScene"));
    Frames(2);
    EXPECT_EQ(PlaybackService::Instance(), first);
    // Two frames give exactly two updates, so the component kept running through the load and was
    // not updated twice per frame.
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(Engine::GameObject::Find("PlaybackService"), first->gameObject());
    EXPECT_EQ(PlaybackService::creations, 1);
}

TEST_F(MonoSingletonTest, AComponentPlacedInASceneIsAdoptedAndLaterOnesAreNot) {
    Engine::GameObject* placed = Engine::GameObject::Create("Placed");
    auto* adopted = placed->AddComponent<PlaybackService>();
    EXPECT_EQ(PlaybackService::Instance(), adopted);
    EXPECT_EQ(PlaybackService::creations, 1);
    // Adoption moves the hand-placed object out of its scene, so it too survives a load.
    EXPECT_EQ(placed->scene(), Engine::Runtime::Instance().scenes().persistentScene());

    auto* extra = Engine::GameObject::Create("Extra")->AddComponent<PlaybackService>();
    EXPECT_NE(PlaybackService::Instance(), extra);
    // The extra component exists but is not set up: OnCreate runs for the adopted one only.
    EXPECT_EQ(PlaybackService::creations, 1);
}

TEST_F(MonoSingletonTest, AfterTheInstanceIsDestroyedInstanceStaysEmpty) {
    Engine::Destroy(PlaybackService::Instance()->gameObject());
    Frames(1);
    // Once destroyed, the singleton is not created again, so code that runs during shutdown has to
    // expect null from Instance().
    EXPECT_EQ(PlaybackService::Instance(), nullptr);
    EXPECT_EQ(PlaybackService::creations, 1);
}

}  // namespace
