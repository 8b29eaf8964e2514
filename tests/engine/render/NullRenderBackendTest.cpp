/*
 * Checks which frames the backend counts as glowing, with cameras handed to it directly and no
 * render system in between.
 */
#include "engine/render/NullRenderBackend.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class NullRenderBackendTest : public TestSupport::EngineFixture {};

TEST_F(NullRenderBackendTest, CountsTheFramesABaseCameraAsksForTheGlowWhileItIsAllowed) {
    NullRenderBackend backend;
    auto* base = GameObject::Create("Base")->AddComponent<Camera>();
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    overlay->renderType = Camera::RenderType::Overlay;
    overlay->bloom.enabled = true;

    // The four runs give 0, then 1 and 2 once the base camera asks, and still 2 after the glow is
    // disallowed, though the base camera goes on asking.
    auto frame = [&] {
        backend.BeginFrame();
        backend.Draw(*base, {});
        backend.Draw(*overlay, {});
        backend.EndFrame();
    };
    frame();
    EXPECT_EQ(backend.bloomFrames(), 0u);  // only the overlay asks: overlays do not glow
    base->bloom.enabled = true;
    frame();
    frame();
    EXPECT_EQ(backend.bloomFrames(), 2u);
    backend.setBloomAllowed(false);
    frame();
    EXPECT_EQ(backend.bloomFrames(), 2u);
    EXPECT_FALSE(backend.bloomAllowed());
}

}  // namespace
