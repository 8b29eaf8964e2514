#pragma once

namespace Engine {
class Scene;
}

namespace TempoDrive {

// The race scene: the race manager and its rig (the player's road follower carrying the move controller,
// the positioners on a cross-road spline and the skin roots of the player and the mirror), the competitor's
// rig, the track generator with its colour-change and climax followers, the music timeline, the race camera
// rig, the scene camera with its skybox, the recycle volume behind the player, and the lights.
class GameScene {
public:
    // Object names other code may look for.
    static constexpr const char* kMapManager = "MapManager";
    // The trigger volume trailing the vehicle that takes back what was passed (RecycleCollider).
    static constexpr const char* kRecycleVolume = "RecycleVolume";

    static void Build(Engine::Scene& scene);
};

}  // namespace TempoDrive
