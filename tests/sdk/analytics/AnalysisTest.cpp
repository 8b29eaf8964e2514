/*
 * Checks the frame-time overlay: the text it prints, when it is visible, how it smooths and how
 * large its font is. The fixture steps the frames, so a test can compute the expected average
 * beside the overlay. The screen size is shared state of Canvas, which is why TearDown puts the
 * default back after each test.
 */
#include "sdk/analytics/Analysis.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

namespace {

using TempoDrive::Analysis;

class AnalysisTest : public TestSupport::GameFixture {
protected:
    void TearDown() override {
        Engine::Canvas::SetScreenSize(Engine::Canvas::defaultReferenceResolution());
        GameFixture::TearDown();
    }
};

TEST_F(AnalysisTest, FormatsMillisecondsWithTwoDecimalsAndTheRoundedRate) {
    // 1/60 s is 16.667 ms, printed as 16.67; 0.0334 s gives 29.94 frames a second, rounded to 30.
    // A zero time prints 0 FPS instead of an infinite rate.
    EXPECT_EQ(Analysis::Format(1.0f / 60.0f), "16.67 ms 60 FPS\n");
    EXPECT_EQ(Analysis::Format(0.0334f), "33.40 ms 30 FPS\n");
    EXPECT_EQ(Analysis::Format(0.0f), "0.00 ms 0 FPS\n");
}

TEST_F(AnalysisTest, StartsDisabledAndHiddenThenShowsTheSmoothedFrameTime) {
    auto* go = Engine::GameObject::Create("Analysis");
    auto* overlay = go->AddComponent<Analysis>();
    EXPECT_FALSE(overlay->enabled());
    ASSERT_NE(overlay->label(), nullptr);
    EXPECT_FALSE(overlay->label()->gameObject()->activeInHierarchy());
    EXPECT_EQ(overlay->label()->fontSize(), 36);  // a 2436-pixel screen: one whole multiple of 1280
    EXPECT_EQ(overlay->label()->color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));

    Frames(3);
    EXPECT_EQ(overlay->smoothedDeltaTime(), 0.0f) << "a disabled overlay does no work";

    overlay->setEnabled(true);
    EXPECT_TRUE(overlay->label()->gameObject()->activeInHierarchy());
    float expected = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        // Each frame moves the average a tenth of the way to 1/60 s, so after 40 frames it has
        // reached about 98.5 % of it, or 16.42 ms.
        expected += (1.0f / 60.0f - expected) * 0.1f;
    }
    EXPECT_NEAR(overlay->smoothedDeltaTime(), expected, 1e-5f);
    EXPECT_EQ(overlay->label()->text(), Analysis::Format(overlay->smoothedDeltaTime()));

    overlay->setEnabled(false);
    EXPECT_FALSE(overlay->label()->gameObject()->activeInHierarchy());
}

TEST_F(AnalysisTest, FontSizeGrowsByWholeMultiplesOfTheScreenHeightAndNeverVanishes) {
    struct Case {
        float height;
        int size;
    };
    // The height is divided by 1280, cut to a whole number and multiplied by 36: 2559 gives 1 and
    // 36, 3840 gives 3 and 108. At 720 the quotient is 0, yet the size stays 36.
    for (const Case& c : {Case{2560.0f, 72}, Case{2559.0f, 36}, Case{3840.0f, 108}, Case{720.0f, 36}}) {
        Engine::Canvas::SetScreenSize({1080.0f, c.height});
        auto* overlay = Engine::GameObject::Create("Analysis")->AddComponent<Analysis>();
        EXPECT_EQ(overlay->label()->fontSize(), c.size) << c.height;
    }
}

}  // namespace
