#pragma once

namespace Engine {
class Scene;
}

namespace TempoDrive {

// The home scene: its main camera (the view system's camera goes on its stack) and a light; the home view
// itself lives in the view system.
class HomeScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace TempoDrive
