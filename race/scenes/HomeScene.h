#pragma once

namespace Engine {
class Scene;
}

namespace TempoDrive {

// The home scene: its main camera (the view system's camera goes on its stack; it draws nothing itself),
// lights, and the garage turntable with its StageController, vehicle camera and reflection probe. The
// home view itself lives in the view system.
class HomeScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace TempoDrive
