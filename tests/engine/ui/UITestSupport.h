#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace UITest {

// A fresh runtime with one root canvas on a reference-sized screen (1125 x 2436, scale 1), so screen
// pixels and canvas units differ only by the canvas's half size.
class CanvasFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Canvas::SetScreenSize(Engine::Canvas::defaultReferenceResolution());
        canvasObject = Engine::GameObject::CreateUI("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        Engine::Canvas::SetScreenSize(Engine::Canvas::defaultReferenceResolution());
        EngineFixture::TearDown();
    }

    // A rect node with fixed anchors at the parent's centre, placed by centre position and size.
    Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent, glm::vec2 pos,
                             glm::vec2 size) {
        Engine::GameObject* g =
            Engine::GameObject::CreateUI(name, (parent ? parent : canvasObject)->transform());
        Rect(g)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), pos, size);
        return g;
    }
    // The same with an Image that catches pointers.
    Engine::GameObject* ImageNode(const std::string& name, Engine::GameObject* parent, glm::vec2 pos,
                                  glm::vec2 size) {
        Engine::GameObject* g = Node(name, parent, pos, size);
        g->AddComponent<Engine::Image>();
        return g;
    }
    static Engine::RectTransform* Rect(Engine::GameObject* g) {
        return dynamic_cast<Engine::RectTransform*>(g->transform());
    }
    // Screen pixel of a canvas-space point (canvas centred at the world origin).
    static glm::vec2 Screen(glm::vec2 canvasPoint) {
        return canvasPoint + Engine::Canvas::defaultReferenceResolution() * 0.5f;
    }
    static glm::vec2 CenterOf(Engine::GameObject* g) {
        glm::vec2 p;
        EXPECT_TRUE(Engine::EventSystem::ScreenCenterOf(g, p));
        return p;
    }
    static Engine::EventSystem& Events() { return Engine::EventSystem::Instance(); }

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UITest
