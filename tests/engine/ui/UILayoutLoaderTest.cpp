/*
 * Builds UI trees from JSON templates, through the asset store and by direct calls to
 * UILayoutLoader::Build, and checks the objects, links and logged errors that result. The fixture
 * registers a factory for SampleView and the asset loader, then adds a folder of template files as
 * an asset root. Structural errors must yield no tree at all, while unknown components, values or
 * keys and broken links are logged and the rest is still built.
 */
#include "BuildPaths.h"
#include "engine/ui/UILayoutLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UILayoutContext.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// Stands in for a game view class registered by name.
class SampleView : public Component {
public:
    std::string layer;
    // Null until the deferred link set up by the factory has run.
    Text* title = nullptr;
    bool awakeSawTree = false;
    // True only if the title link is already set and a node deep in the tree can be found, which
    // shows that Awake came after both building and linking.
    void Awake() override { awakeSawTree = title && transform()->Find("Main/Tabs/TogB") != nullptr; }
};

class UILayoutLoaderTest : public UITest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        UIComponentFactory::Register(
            "SampleView", [](GameObject* go, const UIJson& json, UILayoutContext& ctx) {
                auto* view = go->AddComponent<SampleView>();
                view->layer = json.getString("layer");
                // The path leads to a node that may not exist yet when this component is created,
                // so the lookup waits until the tree is there. The lambda holds ctx by reference
                // and must therefore run while the context is alive.
                ctx.Defer([view, &ctx] { view->title = ctx.FindComponent<Text>("Main/Image/TxtName"); });
            });
        UILayoutLoader::RegisterAssetLoader();
        root = std::string(TEMPODRIVE_TEST_FIXTURES) + "/ui";
        AssetStore::AddRoot(root, true);
    }
    void TearDown() override {
        // The root and the SampleView factory were registered through static calls and would
        // otherwise carry over into the next test.
        AssetStore::Instance().Reset();
        AssetStore::RemoveRoot(root);
        UIComponentFactory::Unregister("SampleView");
        CanvasFixture::TearDown();
    }
    // Lets a test notice objects left behind at the top level of the scene by a failed build.
    size_t RootCount() const { return Runtime::Instance().scenes().activeScene()->rootCount(); }

    std::string root;
};

