/*
 * Checks the order in which cameras are drawn and what each one sees, using a null backend that
 * records its draws. A frame runs the whole render system, and the test then reads camera names
 * and renderer counts from the backend's last frame.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class RenderSystemTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto backend = std::make_unique<NullRenderBackend>();
        backend->recordDraws = true;
        // Taken before the move below, which hands ownership to the render system and leaves the
        // local empty.
        m_backend = backend.get();
        RenderSystem::Instance().SetBackend(std::move(backend));
    }
    void TearDown() override {
        RenderSystem::Instance().SetBackend(nullptr);
        EngineFixture::TearDown();
    }
    NullRenderBackend* m_backend = nullptr;
};

Camera* MakeCamera(const std::string& name, float depth, Camera::RenderType type = Camera::RenderType::Base) {
    auto* c = GameObject::Create(name)->AddComponent<Camera>();
    c->depth = depth;
    c->renderType = type;
    return c;
}

TEST_F(RenderSystemTest, BaseCamerasByDepthEachFollowedByItsStack) {
    Camera* world = MakeCamera("World", 0);
    Camera* late = MakeCamera("Late", 5);
    Camera* early = MakeCamera("Early", -1);
    Camera* ui = MakeCamera("UI", 100, Camera::RenderType::Overlay);
    MakeCamera("Loose", 0, Camera::RenderType::Overlay);  // in no stack: never drawn
    world->AddToStack(ui);
    // Added a second time on purpose: the order below holds UI once.
    world->AddToStack(ui);
    (void)late;
    (void)early;

    GameObject* car = GameObject::Create("Car");
    car->AddComponent<MeshRenderer>();
    GameObject* hud = GameObject::Create("Hud");
    hud->setLayer(5);
    hud->AddComponent<MeshRenderer>();
    // Layer 5 is bit 5 of the mask. Early and Late keep the default mask and count both objects,
    // World sees just the car and UI just the hud.
    ui->cullingMask = 1u << 5;
    world->cullingMask = ~(1u << 5);

    Frames(1);
    std::vector<std::string> order;
    for (const auto& p : m_backend->lastFrame())
        order.push_back(p.camera + ":" + std::to_string(p.renderers));
    // The UI depth of 100 does not put it last: an overlay follows its base camera, ahead of Late
    // at 5.
    EXPECT_EQ(order, (std::vector<std::string>{"Early:2", "World:1", "UI:1", "Late:2"}));

    // Disabled renderers and destroyed overlays drop out.
    car->SetActive(false);
    Destroy(ui->gameObject());
    Frames(1);
    order.clear();
    for (const auto& p : m_backend->lastFrame())
        order.push_back(p.camera + ":" + std::to_string(p.renderers));
    // World stays listed with 0 renderers: a camera with nothing to show is still drawn.
    EXPECT_EQ(order, (std::vector<std::string>{"Early:1", "World:0", "Late:1"}));
}

TEST_F(RenderSystemTest, KeepsDrawingAfterARuntimeReset) {
    MakeCamera("Cam", 0);
    Frames(1);
    uint64_t before = m_backend->frames();
    EXPECT_GE(before, 1u);
    // The reset drops the cameras but keeps the backend, whose frame count goes on from before.
    Runtime::Reset(std::make_unique<SimulatedClock>(1.0 / 60.0));
    EXPECT_TRUE(RenderSystem::Instance().cameras().empty());
    MakeCamera("Again", 0);
    Runtime::Instance().RunFrames(2);
    EXPECT_EQ(m_backend->frames(), before + 2);
}

}  // namespace
