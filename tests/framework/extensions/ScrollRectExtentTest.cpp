/*
 * Checks the normalized scroll position that brings a chosen row to the middle of the view. The
 * fixture builds a fixed list whose geometry can be worked out by hand. The test compares computed
 * positions with those fractions, applies one of them, and measures the row's real distance from
 * the view's centre.
 */
#include "framework/extensions/ScrollRectExtent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::ScrollRectExtent;

namespace {

Engine::RectTransform* Rect(Engine::GameObject* go) {
    return dynamic_cast<Engine::RectTransform*>(go->transform());
}

class ScrollRectExtentTest : public TestSupport::GameFixture {
protected:
    // A 200 x 100 view over a 200 x 1000 list anchored at its top, with ten 100-unit rows.
    void SetUp() override {
        GameFixture::SetUp();
        Engine::GameObject* viewObject = Engine::GameObject::CreateUI("Scroll");
        Rect(viewObject)->setSizeDelta({200, 100});
        scroll = viewObject->AddComponent<Engine::ScrollRect>();
        content = Rect(Engine::GameObject::CreateUI("Content", viewObject->transform()));
        content->setAnchorMin({0.5f, 1});
        content->setAnchorMax({0.5f, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({200, 1000});
        // With anchor and pivot both at the top edge, offset zero puts the list's top on the
        // view's top, which is normalized position 1.
        content->setAnchoredPosition({0, 0});
        scroll->setContent(content);
        scroll->setHorizontal(false);
        for (int i = 0; i < 10; ++i) {
            auto* row = Rect(Engine::GameObject::CreateUI("Row" + std::to_string(i), content));
            row->setAnchorMin({0.5f, 1});
            row->setAnchorMax({0.5f, 1});
            row->setPivot({0.5f, 1});
            row->setSizeDelta({200, 100});
            row->setAnchoredPosition({0, -100.0f * i});
            rows[i] = row;
        }
    }
    float CentreOffset(const Engine::RectTransform* row) {
        glm::vec3 v[4], r[4];
        Rect(scroll->gameObject())->GetWorldCorners(v);
        row->GetWorldCorners(r);
        // Corners 0 and 1 are the two ends of one vertical side, so their mean is the rect's
        // middle height; zero means the row is centred.
        return (r[0].y + r[1].y) * 0.5f - (v[0].y + v[1].y) * 0.5f;
    }
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* rows[10] = {};
};

TEST_F(ScrollRectExtentTest, TheTargetRowEndsUpInTheMiddleUnlessTheListEndsFirst) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4);  // at the top
    const glm::vec2 p = ScrollRectExtent::CenterPoint(scroll, rows[4]);
    // Row 4 has its middle 450 below the list's top and half the view is 50, so the list must move
    // 400 of its 1000 - 100 = 900 scrollable units, giving about 0.556.
    EXPECT_NEAR(p.y, 1.0f - 400.0f / 900.0f, 1e-4);
    scroll->setNormalizedPosition(p);
    EXPECT_NEAR(CentreOffset(rows[4]), 0.0f, 1e-2);

    // From there, the first and last rows clamp at the ends.
    EXPECT_NEAR(ScrollRectExtent::CenterPoint(scroll, rows[9]).y, 0.0f, 1e-4);
    // The view is now centred on row 4, yet results stay absolute: row 0 needs 50 - 50 = 0 units
    // and row 7 needs 750 - 50 = 700.
    EXPECT_NEAR(ScrollRectExtent::CenterPoint(scroll, rows[0]).y, 1.0f, 1e-4);
    EXPECT_NEAR(ScrollRectExtent::CenterPoint(scroll, rows[7]).y, 1.0f - 700.0f / 900.0f, 1e-4);
}

}  // namespace
