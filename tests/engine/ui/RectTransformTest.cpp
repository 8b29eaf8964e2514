#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

class RectTransformTest : public UITest::CanvasFixture {};

// Lower-left corner of a rect in canvas space (canvas centred at the origin).
glm::vec2 LowerLeft(RectTransform* rt) {
    glm::vec3 c[4];
    rt->GetWorldCorners(c);
    return glm::vec2(c[0]);
}

TEST_F(RectTransformTest, AnchorsPivotAndStretchPlaceTheRectInItsParent) {
    // Parent 1000 x 500 centred on the canvas: lower-left at (-500, -250).
    GameObject* parent = Node("Parent", nullptr, {0, 0}, {1000, 500});
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        glm::vec2 size, lowerLeft;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {-50, -25}},
        {"top-left corner, pivot at its own top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         {100, 50},
         {-490, 180}},
        {"bottom-right, pivot at centre",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {-60, 40},
         {120, 80},
         {120, 80},
         {380, -250}},
        {"full stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 0},
         {-30, -40},
         {970, 460},
         {-480, -230}},
        {"horizontal band at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {1000, 100}, {-500, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::CreateUI(c.name, parent->transform());
        RectTransform* rt = Rect(g);
        rt->SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.pos, c.sizeDelta);
        EXPECT_FLOAT_EQ(rt->size().x, c.size.x);
        EXPECT_FLOAT_EQ(rt->size().y, c.size.y);
        EXPECT_NEAR(LowerLeft(rt).x, c.lowerLeft.x, 1e-3);
        EXPECT_NEAR(LowerLeft(rt).y, c.lowerLeft.y, 1e-3);
    }
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParentsSizeAndPivot) {
    GameObject* outer = Node("Outer", nullptr, {0, 0}, {800, 600});
    GameObject* inner = GameObject::CreateUI("Inner", outer->transform());
    Rect(inner)->Stretch(100, 100, 100, 100);  // 600 x 400
    GameObject* leaf = GameObject::CreateUI("Leaf", inner->transform());
    Rect(leaf)->SetLayout({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});  // top-right corner of inner
    glm::vec3 c[4];
    Rect(leaf)->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 300, 1e-3);
    EXPECT_NEAR(c[2].y, 200, 1e-3);

    // Resizing and re-pivoting the outer rect moves everything anchored inside it.
    Rect(outer)->setPivot({0, 0});  // the rect's lower-left is now at the old centre
    Rect(outer)->setSizeDelta({1000, 600});
    Rect(leaf)->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 900, 1e-3);
    EXPECT_NEAR(c[2].y, 500, 1e-3);
    EXPECT_TRUE(Rect(leaf)->ContainsWorldPoint({880, 480}));
    EXPECT_FALSE(Rect(leaf)->ContainsWorldPoint({840, 480}));
}

TEST_F(RectTransformTest, DirectTransformWritesAndReparentingStayConsistentWithTheAnchors) {
    GameObject* a = Node("A", nullptr, {-200, 0}, {400, 400});
    GameObject* b = Node("B", nullptr, {300, 0}, {200, 200});
    Rect(b)->setPivot({0, 0});
    GameObject* child = Node("Child", a, {10, 20}, {50, 50});

    // A write that bypasses the rect setters is taken into anchoredPosition.
    child->transform()->setLocalPosition({30, 40, 0});
    EXPECT_EQ(Rect(child)->anchoredPosition(), glm::vec2(30, 40));

    // Keeping the world position: the anchored position is recomputed against the new parent.
    glm::vec3 before = child->transform()->position();
    child->transform()->SetParent(b->transform(), true);
    Rect(child)->Refresh();
    EXPECT_NEAR(child->transform()->position().x, before.x, 1e-3);
    // B's anchor reference (its centre) is 100,100 from its lower-left pivot.
    glm::vec2 expected = glm::vec2(before) - glm::vec2(300, 0) - glm::vec2(100, 100);
    EXPECT_NEAR(Rect(child)->anchoredPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(Rect(child)->anchoredPosition().y, expected.y, 1e-3);

    // Keeping the local values: the rect is re-placed from its anchors in the new parent.
    child->transform()->SetParent(a->transform(), false);
    Rect(child)->setAnchoredPosition({0, 0});
    GameObject* fresh = GameObject::CreateUI("Fresh", b->transform());  // under a lower-left pivot
    Rect(fresh)->Refresh();
    EXPECT_NEAR(fresh->transform()->position().x, 400, 1e-3);  // B's centre
    EXPECT_NEAR(fresh->transform()->position().y, 100, 1e-3);
}

TEST_F(RectTransformTest, RootCanvasTakesTheScreenSizeOverItsScaleFactor) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(Rect(canvasObject)->size(), Canvas::defaultReferenceResolution());
    // Half the pixels in both directions: same canvas size at scale 0.5.
    Canvas::SetScreenSize({562.5f, 1218.0f});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_NEAR(Rect(canvasObject)->size().x, 1125, 1e-2);
    // A wider screen: width and height scales blended half and half in log space.
    Canvas::SetScreenSize({1125.0f * 2, 2436.0f});
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-4);
    glm::vec2 world = glm::vec2(canvas->ScreenToWorldPoint({0, 0}));
    EXPECT_NEAR(world.x, -Rect(canvasObject)->size().x / 2, 1e-2);
    glm::vec2 back = canvas->WorldToScreenPoint(glm::vec3(world, 0));
    EXPECT_NEAR(back.x, 0, 1e-2);
    EXPECT_NEAR(back.y, 0, 1e-2);
}

}  // namespace
