/*
 * Runs the view system frame by frame against fixture templates: opening, hiding, closing and
 * preloading views by type, the four canvas layers, the open animation and flying items. The
 * system creates the views itself, so they report back by appending each lifecycle hook to one
 * shared journal, which the tests compare with the expected order. The fixture registers the
 * template folder and empties the journal before each test. An uncached template needs frames to
 * arrive, while a cached one opens inside the call; several tests depend on that difference.
 */
#include "BuildPaths.h"
#include "framework/view/UISystem.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/view/IFlyItemPlayer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using NimbusFramework::BaseView;
using NimbusFramework::IFlyItemPlayer;
using NimbusFramework::UISystem;
using NimbusFramework::ViewArgs;

namespace {

// Kept at file scope so that views built by the system can write to it without being handed a
// sink. Tests also clear it midway, so a comparison covers just the calls that follow.
std::vector<std::string> journal;

// Joins the arguments without a separator: {7} gives "7" and {1, 2} would give "12". Anything that
// is not an int becomes "?", and an empty list gives an empty string, so the entry then ends at
// its colon.
std::string Describe(const ViewArgs& args) {
    std::string out;
    for (const auto& a : args)
        out += a.type() == typeid(int) ? std::to_string(std::any_cast<int>(a)) : std::string("?");
    return out;
}

// Records its hooks as "<name>.<hook>[:args]".
class JournalView : public BaseView {
public:
    void OnInit(const ViewArgs& args) override {
        BaseView::OnInit(args);
        journal.push_back(panelName() + ".OnInit:" + Describe(args));
    }
    // Unlike OnInit, this and the remaining hooks do not forward to the base; they only record.
    void OnShow(const ViewArgs& args) override {
        journal.push_back(panelName() + ".OnShow:" + Describe(args));
    }
    void OnHide() override { journal.push_back(panelName() + ".OnHide"); }
    void OnClose() override { journal.push_back(panelName() + ".OnClose"); }
    void OnDispose() override { journal.push_back(panelName() + ".OnDispose"); }
};

// Starts its animation from OnInit, after the journal entry. A hidden view that is opened again
// gets OnShow alone, so the animation belongs to a new instance and not to a re-show.
class PopupTestView : public JournalView {
public:
    void OnInit(const ViewArgs& args) override {
        JournalView::OnInit(args);
        PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
    }
};
// Views are looked up by type and their templates by the type's name, so each fixture template
// needs a class of its own even where the behaviour is the same.
class HudTestView : public JournalView {};
class ListTestView : public JournalView {};
// CloseAll and CloseExclude leave this type open.
class TipsView : public JournalView {};
// Its template loads but carries no component of this type.
class MismatchedTestView : public JournalView {};
class MissingTestView : public JournalView {};

// Stands in for the component that plays flying items. It keeps a line "<count> <path or template
// name>" per call but just the latest parent, and it ignores both positions.
struct FlyRecorder : Engine::Component, IFlyItemPlayer {
    std::vector<std::string> calls;
    Engine::Transform* parent = nullptr;
    void Play(int count, const std::string& path, const glm::vec3& from, const glm::vec3& to,
              Engine::Transform* p) override {
        calls.push_back(std::to_string(count) + " " + path);
        parent = p;
    }
    void Play(int count, Engine::Prefab* tpl, const glm::vec3&, const glm::vec3&,
              Engine::Transform* p) override {
        calls.push_back(std::to_string(count) + " " + tpl->name());
        parent = p;
    }
};

class UISystemTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        journal.clear();
        Engine::AssetStore::AddRoot(kRoot, true);
        ui = UISystem::Instance();
    }
    // The base is torn down before the store is reset, and the folder is removed last, so the next
    // SetUp can add it afresh.
    void TearDown() override {
        GameFixture::TearDown();
        Engine::AssetStore::Instance().Reset();
        Engine::AssetStore::RemoveRoot(kRoot);
    }
    // Steps up to five frames until the open callback delivers the view, and returns null if it
    // has not come by then. With a cached template or an existing instance the callback runs
    // inside Open, so no frame passes.
    template <class T>
    T* OpenNow(ViewArgs args = {}) {
        T* opened = nullptr;
        ui->Open<T>([&](T* v) { opened = v; }, std::move(args));
        for (int i = 0; i < 5 && !opened; ++i)
            Frames(1);
        return opened;
    }
    Engine::Transform* Layer(UISystem::Layer l) { return ui->GetLayer(l); }

    const std::string kRoot = std::string(TEMPODRIVE_TEST_FIXTURES) + "/framework";
    UISystem* ui = nullptr;
};

