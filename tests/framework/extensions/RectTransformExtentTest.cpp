/*
 * Compares the centre computed for a rect with the midpoint of its world corners, for a middle
 * pivot and two opposite corner pivots.
 */
#include "framework/extensions/RectTransformExtent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"

namespace {

class RectTransformExtentTest : public TestSupport::GameFixture {};

TEST_F(RectTransformExtentTest, TheCentreIsFoundWhateverThePivot) {
    auto* parent = dynamic_cast<Engine::RectTransform*>(Engine::GameObject::CreateUI("Canvas")->transform());
    parent->setPosition({100, 50, 0});
    auto* rect =
        dynamic_cast<Engine::RectTransform*>(Engine::GameObject::CreateUI("Item", parent)->transform());
    rect->setSizeDelta({200, 80});
    for (glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0, 1), glm::vec2(1, 0)}) {
        rect->setPivot(pivot);
        // The anchored position places the pivot, so with it held at zero a new pivot shifts the
        // rect itself and the expected centre moves too.
        rect->setAnchoredPosition({0, 0});
        const glm::vec3 centre = NimbusFramework::RectTransformExtent::ClearPivotOffset(rect);
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their mean is the centre.
        const glm::vec3 expected = (corners[0] + corners[2]) * 0.5f;
        EXPECT_NEAR(centre.x, expected.x, 1e-3) << pivot.x;
        EXPECT_NEAR(centre.y, expected.y, 1e-3) << pivot.y;
    }
}

}  // namespace
