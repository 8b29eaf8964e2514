/*
 * Drives a virtual list, which shows many data items with a few reused row objects, through
 * scrolling, reloading and jumping to a row. Rows report their spawns to a shared journal, while
 * geometry helpers work out independently which values ought to be visible. A test sets the data,
 * runs frames so that rows appear, then moves the content and compares the rows with that
 * calculation. The content offset grows as the list scrolls down, and recycling happens in frames,
 * so a scroll step also runs one.
 */
#include "framework/list/VirtualListComponent.h"

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/list/IVirtualListItem.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using NimbusFramework::IVirtualListItem;
using NimbusFramework::VirtualListComponent;

namespace {

// Kept outside the rows so that it outlasts their reuse: a recycled row adds to spawned again, but
// not to creates.
struct Journal {
    std::vector<int> spawned;  // data values in spawn order
    int creates = 0;
    int unspawns = 0;
};
// BuildRow is a plain function that takes just a parent, so rows reach the journal through a
// global. SetUp points it at the fixture's journal before a row can be made.
Journal* g_journal = nullptr;

class Row : public IVirtualListItem {
public:
    int value = -1;
    void OnCreate() override { ++g_journal->creates; }
    void OnSpawn(const std::any& data) override {
        value = std::any_cast<int>(data);
        g_journal->spawned.push_back(value);
    }
    void OnUnSpawn() override {
        // Test data starts at 0, so an idle row left among the items would show up as -1 in the
        // comparisons.
        value = -1;
        ++g_journal->unspawns;
    }
};

Engine::GameObject* BuildRow(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::Prefab::CreateRoot("Row", parent, true);
    root->AddComponent<Row>();
    return root;
}

Engine::RectTransform* Rect(Engine::Transform* t) {
    return dynamic_cast<Engine::RectTransform*>(t);
}

std::vector<std::any> Numbers(int count) {
    std::vector<std::any> data;
    for (int i = 0; i < count; ++i)
        data.emplace_back(i);
    return data;
}

// A 1000-unit-high view with rows 180 high and 20 apart: ceiling(1000 / 200) + 1 = 6 row objects.
class VirtualListComponentTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g_journal = &journal;
        Engine::GameObject* view = Engine::GameObject::CreateUI("Scroll");
        Rect(view->transform())->setSizeDelta({600, 1000});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->setHorizontal(false);
        // Free movement without inertia leaves the content where a test puts it, so offsets can be
        // compared as plain numbers.
        scroll->setMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        scroll->setInertia(false);
        list = view->AddComponent<VirtualListComponent>();
        list->itemTemplate = &prefab;
        list->itemSize = {600, 180};
        list->itemSpace = {0, 20};
    }
    void TearDown() override {
        g_journal = nullptr;
        GameFixture::TearDown();
    }

    // Row objects made from the template, in the list or idle in the pool.
    int RowObjects() const {
        // Idle rows sit under the scroll object and shown ones under the content, so both are
        // searched; children without a Row add nothing.
        int count = 0;
        for (Engine::Transform* t :
             {scroll->transform(), static_cast<Engine::Transform*>(list->content.get())})
            for (int i = 0; i < t->childCount(); ++i)
                count += t->GetChild(i)->gameObject()->GetComponent<Row>() ? 1 : 0;
        return count;
    }
    // Data values whose rows lie at least partly inside the view at the content's present offset.
    std::set<int> VisibleValues(int count) const {
        const float offset = list->content->anchoredPosition().y;
        std::set<int> out;
        for (int i = 0; i < count; ++i) {
            // The view runs from 0 down to -1000. At offset 150 row 0 spans 150 to -30 and still
            // counts; at offset 180 its bottom is at 0 and it does not.
            const float topY = -200.0f * static_cast<float>(i) + offset;
            if (topY > -1000.0f && topY - 180.0f < 0.0f)
                out.insert(i);
        }
        return out;
    }
    std::set<int> ShownValues() const {
        std::set<int> out;
        for (IVirtualListItem* item : list->items())
            out.insert(static_cast<Row*>(item)->value);
        return out;
    }
    void ScrollBy(float dy) {
        Engine::RectTransform* content = list->content.get();
        content->setAnchoredPosition(content->anchoredPosition() + glm::vec2(0.0f, dy));
        Frames(1);
    }
    // Rows in the content, top to bottom, hold consecutive values at their slots.
    void ExpectRowsInOrder() {
        // Starts from the first shown value, so the check works at any scroll offset. A failed
        // ASSERT in here ends this helper alone; the calling test goes on.
        int expected = list->items().empty() ? 0 : static_cast<Row*>(list->items().front())->value;
        for (IVirtualListItem* item : list->items()) {
            ASSERT_EQ(static_cast<Row*>(item)->value, expected);
            ASSERT_EQ(Rect(item->transform())->anchoredPosition().y, -200.0f * static_cast<float>(expected));
            ++expected;
        }
    }

    Journal journal;
    Engine::Prefab prefab{"Row", BuildRow};
    Engine::ScrollRect* scroll = nullptr;
    VirtualListComponent* list = nullptr;
};

