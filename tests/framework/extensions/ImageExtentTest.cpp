/*
 * Checks that an image can be resized by one side while the other follows the sprite's
 * width-to-height ratio.
 */
#include "framework/extensions/ImageExtent.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::ImageExtent;

namespace {

class ImageExtentTest : public TestSupport::GameFixture {};

TEST_F(ImageExtentTest, ScalingKeepsTheSpritesAspect) {
    auto sprite = Engine::Sprite::Create(std::make_unique<Engine::Texture2D>(200, 100));
    auto* image = Engine::GameObject::CreateUI("Icon")->AddComponent<Engine::Image>();
    image->setSprite(sprite.get());

    // The sprite is 200 x 100, so width 50 gives height 50 * 100 / 200 = 25, and height 30 below
    // gives width 30 * 200 / 100 = 60.
    ImageExtent::ScaleProportionalToWidth(image, 50);
    EXPECT_EQ(image->rectTransform()->size(), glm::vec2(50, 25));
    ImageExtent::ScaleProportionalToHight(image, 30);
    EXPECT_EQ(image->rectTransform()->size(), glm::vec2(60, 30));

    // Without a sprite there is no aspect: the size stays.
    image->setSprite(nullptr);
    ImageExtent::ScaleProportionalToWidth(image, 10);
    EXPECT_EQ(image->rectTransform()->size(), glm::vec2(60, 30));
}

}  // namespace
