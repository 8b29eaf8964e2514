/*
 * Exercises the shared asset store against fixture folders on disk: resolving addresses to files,
 * typed loads, reference counts, tracked prefab instances, labels, and loaders or factories
 * registered from code. The fixture resets the singleton around each test and gives it one
 * built-in root, so figures such as loadedCount start from zero. Asynchronous requests finish in a
 * later frame unless waited for, so a test issues the request, checks that nothing has happened
 * yet, calls Frames and then reads what the callback stored in captured locals. Failures show up
 * as a null result plus an error in a LogCapture created before the failing call.
 */
#include "BuildPaths.h"
#include "engine/assets/AssetStore.h"

#include <gtest/gtest.h>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// The macro is wrapped in std::string so that + joins the parts; two plain C strings cannot be
// added.
const std::string kBase = std::string(TEMPODRIVE_TEST_FIXTURES) + "/assets/base";
// Has its own Text/Hello, which collides with the one in kBase, and Only/Here, which kBase lacks.
const std::string kOverride = std::string(TEMPODRIVE_TEST_FIXTURES) + "/assets/override";

// Records whether the template's child already existed when Awake ran.
struct ChildProbe : Component {
    bool sawChild = false;
    int awakes = 0;
    void Awake() override {
        ++awakes;
        sawChild = transform()->Find("Child") != nullptr;
    }
};

// The probe is attached before the child is created, so an Awake fired straight from AddComponent
// would find no child and leave sawChild false.
GameObject* BuildThing(Transform* parent) {
    GameObject* root = Prefab::CreateRoot("Thing", parent);
    root->AddComponent<ChildProbe>();
    GameObject::Create("Child", root->transform());
    return root;
}

// Produced only by the loader that RegisteredLoadersAndFactories installs.
struct CustomAsset : Asset {
    std::string payload;
};

class AssetStoreTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Assets kept from an earlier test would be found already loaded and upset the counts
        // below.
        store().Reset();
        AssetStore::ClearRoots();
        AssetStore::SetBuiltInRoot(kBase);
        AssetStore::RegisterTemplate("Test/Thing", BuildThing);
    }
    void TearDown() override {
        // Runs before the base teardown, the reverse of SetUp. It also drops pending requests,
        // whose callbacks hold references to locals of the finished test.
        store().Reset();
        EngineFixture::TearDown();
    }
    static AssetStore& store() { return AssetStore::Instance(); }
};

TEST_F(AssetStoreTest, AsyncLoadCompletesOnALaterFrameNeverInsideTheCall) {
    int calls = 0;
    std::string text;
    auto handle = store().LoadAssetAsync<TextAsset>("Text/Hello", [&](TextAsset* t) {
        ++calls;
        text = t ? t->text() : "<null>";
    });
    // Zero calls here and one after a single frame pin the delivery to the frame, not to the
    // request.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.isDone());
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, "你好");
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.result()->text(), "你好");
    // Further frames show that a finished request leaves the queue and does not call back again.
    Frames(3);
    EXPECT_EQ(calls, 1);

    // Waiting does the work inside the call.
    auto waited = store().LoadAssetAsync<JsonAsset>("Data/Good");
    JsonAsset* data = waited.WaitForCompletion();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(waited.isDone());
    EXPECT_EQ(data->text(), "{\"speed\": 1.5}\n");
}

TEST_F(AssetStoreTest, ReferenceCountFreesOnTheLastRelease) {
    // Takes the first reference; the asynchronous load below takes the second on the same object,
    // which makes the count 2.
    TextAsset* a = store().LoadAsset<TextAsset>("Config/Table");
    ASSERT_NE(a, nullptr);
    TextAsset* b = nullptr;
    store().LoadAssetAsync<TextAsset>("Config/Table.json", [&](TextAsset* t) { b = t; });
    Frames(1);
    EXPECT_EQ(a, b) << "the same file under two addresses is one asset";
    EXPECT_EQ(store().RefCount(a), 2);

    // Ref only observes: it adds nothing to the count, so two releases still free the asset and
    // the Ref then reads as empty.
    Ref<TextAsset> ref(a);
    EXPECT_TRUE(store().Release(a));
    EXPECT_TRUE(ref.valid());
    EXPECT_TRUE(store().Release(b));
    EXPECT_FALSE(ref) << "freed when the count reached 0";
    EXPECT_EQ(store().loadedCount(), 0u);

    TestSupport::LogCapture log;
    // Built on the stack and never loaded through the store, so Release has no count for it: it
    // returns false and logs the asset's name.
    TextAsset stray("stray", "x");
    EXPECT_FALSE(store().Release(&stray));
    EXPECT_TRUE(log.Contains("stray"));
    EXPECT_FALSE(store().Release(nullptr));
}