TEST_F(VirtualListComponentTest, TwoThousandRowsScrollTopToBottomAndBackWithSixObjectsEachRowOnceInOrder) {
    const int count = 2000;
    list->Init(Numbers(count));
    Frames(3);
    ASSERT_EQ(list->maxShowCount, 6);
    ASSERT_EQ(journal.spawned, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(journal.creates, 6);

    // Down to the end at 150 units a frame (under one row pitch, the most one recycle a frame keeps up with).
    const float end = 200.0f * count - 1000.0f;
    while (list->content->anchoredPosition().y < end) {
        // The last step is cut to the distance left, so the loop lands on end, 200 * 2000 - 1000 =
        // 399000, instead of passing it.
        ScrollBy(std::min(150.0f, end - list->content->anchoredPosition().y));
        ASSERT_EQ(RowObjects(), 6);
        ASSERT_EQ(static_cast<int>(list->items().size()), 6);
        const std::set<int> visible = VisibleValues(count), shown = ShownValues();
        for (int v : visible)
            ASSERT_TRUE(shown.count(v))
                << "row " << v << " visible but not shown at offset " << list->content->anchoredPosition().y;
        ExpectRowsInOrder();
    }
    Frames(3);  // recycling stops at the last data item
    EXPECT_EQ(static_cast<Row*>(list->items().back())->value, count - 1);
    std::vector<int> expected(count);
    for (int i = 0; i < count; ++i)
        expected[i] = i;
    EXPECT_EQ(journal.spawned, expected);  // every row once, in order
    EXPECT_EQ(journal.creates, 6);         // nothing made after the pool was filled
    // The space lies between rows and not after the last one, hence 400000 - 20 = 399980.
    EXPECT_EQ(list->content->sizeDelta().y, 200.0f * count - 20.0f);

    // And back to the top: rows reappear in reverse order and recycling stops at index 0.
    journal.spawned.clear();
    while (list->content->anchoredPosition().y > 0.0f) {
        ScrollBy(-std::min(150.0f, list->content->anchoredPosition().y));
        ASSERT_EQ(RowObjects(), 6);
        for (int v : VisibleValues(count))
            ASSERT_TRUE(ShownValues().count(v)) << v;
        ExpectRowsInOrder();
    }
    Frames(3);
    EXPECT_EQ(static_cast<Row*>(list->items().front())->value, 0);
    // Rows 1994 to 1999 are still shown at the bottom, so the way up spawns the other 1994, from
    // 1993 down to 0.
    ASSERT_EQ(journal.spawned.size(), static_cast<size_t>(count - 6));
    EXPECT_EQ(journal.spawned.front(), count - 7);
    EXPECT_EQ(journal.spawned.back(), 0);
}

TEST_F(VirtualListComponentTest, FewerItemsThanObjectsShowsThemAllAndNeverRecycles) {
    list->Init(Numbers(3));
    Frames(3);
    EXPECT_EQ(ShownValues(), (std::set<int>{0, 1, 2}));
    // Three rows of 180 and two spaces of 20 make 580.
    EXPECT_EQ(list->content->sizeDelta().y, 580.0f);
    // Moves 2000 units in total, far past the content, where a longer list would have recycled
    // rows.
    for (int i = 0; i < 20; ++i)
        ScrollBy(100.0f);
    EXPECT_EQ(journal.spawned, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(journal.unspawns, 0);
}

TEST_F(VirtualListComponentTest, ResetSourcesWithoutReloadKeepsTheRowsUntilReLoad) {
    list->Init(Numbers(50));
    Frames(3);
    for (int i = 0; i < 10; ++i)
        ScrollBy(150.0f);
    std::vector<std::any> letters;
    for (int i = 100; i < 110; ++i)
        letters.emplace_back(i);
    const std::set<int> before = ShownValues();
    list->ResetSources(letters, false);
    EXPECT_EQ(ShownValues(), before);

    // The old offset of 1500 lies beyond the new list, whose ten rows allow at most 1980 - 1000 =
    // 980, so the old place could not be kept.
    list->ReLoad();
    EXPECT_EQ(ShownValues(), (std::set<int>{100, 101, 102, 103, 104, 105}));
    EXPECT_EQ(list->content->anchoredPosition().y, 0.0f);  // back at the top
    EXPECT_EQ(RowObjects(), 6);

    list->ResetSources({}, true);  // an empty list shows nothing
    EXPECT_TRUE(list->items().empty());
    EXPECT_EQ(RowObjects(), 6);
}

TEST_F(VirtualListComponentTest, ScrollIntoViewCentresAHiddenRowLeavesAShownOneAndScrollsOnBothWays) {
    const int count = 50;
    list->Init(Numbers(count));
    list->ScrollIntoView(30);  // before the rows exist: done when they appear
    Frames(3);
    // Row 30 starts at 6000 and 1000 - 180 = 820 units of the view are left around it; half of
    // that above the row gives offset 5590.
    EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, 200.0f * 30 - (1000.0f - 180.0f) / 2);
    for (int v : VisibleValues(count))
        EXPECT_TRUE(ShownValues().count(v)) << v;
    ExpectRowsInOrder();
    EXPECT_EQ(RowObjects(), 6);

    const float before = list->content->anchoredPosition().y;
    // At offset 5590 row 29 spans 210 to 390 below the view's top, well inside its 1000 units.
    list->ScrollIntoView(29);  // wholly shown: nothing moves
    EXPECT_EQ(list->content->anchoredPosition().y, before);

    list->ScrollIntoView(count - 1);  // near the end: the last row sits at the bottom
    // Centring row 49 would take offset 9800 - 410 = 9390, but the content ends the scroll at 9980
    // - 1000 = 8980.
    EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, 200.0f * count - 20.0f - 1000.0f);
    EXPECT_GE(list->content->sizeDelta().y, 200.0f * count - 20.0f);

    // Back to the top and down again, every visible row shown on the way.
    while (list->content->anchoredPosition().y > 0.0f) {
        ScrollBy(-std::min(150.0f, list->content->anchoredPosition().y));
        for (int v : VisibleValues(count))
            ASSERT_TRUE(ShownValues().count(v)) << v;
        ExpectRowsInOrder();
    }
    Frames(3);
    EXPECT_EQ(static_cast<Row*>(list->items().front())->value, 0);
    list->ScrollIntoView(20);
    // From row 20's centred offset 3590, twenty steps of 150 reach 6590, still short of the end at
    // 8980.
    for (int i = 0; i < 20; ++i) {
        ScrollBy(150.0f);
        for (int v : VisibleValues(count))
            ASSERT_TRUE(ShownValues().count(v)) << v;
        ExpectRowsInOrder();
    }
    EXPECT_EQ(RowObjects(), 6);
}

TEST_F(VirtualListComponentTest, WithoutATemplateInitLogsAndBuildsNothing) {
    list->itemTemplate = nullptr;
    TestSupport::LogCapture log;
    // The refusal is logged by Init, and the frames after it show that no row building was left
    // pending.
    list->Init(Numbers(10));
    Frames(3);
    EXPECT_TRUE(log.Contains("未配置预制体,不能初始化"));
    EXPECT_TRUE(list->items().empty());
    EXPECT_FALSE(list->syncing());
}

}  // namespace
