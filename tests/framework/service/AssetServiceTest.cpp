/*
 * Checks loading, instantiating and releasing through the asset service, using a fixture folder
 * and a template built in code. Asynchronous requests complete on a later frame, so tests issue
 * them, step frames and then look at the result. Ownership is judged by the store's counters:
 * references per sprite, tracked instances and loaded assets must drop to zero once nothing uses
 * them.
 */
#include "BuildPaths.h"
#include "framework/service/AssetService.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using Engine::GameObject;
using NimbusFramework::AssetService;

namespace {

const std::string kAssets = std::string(TEMPODRIVE_TEST_FIXTURES) + "/assets/base";

// A renderer-like component: what LoasSprite needs of its target.
struct SpriteHolder : Engine::Component {
    Engine::Sprite* sprite() const { return m_sprite.get(); }
    void setSprite(Engine::Sprite* s) { m_sprite = s; }
    Engine::Ref<Engine::Sprite> m_sprite;
};

class AssetServiceTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::AssetStore::AddRoot(kAssets);
        // Building the template in code lets the instancing tests work without a prefab file.
        Engine::AssetStore::RegisterTemplate("Test/Service/Thing", [](Engine::Transform* parent) {
            return Engine::Prefab::CreateRoot("Thing", parent);
        });
        service = AssetService::Instance();
    }
    void TearDown() override {
        GameFixture::TearDown();
        // The store and its roots are shared by the whole process, so what SetUp added has to go
        // again or later tests would see it.
        Engine::AssetStore::Instance().Reset();
        Engine::AssetStore::RemoveRoot(kAssets);
    }
    static Engine::AssetStore& store() { return Engine::AssetStore::Instance(); }
    AssetService* service = nullptr;
};

TEST_F(AssetServiceTest, AsyncLoadRunsSuccessOrFailureOnALaterFrame) {
    std::string text;
    int fails = 0;
    service->LoadAssetAsync<Engine::TextAsset>(
        "Text/Hello", [&](Engine::TextAsset* t) { text = t->text(); }, [&] { ++fails; });
    int succeeded = 0;
    TestSupport::LogCapture log;
    service->LoadAssetAsync<Engine::TextAsset>(
        "Text/NoSuchFile", [&](Engine::TextAsset*) { ++succeeded; }, [&] { ++fails; });
    service->LoadAssetAsync<Engine::TextAsset>("Text/AlsoMissing", nullptr, nullptr);  // no handlers
    // Handlers run from a later frame and not inside the call, so even the load that will succeed
    // has delivered nothing yet.
    EXPECT_TRUE(text.empty());
    Frames(2);
    EXPECT_EQ(text, "你好");
    // One failure comes from the missing file with handlers; the first load succeeded, and the
    // third passed null handlers, which the service has to tolerate.
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(log.Contains("Text/NoSuchFile"));

    // A name that climbs out of the asset root yields null.
    EXPECT_EQ(service->LoadAsset<Engine::TextAsset>("../outside"), nullptr);
}

TEST_F(AssetServiceTest, ReleaseInstanceWaitsItsDelayAndDestroysUntrackedObjectsWithAWarning) {
    GameObject* tracked = service->Instantiate("Test/Service/Thing", nullptr);
    ASSERT_NE(tracked, nullptr);
    ASSERT_EQ(store().trackedInstanceCount(), 1u);
    // The reference does not keep the object alive: it turns empty once the object is destroyed,
    // so it can watch the delayed release.
    Engine::Ref<GameObject> ref(tracked);
    const double start = Engine::Time::time();
    service->ReleaseInstance(tracked, 0.5f);
    // The two loops stop 0.05 s before and after the 0.5 s delay. Time moves in whole frames, so
    // an exact comparison at 0.5 s would depend on rounding.
    while (Engine::Time::time() < start + 0.45)
        Frames(1);
    EXPECT_TRUE(ref.valid());
    while (Engine::Time::time() < start + 0.55)
        Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(store().trackedInstanceCount(), 0u);
    EXPECT_EQ(store().loadedCount(), 0u);  // the template reference went back too

    TestSupport::LogCapture log;
    Engine::Ref<GameObject> stray(GameObject::Create("Stray"));
    service->ReleaseInstance(stray.get());
    EXPECT_TRUE(log.Contains("ResService has no record of this object:Stray"));
    Frames(1);
    EXPECT_FALSE(stray);
    service->ReleaseInstance(nullptr, 0.2f);  // nothing to do
}

