/*
 * Presses and drags a slider and checks its value, the anchors of its fill and handle, and the
 * changes it reports. A press on the bare track moves the value to the finger, while a press on
 * the handle keeps the distance between finger and handle. The fixture logs reported values, and
 * the tests clear that log after configuring the slider so that it holds just what the pointer
 * caused.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

// A 1000-unit slider: a fill area and a handle area stretched over it, as templates build them.
class SliderTest : public UITest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        root = ImageNode("Slider", nullptr, {0, 0}, {1000, 60});
        GameObject* fillArea = GameObject::CreateUI("Fill Area", root->transform());
        Rect(fillArea)->Stretch();
        fill = GameObject::CreateUI("Fill", fillArea->transform());
        Rect(fill)->Stretch();
        GameObject* handleArea = GameObject::CreateUI("Handle Slide Area", root->transform());
        Rect(handleArea)->Stretch();
        handle = ImageNode("Handle", handleArea, {0, 0}, {40, 80});
        slider = root->AddComponent<Slider>();
        slider->setFillRect(Rect(fill));
        slider->setHandleRect(Rect(handle));
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    // Screen point at fraction t along the slider.
    glm::vec2 At(float t) const { return Screen({-500.0f + 1000.0f * t, 0}); }

    GameObject* root = nullptr;
    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueClampedAndRoundedToWholeNumbers) {
    slider->setMinValue(0);
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    values.clear();

    // 0.37 of the range 0 to 10 is 3.7, which rounds to 4; fill and handle follow the rounded
    // value, so they sit at 0.4.
    Events().PointerDown(0, At(0.37f));
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    EXPECT_FLOAT_EQ(Rect(fill)->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(Rect(handle)->anchorMin().x, 0.4f);

    Events().PointerMove(0, At(0.41f));  // still rounds to 4: no change raised
    Events().PointerMove(0, At(1.5f));   // past the end
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    Events().PointerMove(0, At(-0.5f));
    Events().PointerUp(0, At(-0.5f));
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // The repeated 4 is missing, and positions beyond either end are reported as the limits 10 and
    // 0.
    EXPECT_EQ(values, (std::vector<float>{4.0f, 10.0f, 0.0f}));

    // Values set from code are rounded and clamped like dragged ones.
    slider->setValue(7.6f);
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    slider->setValue(-3.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFingerAndReversedSlidersRunBackwards) {
    slider->setValue(0.5f);
    values.clear();
    // Press 15 units right of the handle's centre: the value must not jump to where the finger is.
    Events().PointerDown(0, At(0.515f));
    Frames(1);
    EXPECT_TRUE(values.empty());
    Events().PointerMove(0, At(0.615f));
    Frames(1);
    // The press was 0.015 right of the handle's centre, inside its half width of 20 units. That
    // offset is kept during the drag, so 0.615 gives 0.6.
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4);
    Events().PointerUp(0, At(0.615f));
    Frames(1);

    slider->setDirection(Slider::Direction::RightToLeft);
    Events().PointerDown(0, At(0.2f));
    Events().PointerUp(0, At(0.2f));
    Frames(1);
    // Reversed, the value is measured from the right end: a press at 0.2 gives 0.8, and the fill
    // starts at 0.2 from the left.
    EXPECT_NEAR(slider->value(), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(Rect(fill)->anchorMin().x, 1.0f - slider->normalizedValue());
}

}  // namespace
