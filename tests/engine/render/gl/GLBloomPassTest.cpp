#include "engine/render/gl/GLBloomPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GLRenderBackend.h"
#include "tests/engine/render/gl/GLFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

constexpr int kSize = TestSupport::GLFixture::kScreen;

TEST(GLBloomPassSupport, NeedsHalfFloatTargetsAndTexturesAsLargeAsTheScene) {
    struct Case {
        GLBloomPass::Capabilities caps;
        glm::ivec2 screen;
        const char* reason;  // fragment of the reason, or null when supported
    };
    const std::vector<Case> cases = {
        {{true, 4096}, {540, 1170}, nullptr},        {{true, 1170}, {540, 1170}, nullptr},
        {{false, 16384}, {540, 1170}, "half-float"}, {{true, 1169}, {540, 1170}, "maximum texture size 1169"},
        {{true, 100}, {100, 100}, nullptr},
    };
    for (const Case& c : cases) {
        const std::string why = GLBloomPass::Unsupported(c.caps, c.screen);
        if (!c.reason) {
            EXPECT_TRUE(why.empty()) << why;
        } else {
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        }
    }
}

class GLBloomPassTest : public TestSupport::GLFixture {
protected:
    // Orthographic over x and y in -5..5, black background, asking for the glow.
    Camera* GlowCamera(bool bloom) {
        Camera* cam = MakeCamera();
        cam->bloom.enabled = bloom;
        cam->bloom.intensity = 1.0f;
        cam->bloom.threshold = 0.6f;
        return cam;
    }

    // A 2 x 2 unit (20 pixel) square in the middle of the screen.
    GameObject* Square(const glm::vec4& color) { return Quad({0, 0, 5}, Mat("Unlit", color))->gameObject(); }
};

TEST_F(GLBloomPassTest, BrightPixelsBleedLightAroundThemAndDarkOnesDoNot) {
    struct Case {
        glm::vec4 color;
        bool bloom;
        bool glows;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1, 1}, true, true},
        {{0.2f, 1.0f, 0.9f, 1}, true, true},  // a saturated neon is bright by its brightest channel
        {{1, 1, 1, 1}, false, false},
        {{0.3f, 0.3f, 0.3f, 1}, true, false},  // below the threshold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.color.r << "," << c.color.g << "," << c.color.b
                                        << " bloom " << c.bloom);
        Camera* camera = GlowCamera(c.bloom);
        GameObject* square = Square(c.color);
        m_gl->Render();
        const glm::ivec4 inside = m_gl->Pixel(50, 50);
        const glm::ivec4 near = m_gl->Pixel(50, 64);  // 4 pixels above the square's top edge
        const glm::ivec4 far = m_gl->Pixel(3, 3);
        EXPECT_GE(inside.g, static_cast<int>(c.color.g * 255.0f) - 3);
        if (c.glows) {
            EXPECT_GT(near.g, 12) << near.r << "," << near.g << "," << near.b;
        } else {
            EXPECT_LE(near.g, 2) << near.r << "," << near.g << "," << near.b;
        }
        EXPECT_LE(far.g, 2);
        EXPECT_EQ(m_gl->backend().lastFrame().glow, c.bloom);
        camera->gameObject()->SetActive(false);
        square->SetActive(false);
    }
}

TEST_F(GLBloomPassTest, WithoutFloatTargetsThePassIsOffWithOneLogLineAndTheSceneIsDrawn) {
    TestSupport::LogCapture log;
    m_gl->backend().OverrideBloomCapabilities(false, 16384);
    GlowCamera(true);
    Square({1, 1, 1, 1});
    for (int i = 0; i < 3; ++i)
        m_gl->Render();
    EXPECT_EQ(log.Count("glow pass off"), 1);
    EXPECT_FALSE(m_gl->backend().lastFrame().glow);
    EXPECT_GE(m_gl->Pixel(50, 50).g, 250);
    EXPECT_LE(m_gl->Pixel(50, 64).g, 2);
}

TEST_F(GLBloomPassTest, TheSwitchTurnsThePassOffAndOnAgain) {
    GlowCamera(true);
    Square({1, 1, 1, 1});
    m_gl->backend().setBloomAllowed(false);
    m_gl->Render();
    EXPECT_FALSE(m_gl->backend().lastFrame().glow);
    EXPECT_LE(m_gl->Pixel(50, 64).g, 2);
    m_gl->backend().setBloomAllowed(true);
    m_gl->Render();
    EXPECT_TRUE(m_gl->backend().lastFrame().glow);
    EXPECT_GT(m_gl->Pixel(50, 64).g, 12);
}

// The glowing camera draws into the glow's own target: an overlay stacked on it and a camera that clears
// no colour must still show on the screen, over what the cameras before them drew.
TEST_F(GLBloomPassTest, CamerasAfterTheGlowingOneAndBeforeItShowOnTheScreen) {
    Camera* under = MakeCamera("Under", {0, 0, 1, 1});  // blue everywhere
    under->cullingMask = 0;
    Camera* glowing = GlowCamera(true);
    glowing->depth = 1.0f;
    glowing->clearFlags = Camera::ClearFlags::Depth;
    glowing->cullingMask = 1u << 0;
    Camera* overlay = MakeCamera("Overlay");
    overlay->renderType = Camera::RenderType::Overlay;
    overlay->cullingMask = 1u << 1;
    glowing->AddToStack(overlay);
    Quad({-3, 0, 5}, Mat("Unlit", {1, 1, 1, 1}));
    Quad({3, 0, 5}, Mat("Unlit", {1, 0, 0, 1}))->gameObject()->setLayer(1);
    m_gl->Render();
    EXPECT_TRUE(m_gl->backend().lastFrame().glow);
    const glm::ivec4 white = m_gl->Pixel(20, 50), red = m_gl->Pixel(80, 50), corner = m_gl->Pixel(50, 95);
    EXPECT_GE(std::min({white.r, white.g, white.b}), 250) << white.r << "," << white.g << "," << white.b;
    EXPECT_GE(red.r, 250);
    EXPECT_LE(red.g, 20);
    EXPECT_GE(corner.b, 250);  // the first camera's blue, kept under a camera that clears depth only
    EXPECT_LE(corner.r, 5);
}

}  // namespace