TEST_F(AssetServiceTest, InstantiateAsyncPlacesUnderTheParentOnALaterFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* made = nullptr;
    service->InstantiateAsync("Test/Service/Thing", parent->transform(), [&](GameObject* go) { made = go; });
    EXPECT_EQ(made, nullptr);
    Frames(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    // An instance made asynchronously is tracked like one from Instantiate; without that record
    // ReleaseInstance would treat it as unknown and warn.
    EXPECT_TRUE(store().IsTracked(made));
}

TEST_F(AssetServiceTest, LoadSpriteShowsTheSpriteAndKeepsOneReferencePerImage) {
    GameObject* go = GameObject::CreateUI("Icon");
    auto* image = go->AddComponent<Engine::Image>();
    // Starting disabled lets the later check prove that showing the sprite also enables the image.
    image->setEnabled(false);
    int completions = 0;
    service->LoadSprite("Icons/Red", image, [&](Engine::Image* img) {
        EXPECT_EQ(img, image);
        ++completions;
    });
    Frames(1);
    ASSERT_EQ(completions, 1);
    Engine::Sprite* red = image->sprite();
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(store().RefCount(red), 1);

    // The same sprite again keeps one reference; another sprite gives the first back.
    service->LoadSprite("Icons/Red", image);
    Frames(1);
    EXPECT_EQ(store().RefCount(red), 1);
    service->LoadSprite("Icons/Atlas", image);
    Frames(1);
    EXPECT_EQ(store().RefCount(red), 0);
    Engine::Sprite* atlas = image->sprite();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(store().RefCount(atlas), 1);

    // No release is called here, so a loaded count of 0 shows that the image's last reference goes
    // back when its object is destroyed.
    Engine::Destroy(go);
    Frames(1);
    EXPECT_EQ(store().loadedCount(), 0u);
}

TEST_F(AssetServiceTest, ATargetDestroyedBeforeTheSpriteArrivesGivesItBackAndCallsNothing) {
    GameObject* go = GameObject::CreateUI("Icon");
    auto* image = go->AddComponent<Engine::Image>();
    auto* holder = GameObject::Create("Holder")->AddComponent<SpriteHolder>();
    int completions = 0;
    service->LoadSprite("Icons/Red", image, [&](Engine::Image*) { ++completions; });
    service->LoasSprite<SpriteHolder>(holder, "Icons/Red.png", [&](SpriteHolder*) { ++completions; });
    // Both targets go before a frame has run, so each request finishes without one. Neither
    // callback may then run, and the sprites must not stay loaded.
    Engine::Destroy(go);
    Engine::Destroy(holder->gameObject());
    Frames(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(store().loadedCount(), 0u);
}

TEST_F(AssetServiceTest, LoasSpriteUsesTheAddressAsGivenAndGivesThePreviousSpriteBack) {
    auto* holder = GameObject::Create("Holder")->AddComponent<SpriteHolder>();
    SpriteHolder* done = nullptr;
    service->LoasSprite<SpriteHolder>(holder, "Icons/Red", [&](SpriteHolder* h) { done = h; });
    Frames(1);
    ASSERT_EQ(done, holder);
    Engine::Sprite* red = holder->sprite();
    ASSERT_NE(red, nullptr);
    // The callback is optional. The holder still shows the red sprite at this point, so this load
    // has a previous reference to give back.
    service->LoasSprite<SpriteHolder>(holder, "Icons/Atlas");
    Frames(1);
    EXPECT_EQ(store().RefCount(red), 0);
    EXPECT_NE(holder->sprite(), nullptr);
}

}  // namespace