// The loop index serves as enum value, name index and expected sorting order at once, so the Layer
// enum has to run Bottom = 0, Middle = 1, Top = 2, Tip = 3.
TEST_F(UISystemTest, LayersAreCanvasesInDrawOrderUnderTheSystemWithItsCamera) {
    const char* names[] = {"Bottom", "Middle", "Top", "Tip"};
    for (int i = 0; i < 4; ++i) {
        Engine::Transform* layer = Layer(static_cast<UISystem::Layer>(i));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->gameObject()->name(), names[i]);
        EXPECT_EQ(layer->parent(), ui->transform());
        EXPECT_EQ(layer, ui->transform()->Find(names[i]));
        auto* canvas = layer->gameObject()->GetComponent<Engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->sortingOrder(), i);
        if (i > 0) {
            // Asks for a later sibling, not the very next one, so other children may sit between
            // two layers.
            EXPECT_GT(layer->GetSiblingIndex(),
                      Layer(static_cast<UISystem::Layer>(i - 1))->GetSiblingIndex());
        }
    }
    ASSERT_TRUE(ui->UICamera);
    EXPECT_EQ(ui->UICamera->renderType, Engine::Camera::RenderType::Overlay);
    EXPECT_EQ(ui->UICamera->transform()->position(), glm::vec3(0, 0, -10));
}

// The first call starts the load; the second finds it under way, and both its callback and its
// argument {2} are dropped. That is why the journal holds the argument 1 alone.
TEST_F(UISystemTest, OpeningAnUncachedViewTwiceInOneFrameMakesOneInstance) {
    TestSupport::LogCapture log;
    int first = 0, second = 0;
    ui->Open<PopupTestView>([&](PopupTestView*) { ++first; }, {1});
    ui->Open<PopupTestView>([&](PopupTestView*) { ++second; }, {2});
    EXPECT_TRUE(log.Contains("PopupTestView is loading."));
    EXPECT_FALSE(ui->Contains<PopupTestView>());  // not before the template arrives
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Layer(UISystem::Layer::Top)->childCount(), 1);
    // One opening runs both hooks, OnInit before OnShow, and passes the same arguments to each.
    EXPECT_EQ(journal, (std::vector<std::string>{"PopupTestView.OnInit:1", "PopupTestView.OnShow:1"}));

    // Placed on its template's layer with a clean local placement.
    PopupTestView* view = ui->Get<PopupTestView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->parent(), Layer(UISystem::Layer::Top));
    EXPECT_EQ(view->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(view->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_NEAR(view->transform()->localEulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(UISystemTest, OpeningAHiddenViewShowsTheSameInstanceInFrontWithNewArguments) {
    PopupTestView* popup = OpenNow<PopupTestView>({1});
    ASSERT_NE(popup, nullptr);
    // Hiding deactivates the object but keeps the view registered, which lets the later Open find
    // it again.
    ui->Hide<PopupTestView>();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(ui->Contains<PopupTestView>());
    ListTestView* list = OpenNow<ListTestView>();  // same layer, now in front
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(popup->transform()->GetSiblingIndex(), 0);

    journal.clear();
    PopupTestView* again = nullptr;
    ui->Open<PopupTestView>([&](PopupTestView* v) { again = v; }, {7});
    EXPECT_EQ(again, popup);  // inside the call
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // Reopening moves the popup from index 0 to 1, the last of the two children, and the list
    // drops to 0. The journal then shows OnShow without a second OnInit.
    EXPECT_EQ(popup->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"PopupTestView.OnShow:7"});

    // Show brings a view to the front just as Open does, with new arguments but no callback.
    ui->Show<ListTestView>({3});
    EXPECT_EQ(list->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(journal.back(), "ListTestView.OnShow:3");
}

TEST_F(UISystemTest, CloseDestroysTheInstanceAndReopeningUsesTheCachedTemplate) {
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // tell.
    Engine::Ref<PopupTestView> first(OpenNow<PopupTestView>());
    ASSERT_TRUE(first);
    ASSERT_TRUE(ui->IsTemplateCached("PopupTestView"));
    Engine::Prefab* tpl =
        Engine::AssetStore::Instance().LoadAsset<Engine::Prefab>("UI/UIView/PopupTestView.tpl");
    // LoadAsset adds a reference of its own: if the count reads 2 here, 1 was held before. The
    // pointer stays usable after the release because the system's template cache still holds the
    // prefab.
    const int refs = Engine::AssetStore::Instance().RefCount(tpl) - 1;  // without the one just taken
    Engine::AssetStore::Instance().Release(tpl);

    journal.clear();
    ui->Close<PopupTestView>();
    // Both hooks run and the view is unregistered inside Close, without an OnHide. The object
    // itself goes a frame later, hence the step before the reference is checked.
    EXPECT_EQ(journal, (std::vector<std::string>{"PopupTestView.OnClose", "PopupTestView.OnDispose"}));
    EXPECT_FALSE(ui->Contains<PopupTestView>());
    Frames(1);
    EXPECT_FALSE(first);

    journal.clear();
    PopupTestView* second = nullptr;
    ui->Open<PopupTestView>([&](PopupTestView* v) { second = v; }, {4});
    ASSERT_NE(second, nullptr);  // cached: inside the call
    EXPECT_EQ(journal, (std::vector<std::string>{"PopupTestView.OnInit:4", "PopupTestView.OnShow:4"}));
    // Another instance from the cached template takes no further reference, so repeated opening
    // does not raise the count.
    EXPECT_EQ(Engine::AssetStore::Instance().RefCount(tpl), refs);
}

TEST_F(UISystemTest, CloseAllAndCloseExcludeSpareTheToastLine) {
    ASSERT_NE(OpenNow<TipsView>(), nullptr);
    journal.clear();
    ui->CloseAll();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(ui->Contains<TipsView>());

    OpenNow<HudTestView>();
    OpenNow<PopupTestView>();
    OpenNow<ListTestView>();
    journal.clear();
    ui->CloseExclude<PopupTestView>();
    // Views close in the order they were opened, and each finishes OnDispose before the next one
    // gets OnClose. The excluded popup, opened between the two, leaves no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"HudTestView.OnClose", "HudTestView.OnDispose",
                                                 "ListTestView.OnClose", "ListTestView.OnDispose"}));
    EXPECT_EQ(ui->openViewNames(), (std::vector<std::string>{"TipsView", "PopupTestView"}));
    ui->CloseAll();
    EXPECT_EQ(ui->openViewNames(), std::vector<std::string>{"TipsView"});
}

