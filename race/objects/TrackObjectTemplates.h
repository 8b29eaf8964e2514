#pragma once

namespace Engine {
class GameObject;
}

namespace TempoDrive {

// Registers the track object templates with the asset store, built from procedural meshes. Each address
// also resolves with the template suffix ".tpl". Registration is idempotent; call it once at start-up
// (before the track generator loads its templates).
//
//   "Rhythm/Rhythm"        root "Rhythm" (Rhythm, AnimationPlayer with the five Rhythm_* clips)
//                            "Root" tag Rhythm, SphereCollider + RhythmCollider (the pickup's volume)
//                              "Rhythm1", "Rhythm2" the two gems (m_RhythmPoint1/2), each with an
//                              inactive hint child "Arrow"
//   "Map/Obstacle"         root tag Obstacle, BoxCollider, Obstacle; variants "Barrier", "Cones",
//                            "Spikes", "Pillar", "Wall" (one shown at a time)
//   "Map/Map1"             road piece: SplineComputer (local space), SplineMesh with four channels,
//   MeshRenderer
//                            (slot 0 road body, slot 1 side road), Road
//   "Map/RoadEnd"          SplineComputer for the end path, "Gate" (arch), "Banner" (flip-book renderer),
//                            "Firework" (inactive, particle systems), RoadEnd
//   "Map/RoadPlatform"     a platform slab with rails (infinite mode end)
//   "SpringBoard/SpringBoard"  root tag SpringBoard, BoxCollider; "Ramp" mesh reading "_MainColor"
//   "Map/ObjKey"           root tag Key, SphereCollider; "Key" mesh spinning
//   "Map/Door"             root tag Door, BoxCollider, Door; "Frame", "Panel", "Icon" (imgVehicle)
//   "Trap/Trap1".."Trap/Trap4"  root tag Trap, BoxCollider; four looks
//   "Map/MapScene1_Tube"   tube with child SplineMeshes "ClimaxRoad_Outline", "ClimaxRoad_Inline"
//   "Map/MapScene1_Element" decoration ring with child mesh "Quad"
//   "Map/MapScene1_Portal" neon portal ring
class TrackObjectTemplates {
public:
    static constexpr const char* kRhythm = "Rhythm/Rhythm";
    static constexpr const char* kObstacle = "Map/Obstacle";
    static constexpr const char* kRoad = "Map/Map1";
    static constexpr const char* kRoadEnd = "Map/RoadEnd";
    static constexpr const char* kRoadPlatform = "Map/RoadPlatform";
    static constexpr const char* kSpringBoard = "SpringBoard/SpringBoard";
    static constexpr const char* kKey = "Map/ObjKey";
    static constexpr const char* kDoor = "Map/Door";
    static constexpr const char* kTrapPrefix = "Trap/Trap";  // + 1..4
    static constexpr int kTrapCount = 4;
    static constexpr const char* kMapSceneTube = "Map/MapScene1_Tube";
    static constexpr const char* kMapSceneElement = "Map/MapScene1_Element";
    static constexpr const char* kMapScenePortal = "Map/MapScene1_Portal";
    // Decoration element textures: TrackMaterials::DecorationTexture(0..kMapSceneTextureCount-1).
    static constexpr int kMapSceneTextureCount = 4;
    // Pickup textures, one per palette theme id (Rhythm::rhythmTexs).
    static constexpr int kRhythmTextureCount = 8;

    static void RegisterAll();
    // Shows a ghost of the road, child "LandingGuide" of the road piece, over the stretch from..to (ratios
    // of its spline) where the road itself is cut for a jump; hides it when from >= to.
    static void SetLandingGuide(Engine::GameObject* road, double from, double to);
};

}  // namespace TempoDrive