TEST_F(UILayoutLoaderTest, AViewTemplateLoadsFromTheAssetStoreAsTheNamedTree) {
    GameObject* view = AssetStore::Instance().Instantiate("UI/UIView/SampleView", canvasObject->transform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "SampleView");
    EXPECT_TRUE(view->activeInHierarchy());

    Transform* main = view->transform()->Find("Main");
    ASSERT_NE(main, nullptr);
    Transform* label = main->Find("Image/TxtName");
    ASSERT_NE(label, nullptr);
    auto* text = label->gameObject()->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "歌曲名称");
    EXPECT_EQ(text->fontSize(), 48);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(text->color(), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_FALSE(text->raycastTarget());

    auto* sample = view->GetComponent<SampleView>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->layer, "Middle");
    // Compares pointers: the deferred path lookup must give the very component found by walking
    // the tree.
    EXPECT_EQ(sample->title, text);
    EXPECT_TRUE(sample->awakeSawTree) << "Awake runs once the whole tree and its links exist";

    // Rects: the view fills the canvas; the image hangs 40 below the top of the 900 x 1200 panel.
    EXPECT_EQ(Rect(view)->size(), Canvas::defaultReferenceResolution());
    // The canvas is centred on the world origin, so a centred panel 1200 high has its top at 600
    // and the image's top edge belongs at 560. Corner 1 is the top left one.
    glm::vec3 corners[4];
    Rect(label->parent()->gameObject())->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 600 - 40, 1e-3);
    auto* fill = label->parent()->gameObject()->GetComponent<Image>();
    EXPECT_EQ(fill->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    // An alpha byte of D9 is 217, so the expected value is 217 / 255, about 0.851.
    EXPECT_FLOAT_EQ(view->transform()->Find("ImgBG")->gameObject()->GetComponent<Image>()->color().a,
                    0xD9 / 255.0f);

    // Links between nodes resolved by path.
    auto* togA = main->Find("Tabs/TogA")->gameObject()->GetComponent<Toggle>();
    auto* togB = main->Find("Tabs/TogB")->gameObject()->GetComponent<Toggle>();
    EXPECT_EQ(togA->group(), main->Find("Tabs")->gameObject()->GetComponent<ToggleGroup>());
    EXPECT_EQ(togA->graphic(), main->Find("Tabs/TogA/Light")->gameObject()->GetComponent<Image>());
    // Inactive nodes are built like the others and can still be found by path.
    EXPECT_FALSE(main->Find("Tabs/TogHidden")->gameObject()->activeSelf());
    auto* slider = main->Find("Volume")->gameObject()->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_EQ(slider->handleRect(), Rect(main->Find("Volume/Area/Handle")->gameObject()));

    // And it works: the layout group places the tabs, a click on TogB moves the group's choice.
    Frames(1);
    // The tabs get their places in the layout pass of a frame, so this comparison holds only after
    // the frame stepped above.
    EXPECT_LT(main->Find("Tabs/TogA")->position().x, main->Find("Tabs/TogB")->position().x);
    EXPECT_TRUE(Events().Click(togB->gameObject()));
    EXPECT_TRUE(togB->isOn());
    EXPECT_FALSE(togA->isOn());
    int closes = 0;
    main->Find("BtnClose")->gameObject()->GetComponent<Button>()->onClick.AddListener([&] { ++closes; });
    EXPECT_TRUE(Events().Click(main->Find("BtnClose")->gameObject()));
    EXPECT_EQ(closes, 1);

    // A second instance is built from the same loaded template.
    GameObject* again = AssetStore::Instance().Instantiate("UI/UIView/SampleView", canvasObject->transform());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, view);
    EXPECT_NE(again->transform()->Find("Main/Image/TxtName"), nullptr);
}

TEST_F(UILayoutLoaderTest, MalformedTemplatesBuildNothingAndSayWhere) {
    TestSupport::LogCapture log;
    // Build gets a null parent below, so a partly built tree that was not cleaned up would show as
    // an extra root object.
    const size_t before = RootCount();
    // Pairs a faulty template with a piece of the message it must cause. In the second case the
    // child 7 is no object and has no name, so it is shown as "?" under its parent: "B/?". The
    // path leaves out the root's own name, A.
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {"{\"name\": \"A\", \"children\": [", "not valid JSON"},
        {"{\"name\": \"A\", \"children\": [{\"name\": \"B\", \"children\": [7]}]}", "node \"B/?\""},
        {"{\"children\": [{\"name\": \"B\", \"components\": [{\"color\": \"#fff\"}]}]}", "needs a \"type\""},
        {"{\"rect\": {\"pos\": \"left\"}}", "rect.pos"},
        {"{\"children\": [{\"name\": \"a/b\"}]}", "must not contain '/'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cleared in each round, so the count of one error below belongs to this template alone.
        log.Clear();
        EXPECT_EQ(UILayoutLoader::Build(c.json, nullptr, "Bad"), nullptr);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.says));
        EXPECT_EQ(RootCount(), before);
    }

    // Through the asset store, a broken file fails its load with the reason.
    log.Clear();
    EXPECT_EQ(AssetStore::Instance().LoadAsset<Prefab>("UI/UIView/Missing"), nullptr);
    EXPECT_GE(log.ErrorCount(), 1);
}