// The three calls differ in how they treat an absent view: Hide and Show stay silent, Close logs a
// warning, and Get logs an error and returns null.
TEST_F(UISystemTest, HideGetAndCloseOfAViewThatIsNotOpen) {
    TestSupport::LogCapture log;
    ui->Hide<PopupTestView>();
    ui->Show<PopupTestView>();
    EXPECT_TRUE(log.lines().empty());

    ui->Close<PopupTestView>();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "PopupTestView尚未打开,请勿尝试关闭.");

    EXPECT_EQ(ui->Get<PopupTestView>(), nullptr);
    EXPECT_TRUE(log.Contains("不存在面板PopupTestView."));
    // The earlier warning from Close does not count as an error, so the one counted here comes
    // from Get.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(journal.empty());
}

// The list and the popup share the Top layer, and the popup comes second, so it must be the last
// child. The HUD opened between them lands in Bottom and does not disturb that order.
TEST_F(UISystemTest, ANewViewIsFrontMostInItsLayerAndHigherLayersStayAbove) {
    OpenNow<ListTestView>();
    HudTestView* hud = OpenNow<HudTestView>();
    PopupTestView* popup = OpenNow<PopupTestView>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(popup, nullptr);
    Engine::Transform* top = Layer(UISystem::Layer::Top);
    EXPECT_EQ(top->GetChild(top->childCount() - 1), popup->transform());
    EXPECT_EQ(hud->transform()->parent(), Layer(UISystem::Layer::Bottom));

    auto order = Engine::Canvas::DrawOrder();
    // The rank is the canvas's position in the draw order; a lower rank is drawn earlier and so
    // lies underneath.
    auto rank = [&](UISystem::Layer l) {
        auto* c = Layer(l)->gameObject()->GetComponent<Engine::Canvas>();
        return std::find(order.begin(), order.end(), c) - order.begin();
    };
    EXPECT_LT(rank(UISystem::Layer::Bottom), rank(UISystem::Layer::Middle));
    EXPECT_LT(rank(UISystem::Layer::Middle), rank(UISystem::Layer::Top));
    EXPECT_LT(rank(UISystem::Layer::Top), rank(UISystem::Layer::Tip));
}

