/*
 * Checks helpers that start from a component, follow a slash-separated path down its children, and
 * find, add or switch things there. A path that leads nowhere gives null in the lookups and
 * creates nothing.
 */
#include "framework/extensions/ComponentExtent.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

using NimbusFramework::ComponentExtent;

namespace {

class Marker : public Engine::Component {};

class ComponentExtentTest : public TestSupport::GameFixture {};

TEST_F(ComponentExtentTest, FindsAndAddsComponentsOnChildrenByPath) {
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* image = Engine::GameObject::Create("Image", root->transform());
    Engine::GameObject* label = Engine::GameObject::Create("TxtName", image->transform());
    Engine::Component* at = root->transform();

    EXPECT_EQ(ComponentExtent::Find(at, "Image/TxtName"), label->transform());
    EXPECT_EQ(ComponentExtent::Find(at, "Image/Missing"), nullptr);
    // Null has two causes here: the child exists without the component, or, on the next line, the
    // path finds no child.
    EXPECT_EQ(ComponentExtent::GetComponent<Marker>(at, "Image/TxtName"), nullptr);
    EXPECT_EQ(ComponentExtent::GetComponent<Marker>(at, "Nowhere"), nullptr);

    Marker* added = ComponentExtent::GetOrAddComponent<Marker>(at, "Image/TxtName");
    ASSERT_NE(added, nullptr);
    // A second call returns the first component instead of adding another, as the count of 1 below
    // confirms.
    EXPECT_EQ(ComponentExtent::GetOrAddComponent<Marker>(at, "Image/TxtName"), added);
    EXPECT_EQ(ComponentExtent::GetComponent<Marker>(at, "Image/TxtName"), added);
    EXPECT_EQ(label->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(ComponentExtent::GetOrAddComponent<Marker>(at, "Nowhere"), nullptr);

    // Given a component, it switches the whole object that carries it.
    ComponentExtent::SetActive(added, false);
    EXPECT_FALSE(label->activeSelf());
}

}  // namespace
