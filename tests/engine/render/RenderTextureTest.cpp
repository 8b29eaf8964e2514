/*
 * Checks that a camera with a target texture is drawn before the on-screen one and uses the
 * texture's aspect, and that resizing a texture shows in its version.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class RenderTextureTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The size given here acts as the screen size: it yields the aspect of 1125 / 2436, about
        // 0.46, for the camera without a texture.
        auto backend = std::make_unique<Engine::NullRenderBackend>(glm::ivec2(1125, 2436));
        backend->recordDraws = true;
        null = backend.get();
        Engine::RenderSystem::Instance().SetBackend(std::move(backend));
    }
    void TearDown() override {
        Engine::RenderSystem::Instance().SetBackend(nullptr);
        EngineFixture::TearDown();
    }
    Engine::Camera* MakeCamera(const char* name, float depth) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        camera->depth = depth;
        return camera;
    }
    Engine::NullRenderBackend* null = nullptr;
};

TEST_F(RenderTextureTest, OffScreenCamerasDrawFirstIntoTheirTextureWithItsAspect) {
    Engine::RenderTexture texture(1024, 512, 16, "RenderTexture1");
    Engine::Camera* screen = MakeCamera("Main", -1.0f);
    // By depth alone, 5 would come after -1; the target texture puts this camera first.
    Engine::Camera* stage = MakeCamera("Stage", 5.0f);
    stage->targetTexture = &texture;
    EXPECT_FLOAT_EQ(stage->aspect(), 2.0f);
    EXPECT_FLOAT_EQ(screen->aspect(), 1125.0f / 2436.0f);

    Frames(1);
    ASSERT_EQ(null->lastFrame().size(), 2u);
    EXPECT_EQ(null->lastFrame()[0].camera, "Stage");
    EXPECT_EQ(null->lastFrame()[0].target, "RenderTexture1");
    EXPECT_EQ(null->lastFrame()[1].camera, "Main");
    EXPECT_EQ(null->lastFrame()[1].target, "");

    // The version must grow on a resize so that a holder of the old number can tell the texture
    // changed.
    const uint64_t version = texture.version();
    texture.Resize(0, 300);  // raised to 1 pixel wide
    EXPECT_EQ(texture.size(), glm::ivec2(1, 300));
    EXPECT_GT(texture.version(), version);
}

}  // namespace
