/*
 * Checks helpers for adding, finding and clearing children and for changing one coordinate of a
 * transform. Children move from a list to a pool object so that both ways of clearing, by callback
 * and by destruction, can be seen. The coordinate test uses a moved and scaled parent, which makes
 * local and world values differ.
 */
#include "framework/extensions/TransformExtent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::TransformExtent;

namespace {

class TransformExtentTest : public TestSupport::GameFixture {};

TEST_F(TransformExtentTest, ChildrenAreAddedVisitedLastFirstAndCleared) {
    Engine::Transform* list = Engine::GameObject::Create("List")->transform();
    EXPECT_EQ(TransformExtent::GetFirst(list), nullptr);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(TransformExtent::AddChild(list, name)->transform()->parent(), list);
    EXPECT_EQ(TransformExtent::GetFirst(list)->gameObject()->name(), "a");
    EXPECT_EQ(TransformExtent::GetLast(list)->gameObject()->name(), "c");

    // A callback that takes each child elsewhere (as a pool does) sees them last to first.
    Engine::Transform* pool = Engine::GameObject::Create("Pool")->transform();
    std::vector<std::string> seen;
    // The callback takes the child out of the list while the list is being walked; going from the
    // last index down keeps the remaining indexes right.
    TransformExtent::ClearEmptyChild(list, [&](Engine::GameObject* child) {
        seen.push_back(child->name());
        child->transform()->SetParent(pool);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(list->childCount(), 0);

    TransformExtent::ClearEmptyChild(pool);
    // Without a callback the children are destroyed, and the count is read after a frame has run.
    Frames(1);
    EXPECT_EQ(pool->childCount(), 0);

    Engine::Transform* ui = Engine::GameObject::CreateUI("Panel")->transform();
    // A child added under a UI parent gets a rect transform, while the plain list object has none.
    EXPECT_NE(TransformExtent::GetRectTransform(TransformExtent::AddChild(ui, "Content")->transform()),
              nullptr);
    EXPECT_EQ(TransformExtent::GetRectTransform(list), nullptr);
}

TEST_F(TransformExtentTest, OneCoordinateChangesInLocalOrWorldSpace) {
    Engine::Transform* parent = Engine::GameObject::Create("Parent")->transform();
    parent->setPosition({10, 0, 0});
    parent->setLocalScale({2, 2, 2});
    Engine::Transform* child = Engine::GameObject::Create("Child", parent)->transform();
    child->setLocalPosition({1, 2, 3});

    TransformExtent::SetX(child, 5, true);
    EXPECT_EQ(child->localPosition(), glm::vec3(5, 2, 3));
    TransformExtent::SetY(child, 0, false);  // world y 0
    EXPECT_NEAR(child->position().y, 0, 1e-5);
    // World x is 10 + 2 * 5 = 20, so setting y in world space left x alone.
    EXPECT_NEAR(child->position().x, 20, 1e-5);
    TransformExtent::AddZ(child, 1, true);
    EXPECT_NEAR(child->localPosition().z, 4, 1e-5);
    TransformExtent::AddX(child, 2, false);  // world +2 is local +1 under a scale of 2
    EXPECT_NEAR(child->localPosition().x, 6, 1e-5);
}

}  // namespace