TEST_F(UISystemTest, OpenAnimationFadesAndScalesOnUnscaledTime) {
    // With scaled time at a standstill, the end values below can be reached only if the animation
    // counts unscaled time.
    Engine::Time::setTimeScale(0.0f);  // a paused race
    PopupTestView* popup = OpenNow<PopupTestView>();
    ASSERT_NE(popup, nullptr);
    auto* bg = popup->transform()->Find("ImgBG")->gameObject()->GetComponent<Engine::Image>();
    Engine::Transform* main = popup->transform()->Find("Main");
    Frames(30);
    EXPECT_NEAR(bg->alpha(), 0.85f, 1e-4f);
    EXPECT_NEAR(main->localScale().x, 1.0f, 1e-4f);
    Engine::Time::setTimeScale(1.0f);

    // Starting values are set at once.
    ui->Close<PopupTestView>();
    // Cleared so that the assertion proves the callback ran inside Open. No frame passes after
    // that, so the values read are the ones the animation starts from.
    popup = nullptr;
    ui->Open<PopupTestView>([&](PopupTestView* v) { popup = v; });
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(popup->transform()->Find("ImgBG")->gameObject()->GetComponent<Engine::Image>()->alpha(),
                0.25f, 1e-4f);
    EXPECT_NEAR(popup->transform()->Find("Main")->localScale().x, 0.25f, 1e-4f);
}

// Covers two failures, a template without its view component and one that cannot be loaded.
// Neither may call back, and the child counts show that no half-made instance is left in the
// layers.
TEST_F(UISystemTest, BrokenOrMissingTemplatesLogAndOpenNothing) {
    TestSupport::LogCapture log;
    int opened = 0;
    ui->Open<MismatchedTestView>([&](MismatchedTestView*) { ++opened; });
    ui->Open<MissingTestView>([&](MissingTestView*) { ++opened; });
    Frames(3);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(ui->Contains<MismatchedTestView>());
    EXPECT_TRUE(log.Contains("界面模板MismatchedTestView没有MismatchedTestView视图组件"));
    EXPECT_TRUE(log.Contains("UI/UIView/MissingTestView.tpl"));
    EXPECT_EQ(Layer(UISystem::Layer::Middle)->childCount(), 0);
    Frames(1);
    EXPECT_EQ(Layer(UISystem::Layer::Bottom)->childCount(), 0);

    // A template that never arrived stays "loading".
    log.Clear();
    ui->Open<MissingTestView>([&](MissingTestView*) { ++opened; });
    Frames(3);
    EXPECT_TRUE(log.Contains("MissingTestView is loading."));
    EXPECT_EQ(opened, 0);
}

TEST_F(UISystemTest, PreLoadCachesWithoutOpening) {
    Engine::Prefab* got = nullptr;
    // PreLoad hands over the prefab, not a view. The Open below then succeeds without a frame
    // step, which shows that the template came from the cache.
    ui->PreLoad<HudTestView>([&](Engine::Prefab* p) { got = p; });
    Frames(2);
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(ui->Contains<HudTestView>());
    HudTestView* hud = nullptr;
    ui->Open<HudTestView>([&](HudTestView* v) { hud = v; });
    EXPECT_NE(hud, nullptr);
}

TEST_F(UISystemTest, FlyingItemsGoToThePlayerOnTheTipLayer) {
    TestSupport::LogCapture log;
    // No player is attached yet, so the request ends in one error. It is not kept for later: the
    // recorder added next sees just the two calls that follow.
    ui->PlayFlyItem(30, "UI/Entity/ObjCoin", glm::vec3(0), glm::vec3(1));
    EXPECT_EQ(log.ErrorCount(), 1);

    auto* fly = ui->gameObject()->AddComponent<FlyRecorder>();
    ui->PlayFlyItem(30, "UI/Entity/ObjCoin", glm::vec3(0), glm::vec3(1));
    // A prefab built in code from a name and a builder function, to reach the overload that takes
    // a template instead of a path.
    Engine::Prefab key("ObjKey",
                       [](Engine::Transform* p) { return Engine::Prefab::CreateRoot("ObjKey", p); });
    ui->PlayFlyItem(2, &key, glm::vec3(0), glm::vec3(1));
    EXPECT_EQ(fly->calls, (std::vector<std::string>{"30 UI/Entity/ObjCoin", "2 ObjKey"}));
    EXPECT_EQ(fly->parent, Layer(UISystem::Layer::Tip));
}

}  // namespace
