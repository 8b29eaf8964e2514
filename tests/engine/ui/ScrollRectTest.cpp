/*
 * Scrolls a long vertical list by simulated finger drags and checks the content's offset, its
 * speed and which taps reach it. The content hangs from the top edge of the viewport, so its
 * anchored y is the distance scrolled: 0 at the top, growing as the finger moves up. Pointer
 * events are queued and inertia and spring-back advance with time, so each step needs frames to
 * show its effect.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

// A vertical list: a 600 x 1000 viewport over 3000 units of content hung from its top edge.
class ScrollRectTest : public UITest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        view = ImageNode("Scroll", nullptr, {0, 0}, {600, 1000});
        view->AddComponent<RectMask2D>();
        content = GameObject::CreateUI("Content", view->transform());
        // Anchor and pivot are both at the top centre, so y is 0 at the start. With 3000 units of
        // content in a 1000-unit view, the scroll range is 2000.
        Rect(content)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 3000});
        scroll = view->AddComponent<ScrollRect>();
        scroll->setContent(Rect(content));
        scroll->setHorizontal(false);
    }
    float Y() const { return Rect(content)->anchoredPosition().y; }
    // Drags up by step pixels per frame.
    void DragUp(glm::vec2 from, int frames, float step) {
        Events().PointerDown(0, from);
        // Press, moves and release each get a frame, which spreads the motion over time and gives
        // the fling its speed.
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Events().PointerMove(0, from + glm::vec2(0, step * i));
            Frames(1);
        }
        Events().PointerUp(0, from + glm::vec2(0, step * frames));
        Frames(1);
    }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOnUntilItStops) {
    int changes = 0;
    scroll->onValueChanged.AddListener([&](glm::vec2) { ++changes; });
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4) << "starts at the top";
    DragUp(CenterOf(view), 6, 30);
    // The drag follows the finger from where it began (past the threshold): 5 of the 6 steps.
    float released = Y();
    // Five steps of 30 make 150; the slack of 31 admits one step more or less.
    EXPECT_NEAR(released, 150.0f, 31.0f);
    EXPECT_GT(scroll->velocity().y, 100.0f);
    EXPECT_GT(changes, 0);

    Frames(1);
    EXPECT_GT(Y(), released) << "the fling goes on after the release";
    float previous = Y();
    int frames = 0;
    // The cap turns a fling that never stops into a failed check instead of an endless loop.
    while (scroll->velocity() != glm::vec2(0.0f) && frames < 600) {
        Frames(1);
        ++frames;
        EXPECT_GE(Y(), previous - 1e-3f);
        previous = Y();
    }
    EXPECT_LT(frames, 600) << "the fling stops";
    float rest = Y();
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_GT(rest, released + 20.0f);
    EXPECT_LE(rest, 2000.0f);
    // The normalized position runs from 1 at the top to 0 at the end of the 2000-unit range;
    // resting at 500 would give 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - rest / 2000.0f, 1e-3);
}

TEST_F(ScrollRectTest, APressStopsTheFlingAndElasticEdgesSpringBack) {
    DragUp(CenterOf(view), 6, 30);
    Frames(2);
    ASSERT_NE(scroll->velocity().y, 0.0f);
    Events().PointerDown(0, CenterOf(view));
    Frames(1);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    Events().PointerUp(0, CenterOf(view));
    Frames(1);

    // Pulled down past the top, it snaps back to the top once released.
    scroll->setNormalizedPosition({0, 1});
    glm::vec2 from = CenterOf(view);
    Events().PointerDown(0, from);
    for (int i = 1; i <= 5; ++i)
        Events().PointerMove(0, from - glm::vec2(0, 60.0f * i));
    Frames(1);
    EXPECT_LT(Y(), 0.0f);
    // The finger goes 5 x 60 = 300 units down, so content that followed it freely would pass -280.
    EXPECT_GT(Y(), -280.0f) << "pulling past the edge meets resistance";
    Events().PointerUp(0, from - glm::vec2(0, 300));
    Frames(120);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStaysInsideAndAButtonInTheListLosesItsClickToTheDrag) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    int clicks = 0;
    GameObject* row = ImageNode("Row", content, {0, 0}, {500, 200});
    // Replaces the placement given to ImageNode: the row now fills the content from 100 to 300
    // units below its top.
    Rect(row)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {500, 200});
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    EXPECT_TRUE(Events().Click(row));
    EXPECT_EQ(clicks, 1);

    glm::vec2 from = CenterOf(row);
    Events().PointerDown(0, from);
    for (int i = 1; i <= 5; ++i)
        Events().PointerMove(0, from - glm::vec2(0, 60.0f * i));
    Events().PointerUp(0, from - glm::vec2(0, 300));
    Frames(30);
    EXPECT_EQ(clicks, 1) << "the drag took the press";
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "clamped at the top";

    // Scrolled so the row sits just above the viewport, still on screen: the mask hides it from taps.
    scroll->setVerticalNormalizedPosition(0.8f);
    // 0.8 leaves (1 - 0.8) x 2000 = 400 units scrolled. The row, 100 to 300 below the content's
    // top, then lies 100 to 300 above the viewport's top edge.
    EXPECT_NEAR(Y(), 400.0f, 0.02f);
    EXPECT_FALSE(Events().Click(row));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