TEST_F(AssetStoreTest, UnknownOrUnsafeAddressesGiveNullAndAnError) {
    TestSupport::LogCapture log;
    bool called = false;
    // A non-null marker that is never dereferenced. If it started as null, the check below could
    // not tell a callback given null from one that left it alone.
    TextAsset* got = reinterpret_cast<TextAsset*>(1);
    store().LoadAssetAsync<TextAsset>("Nowhere/Missing", [&](TextAsset* t) {
        called = true;
        got = t;
    });
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.Contains("Nowhere/Missing"));

    // The two addresses with dots lead back to the existing Text/Hello: base/Text/../../base is
    // base again. Their null result therefore comes from refusing the path, not from a missing
    // file. The other two cover an empty and an absolute address.
    for (const std::string bad : {"", "../base/Text/Hello", "Text/../../base/Text/Hello", "/etc/hostname"}) {
        log.Clear();
        EXPECT_EQ(store().LoadAsset<TextAsset>(bad), nullptr) << bad;
        EXPECT_EQ(log.ErrorCount(), 1) << bad;
    }
    // A file that exists but fails to decode is an error too, not a crash.
    log.Clear();
    EXPECT_EQ(store().LoadAsset<Texture2D>("Icons/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Icons/Broken"));
    // None of the failed loads above leaves an entry behind.
    EXPECT_EQ(store().loadedCount(), 0u);
}

TEST_F(AssetStoreTest, SuffixesAndRequestedTypeChooseTheFile) {
    // The address has no suffix and the store finds Table.json; the asset's name is the last part
    // of the address without folder or suffix.
    auto* table = store().LoadAsset<TextAsset>("Config/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "{\"rows\": [1, 2, 3]}\n");
    EXPECT_EQ(table->name(), "Table");

    auto* tex = store().LoadAsset<Texture2D>("Icons/Red");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->GetPixel(1, 1), glm::vec4(1, 0, 0, 1));

    // The same image as above, now asked for as a sprite: the requested type decides what is
    // built. Without further data the sprite covers the whole 2 x 2 image with its pivot in the
    // centre.
    auto* sprite = store().LoadAsset<Sprite>("Icons/Red.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->size(), glm::vec2(2, 2));
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.5f));

    // "Icons/Atlas" has a .json and a .png: a texture request skips the table.
    auto* atlasTexture = store().LoadAsset<Texture2D>("Icons/Atlas");
    ASSERT_NE(atlasTexture, nullptr);
    EXPECT_EQ(atlasTexture->width(), 8);

    // Data assets are checked JSON; the same bytes as plain text load regardless.
    TestSupport::LogCapture log;
    EXPECT_NE(store().LoadAsset<JsonAsset>("Data/Good"), nullptr);
    EXPECT_EQ(store().LoadAsset<JsonAsset>("Data/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("Data/Bad"));
    // The refused JSON load does not spoil the address: the same file still loads as another type.
    auto* badText = store().LoadAsset<TextAsset>("Data/Bad");
    ASSERT_NE(badText, nullptr);
    EXPECT_EQ(badText->text(), "{\"speed\": \n");

    auto* mat = store().LoadAsset<Material>("Mat/Sky");
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->shaderName(), "Skybox/Panorama");
    EXPECT_FLOAT_EQ(mat->GetFloat("_Exposure"), 0.5f);
}

