#pragma once

namespace Engine {
class Transform;
}

namespace TempoDrive {

class GameManager;

// Builds the race manager's rig of the "Game" scene under parent (null: the active scene's root) and
// returns the manager, its references filled:
//
//   "GameManager" (tag GameController)   GameManager, MusicMedia
//     "RoadPositioner"                    SplinePositioner (the manager's `positioner`)
//     "Follower"                          SplineFollower (`follower`) carrying:
//       "CrossRoad"                         SplineComputer across the road (local space)
//       "PlayerRig"                         SplinePositioner on CrossRoad (`move->positioner`)
//         "SkinRoot"                          the player's vehicle goes here
//       "MirrorRig"                         SplinePositioner on CrossRoad (`move->mirrorPositioner`)
//         "MirrorSkinRoot"                    the mirror vehicle
//       "CameraRig"                         CameraCtrl; child "GameCamera" (tag MainCamera): Camera,
//                                           Skybox, SceneCameraController, Animator, PostProcessVolume
//                                           (bloom, chromatic aberration), PostProcessController
//       "ChangeEffect"                      boost streaks (inactive)
//       "PickupEffect"                      particle systems played on every pickup
//     "MoveController"                    MoveController (`move`)
//     "AIController"                      AIController, SplineFollower; "CrossRoad", "AIRig" positioner,
//                                         "SkinRoot"
//
// The vehicle and tyre templates, the sky materials and the spectrum bar are registered on the way. The
// track generator, the trailing recycle volume (under "Follower"), the views and the lights are the
// scene's own. Call once per scene build.
class RaceRig {
public:
    // Half the width of the lane range across the road, in world units.
    static constexpr float kCrossHalfWidth = 3.25f;
    static GameManager* Build(Engine::Transform* parent = nullptr);
};

}  // namespace TempoDrive