TEST_F(UILayoutLoaderTest, UnknownComponentsAndBrokenLinksAreReportedButTheRestIsBuilt) {
    TestSupport::LogCapture log;
    // Holds three independent faults: a view class that is not registered, a targetGraphic path
    // that matches no node, and an alignment that is not a known value. Each costs one error,
    // which makes the 3 expected below.
    const char* json = R"({
        "name": "Partial", "active": false,
        "components": [{"type": "View", "class": "NoSuchView"}],
        "children": [
            {"name": "Btn", "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "Nope"}]},
            {"name": "Txt", "components": [{"type": "Text", "alignment": "Sideways"}]}
        ]})";
    GameObject* g = UILayoutLoader::Build(json, canvasObject->transform(), "Partial");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->activeSelf()) << "the template's own active flag is kept";
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("\"NoSuchView\""));
    EXPECT_TRUE(log.Contains("node \"Btn\""));
    EXPECT_TRUE(log.Contains("\"Sideways\""));
    // A broken link costs only the link; the Button itself stays on its node.
    EXPECT_NE(g->transform()->Find("Btn")->gameObject()->GetComponent<Button>(), nullptr);
    // A value that cannot be understood leaves the Text in place with UpperLeft alignment.
    EXPECT_EQ(g->transform()->Find("Txt")->gameObject()->GetComponent<Text>()->alignment(),
              TextAnchor::UpperLeft);
}

TEST_F(UILayoutLoaderTest, KeysNoOneReadsAreReportedWithTheFileAndNodeButTheRestIsBuilt) {
    TestSupport::LogCapture log;
    // SampleView reads "layer" at creation and looks up nothing else; Button's "targetGraphic" and
    // Toggle's links are read in deferred links; the unregistered component's settings are not its own.
    const char* json = R"({
        "name": "Keys", "colour": "#FFF",
        "components": [{"type": "View", "class": "SampleView", "layer": "Top", "layr": "Top"}],
        "children": [
            {"name": "Img", "rect": {"size": [10, 10], "sise": [1, 1]},
             "components": [{"type": "Image", "spriteAddress": "UI/Icon/Coin", "nativeSize": true}]},
            {"name": "Btn", "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "Btn"}]},
            {"name": "Nope", "components": [{"type": "NoSuchThing", "whatever": 1}]}
        ]})";
    GameObject* g = UILayoutLoader::Build(json, canvasObject->transform(), "Keys");
    ASSERT_NE(g, nullptr);
    // One error each for colour, layr, rect.sise and spriteAddress, and one for the unregistered
    // NoSuchThing, whose own key "whatever" adds none. The targetGraphic key adds none either,
    // although it is read only in a deferred link, so unread keys can be judged only after those
    // links have run.
    EXPECT_EQ(log.ErrorCount(), 5);
    // Node paths are relative to the template's root, which is itself written as ".". A key inside
    // the rect object is named with its prefix, as in "rect.sise".
    for (const char* says :
         {"node \".\": unknown key \"colour\"",
          "node \".\": unknown key \"layr\" of component \"SampleView\"",
          "node \"Img\": unknown key \"rect.sise\"",
          "node \"Img\": unknown key \"spriteAddress\" of component \"Image\"", "\"NoSuchThing\""})
        EXPECT_TRUE(log.Contains(says)) << says;
    // The correctly spelt key beside the misspelt one still takes effect.
    EXPECT_EQ(g->GetComponent<SampleView>()->layer, "Top");
    EXPECT_NE(g->transform()->Find("Img")->gameObject()->GetComponent<Image>(), nullptr);

    // A layout from the asset store is named by its file.
    log.Clear();
    // The message must give the file's path below the asset root with its extension, which the
    // address passed here leaves out.
    GameObject* typo = AssetStore::Instance().Instantiate("UI/UIView/TypoView");
    ASSERT_NE(typo, nullptr);
    EXPECT_TRUE(
        log.Contains("UI layout \"UI/UIView/TypoView.tpl\", node \".\": unknown key \"spriteAdress\" of "
                     "component \"Image\""));
    AssetStore::Instance().ReleaseInstance(typo);
}

}  // namespace
