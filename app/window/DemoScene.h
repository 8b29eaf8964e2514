#pragma once

#include <string>

namespace Engine {
class Scene;
}

namespace TempoDrive {

// A scene that shows what the window draws before the race exists: a road ribbon in four clipped channels
// coloured through property blocks, a turning sky with fog, lit blocks, holograms, fireworks, a pickup
// burst and a trail in 3D; and a canvas on four layers with plain and filled images, simplified and
// traditional Chinese and English texts, a button, a toggle, a slider, a focused input field, a clipped
// scroll view and group alpha. The end-to-end window test checks its screenshot; its colours and places
// are the constants below (fractions of the screen from the top-left corner).
class DemoScene {
public:
    static constexpr const char* kName = "WindowDemo";

    // RGB 0..255 of what the test checks.
    static constexpr unsigned kTopBar = 0x1A994D;
    static constexpr unsigned kTipBadge = 0xE61A1A;
    static constexpr unsigned kRadialFill = 0xFF8C00;
    static constexpr unsigned kProgressFill = 0x33CCFF;
    static constexpr unsigned kScrollItem = 0x1A33E6;
    static constexpr unsigned kButton = 0xF24D80;
    static constexpr unsigned kRoadBody = 0x331F73;

    static void Register();
    // Builds the content into the scene being loaded.
    static void Build(Engine::Scene& scene);
};

}  // namespace TempoDrive