TEST_F(AssetStoreTest, AFrontRootOverridesLaterOnes) {
    // Goes ahead of the built-in root, so its Text/Hello hides the one in kBase.
    AssetStore::AddRoot(kOverride, /*front=*/true);
    auto* front = store().LoadAsset<TextAsset>("Text/Hello");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->text(), "override");
    EXPECT_NE(store().LoadAsset<TextAsset>("Only/Here"), nullptr);

    AssetStore::AddRoot(kOverride);  // moved to the back
    // The first asset was never released, yet this load gives the other text: the lookup follows
    // the current root order and does not hand back what the address meant earlier.
    auto* back = store().LoadAsset<TextAsset>("Text/Hello");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), "你好");
}

TEST_F(AssetStoreTest, ResourcesReadOnlyTheBuiltInRootAndHoldOneReference) {
    AssetStore::AddRoot(kOverride, /*front=*/true);
    TestSupport::LogCapture log;
    // The file exists in the front root, so null here shows that Resources skips added roots.
    EXPECT_EQ(Resources::Load<TextAsset>("Only/Here"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);

    auto* hello = Resources::Load<TextAsset>("Text/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text(), "你好");
    // Unlike LoadAsset, a repeated Load adds no reference. The count stays at 1, so the single
    // UnloadAsset below frees the asset however often it was loaded.
    EXPECT_EQ(Resources::Load<TextAsset>("Text/Hello"), hello);
    EXPECT_EQ(store().RefCount(hello), 1);
    Ref<TextAsset> ref(hello);
    EXPECT_TRUE(Resources::UnloadAsset(hello));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Resources::UnloadAsset(nullptr));
}

TEST_F(AssetStoreTest, AtlasSpritesByName) {
    TestSupport::LogCapture log;
    auto* atlas = store().LoadAsset<SpriteAtlas>("Icons/Atlas");
    ASSERT_NE(atlas, nullptr);
    // "Outside" reaches past the texture and "Broken" is not a rectangle: both skipped with an error.
    EXPECT_EQ(atlas->spriteCount(), 2u);
    EXPECT_TRUE(log.Contains("Outside"));
    EXPECT_TRUE(log.Contains("Broken"));

    Sprite* blue = atlas->GetSprite("Blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->rect().x, 4.0f);
    EXPECT_EQ(blue->pivot(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(blue->texture(), atlas->texture());
    // The left edge at pixel 4 of a texture 8 wide gives u = 4 / 8 = 0.5.
    EXPECT_EQ(blue->uvMin(), glm::vec2(0.5f, 0.0f));
    // Rectangles count from the top-left corner: the first row of "Blue" is the green one.
    EXPECT_EQ(atlas->texture()->GetPixel(static_cast<int>(blue->rect().x), 0), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(atlas->GetSprites()[0]->name(), "Red") << "table order is kept";
    EXPECT_EQ(atlas->GetSprite("Missing"), nullptr);

    // Another atlas format, chosen by its suffix; its sprites answer the same GetSprite lookup.
    auto* pack = store().LoadAsset<SpriteAtlas>("Icons/_Pack.spriteatlas");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->spriteCount(), 3u);
    ASSERT_NE(pack->GetSprite("Red"), nullptr);
    // Reads through the sprite's own texture, which shows that the pack reached its image.
    EXPECT_EQ(pack->GetSprite("Red")->texture()->GetPixel(0, 0), glm::vec4(1, 0, 0, 1));
}

TEST_F(AssetStoreTest, SpriteBordersComeFromTheAtlasEntryOrTheFileBesideTheImage) {
    TestSupport::LogCapture log;
    auto* pack = store().LoadAsset<SpriteAtlas>("Icons/_Pack.spriteatlas");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetSprite("Blue")->border(), (Sprite::Border{1, 1, 1, 2}));
    EXPECT_TRUE(pack->GetSprite("Red")->border().IsZero()) << "an entry without one has none";
    // 3 + 3 pixels do not fit a 4 pixel wide sprite: refused, the sprite kept whole.
    ASSERT_NE(pack->GetSprite("Wide"), nullptr);
    EXPECT_TRUE(pack->GetSprite("Wide")->border().IsZero());
    EXPECT_TRUE(log.Contains("Wide"));

    // A single image has no atlas entry, so its border can only come from the file next to it.
    auto* framed = store().LoadAsset<Sprite>("Icons/Frame");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->border(), (Sprite::Border{2, 1, 2, 1})) << "from Frame.sprite";
    auto* bad = store().LoadAsset<Sprite>("Icons/BadFrame");
    ASSERT_NE(bad, nullptr) << "a bad border file still gives the image";
    EXPECT_TRUE(bad->border().IsZero());
    EXPECT_TRUE(log.Contains("BadFrame"));
    // With no border file at all the border is zero as well.
    EXPECT_TRUE(store().LoadAsset<Sprite>("Icons/Red")->border().IsZero());
}

TEST_F(AssetStoreTest, TrackedInstancesAndTheirRelease) {
    GameObject* parent = GameObject::Create("Parent");
    // Moved off the origin so that the check below can tell the cases apart: a local position of
    // zero gives world (10, 0, 0), while a kept world position would give (0, 0, 0).
    parent->transform()->setPosition({10, 0, 0});

    GameObject* a = store().Instantiate("Test/Thing.tpl", parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->position(), glm::vec3(10, 0, 0)) << "local placement under the parent";
    auto* probe = a->GetComponent<ChildProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_TRUE(probe->sawChild) << "Awake runs after the whole tree is built";

    // The address without .tpl names the same template, so the store holds one asset and tracks
    // two instances.
    GameObject* b = store().Instantiate("Test/Thing", parent->transform());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(store().trackedInstanceCount(), 2u);
    EXPECT_EQ(store().loadedCount(), 1u) << "one template for both instances";

    // Watches the object itself; it must read as gone right after ReleaseInstance, before any
    // frame has run.
    Ref<GameObject> aRef(a);
    EXPECT_TRUE(store().ReleaseInstance(a));
    EXPECT_FALSE(aRef.valid());
    // The instance is no longer tracked, so a second release in the same frame is refused and
    // cannot take away the template reference that b still holds.
    EXPECT_FALSE(store().ReleaseInstance(a)) << "released once only";
    Frames(1);
    EXPECT_FALSE(aRef);

    // Made without Instantiate, so the store does not track it and must not claim it.
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_FALSE(store().ReleaseInstance(plain));
    EXPECT_FALSE(store().ReleaseInstance(nullptr));

    // An instance destroyed with its parent gives its template reference back.
    Destroy(parent);
    Frames(1);
    EXPECT_EQ(store().trackedInstanceCount(), 0u);
    EXPECT_EQ(store().loadedCount(), 0u);
}

TEST_F(AssetStoreTest, InstantiateAsyncArrivesLaterAndSkipsAGoneParent) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* made = nullptr;
    int calls = 0;
    store().InstantiateAsync("Test/Thing", parent->transform(), [&](GameObject* g) {
        ++calls;
        made = g;
    });
    // The child must not appear under the parent before the request is delivered.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    Frames(1);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(store().IsTracked(made));
    EXPECT_EQ(made->transform()->parent(), parent->transform());

    GameObject* doomed = GameObject::Create("Doomed");
    // A non-null marker, never dereferenced: null afterwards proves that the callback ran.
    GameObject* second = reinterpret_cast<GameObject*>(1);
    TestSupport::LogCapture log;
    store().InstantiateAsync("Test/Thing", doomed->transform(), [&](GameObject* g) { second = g; });
    // The parent goes away between the request and its delivery. The callback still runs, with
    // null, and one log line names the address.
    Destroy(doomed);
    Frames(1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(log.Count("Test/Thing"), 1);
    // Only the first instance counts; the request for the gone parent left none behind.
    EXPECT_EQ(store().trackedInstanceCount(), 1u);
}

TEST_F(AssetStoreTest, LabelsLoadEveryAddressInOrder) {
    // The label ends up with three addresses, as the repeated Icons/Red adds nothing. The missing
    // one is logged and left out, so two assets arrive, in the order of labelling.
    AssetStore::SetLabel("Test/Thing", "assetstore-test");
    AssetStore::SetLabel("Icons/Red", "assetstore-test");
    AssetStore::SetLabel("Nowhere/Missing", "assetstore-test");
    AssetStore::SetLabel("Icons/Red", "assetstore-test");  // once only
    TestSupport::LogCapture log;
    std::vector<Asset*> got;
    bool done = false;
    store().LoadAssetsByLabel<Asset>("assetstore-test", [&](std::vector<Asset*> assets) {
        got = std::move(assets);
        done = true;
    });
    EXPECT_FALSE(done);
    Frames(1);
    ASSERT_TRUE(done);
    ASSERT_EQ(got.size(), 2u);
    // Asked for as plain Asset, each address gives its natural type: a Prefab for the template, a
    // Texture2D for the image.
    EXPECT_NE(dynamic_cast<Prefab*>(got[0]), nullptr);
    EXPECT_NE(dynamic_cast<Texture2D*>(got[1]), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere/Missing"));

    // Asked for as templates, only the template qualifies.
    std::vector<Prefab*> prefabs;
    store().LoadAssetsByLabel<Prefab>("assetstore-test",
                                      [&](std::vector<Prefab*> p) { prefabs = std::move(p); });
    Frames(1);
    ASSERT_EQ(prefabs.size(), 1u);
    EXPECT_EQ(prefabs[0]->name(), "Thing");

    log.Clear();
    bool emptyDone = false;
    // An unknown label still calls back, with an empty list, so a caller waiting for the answer is
    // not left hanging.
    store().LoadAssetsByLabel<Asset>("no-such-label", [&](std::vector<Asset*> a) { emptyDone = a.empty(); });
    Frames(1);
    EXPECT_TRUE(emptyDone);
    EXPECT_TRUE(log.Contains("no-such-label"));
}

TEST_F(AssetStoreTest, RegisteredLoadersAndFactories) {
    // Registered in upper case and loaded below as .fix, so suffixes match regardless of case. A
    // loader reports failure by filling ctx.error and returning null; the last argument lists the
    // types it can produce.
    AssetStore::RegisterLoader({".FIX"},
                               [](AssetLoadContext& ctx) -> std::unique_ptr<Asset> {
                                   if (ctx.contents.empty()) {
                                       ctx.error = "empty payload";
                                       return nullptr;
                                   }
                                   auto a = std::make_unique<CustomAsset>();
                                   a->payload = ctx.contents;
                                   return a;
                               },
                               {typeid(CustomAsset)});
    auto* custom = store().LoadAsset<CustomAsset>("Custom/Thing.fix");
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->payload, "custom payload");
    // The loader sets no name; the store derives it from the address.
    EXPECT_EQ(custom->name(), "Thing");

    TestSupport::LogCapture log;
    // The file is present and already loaded as CustomAsset, but the loader does not list
    // TextAsset, so the request is refused.
    EXPECT_EQ(store().LoadAsset<TextAsset>("Custom/Thing.fix"), nullptr);
    EXPECT_TRUE(log.Contains("cannot be loaded as TextAsset"));

    // A factory serves an address that has no file behind it.
    AssetStore::RegisterAssetFactory("Code/Glow",
                                     [] { return std::make_unique<Material>("Unlit/Color", "Glow"); });
    auto* glow = store().LoadAsset<Material>("Code/Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->shaderName(), "Unlit/Color");
    // The factory gives only the name "Glow"; the address is filled in by the store.
    EXPECT_EQ(glow->address(), "Code/Glow");
    // The fixture's SetUp does not remove factories, so the test takes its own out again.
    AssetStore::Unregister("Code/Glow");
}

TEST_F(AssetStoreTest, ResetCancelsPendingRequests) {
    bool called = false;
    auto handle = store().LoadAssetAsync<TextAsset>("Text/Hello", [&](TextAsset*) { called = true; });
    // Drops the request before any frame could deliver it: the callback is not run, not even with
    // null, and the handle stays unfinished.
    store().Reset();
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.isDone());
}

}  // namespace
