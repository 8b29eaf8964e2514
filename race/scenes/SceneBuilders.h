#pragma once

namespace TempoDrive {

// Registers the builders of the game's scenes with the engine's scene manager: "Launch" (the application
// root and the splash), "Game" (the race) and "Home". Call once before the launch scene loads; calling it
// again replaces the builders.
class SceneBuilders {
public:
    static constexpr const char* kLaunch = "Launch";
    static void RegisterAll();
};

}  // namespace TempoDrive
