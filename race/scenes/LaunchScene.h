#pragma once

namespace Engine {
class Scene;
}

namespace TempoDrive {

// The scene the engine opens first: the application root (GameApp) and the splash with its scene loader.
// Both survive the load of the first race scene; the splash removes itself once the race is ready.
class LaunchScene {
public:
    static constexpr const char* kRootName = "GameApp";
    // The splash's template; its layout names the SplashView component, which the screens register.
    static constexpr const char* kSplashTemplate = "UI/UIView/SplashView.tpl";
    static void Build(Engine::Scene& scene);
};

}  // namespace TempoDrive
