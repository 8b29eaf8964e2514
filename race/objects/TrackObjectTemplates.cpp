/*
 * Builds the objects that stand on and around the track entirely in code. Each builder makes a
 * prefab root under the parent it is given, hangs tags, trigger volumes and components on it, adds
 * child pieces that pair a mesh with a material, and returns the root. Movement comes from clips:
 * lambdas that hold raw transform pointers and write absolute local poses from a time value, so
 * they depend on those children staying alive. RegisterAll hands the builders to the asset store
 * as function pointers keyed by template name. SetLandingGuide works later, on a road that already
 * exists.
 */
#include "race/objects/TrackObjectTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/AnimationPlayer.h"
#include "race/objects/DebrisBurst.h"
#include "race/objects/Door.h"
#include "race/objects/Obstacle.h"
#include "race/objects/ProceduralMeshes.h"
#include "race/objects/Rhythm.h"
#include "race/objects/RhythmCollider.h"
#include "race/objects/Road.h"
#include "race/objects/RoadEnd.h"
#include "race/objects/TrackAssetCache.h"
#include "race/objects/TrackMaterials.h"
#include "race/objects/TriggerVolumes.h"

namespace TempoDrive {

namespace {

using Engine::GameObject;
using Engine::Transform;
using glm::vec3;
using glm::vec4;

// A full turn in radians. Clips multiply it by a phase running from 0 to 1, so a sine over that
// range ends where it began and the loop shows no jump.
constexpr float kTau = glm::two_pi<float>();
// Road geometry the track generator lays: lanes 3 units apart, so a 10-unit road holds three lanes.
constexpr float kRoadWidth = 10.0f;
// Width given to the trigger boxes of obstacles and traps. It is 0.4 less than the 3-unit lane
// spacing, so a hazard in one lane does not reach into the next.
constexpr float kLaneWidth = 2.6f;

// Neon colours of the track objects.
const vec4 kCyan{0.2f, 0.9f, 1.0f, 1.0f};
const vec4 kPink{1.0f, 0.25f, 0.8f, 1.0f};
const vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
const vec4 kGreen{0.35f, 1.0f, 0.45f, 1.0f};
const vec4 kOrange{1.0f, 0.5f, 0.15f, 1.0f};
const vec4 kViolet{0.65f, 0.4f, 1.0f, 1.0f};
const vec4 kRed{1.0f, 0.15f, 0.2f, 1.0f};
const vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const vec4 kDark{0.06f, 0.05f, 0.1f, 1.0f};
// Hazard parts: a light steel and a warm white, bright against every road colour of the palette.
const vec4 kSteel{0.62f, 0.66f, 0.76f, 1.0f};
const vec4 kHazardHalo{1.0f, 0.9f, 0.55f, 0.7f};

// The name alone tells one mesh from another in the cache, so a name must stand for one shape.
// "Box" is requested in many places, with the same unit cube each time; those pieces get their
// size from their scale instead. A different shape needs a new name.
Engine::Mesh* MeshAt(const std::string& name, std::function<std::unique_ptr<Engine::Mesh>()> make) {
    return TrackAssetCache::Get<Engine::Mesh>("Track/Mesh/" + name, make);
}

// A child with a mesh and material, placed locally (Euler degrees).
GameObject* Piece(const std::string& name, Transform* parent, Engine::Mesh* mesh, Engine::Material* material,
                  const vec3& position = vec3(0.0f), const vec3& euler = vec3(0.0f),
                  const vec3& scale = vec3(1.0f)) {
    // Position, rotation and scale are all relative to the parent, so a piece follows when its
    // holder is moved, animated or hidden.
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(position);
    go->transform()->setLocalEulerAngles(euler);
    go->transform()->setLocalScale(scale);
    // With a null mesh neither filter nor renderer is added and the material is ignored; Empty
    // relies on this to make bare holder nodes.
    if (mesh) {
        go->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
        go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(material);
    }
    return go;
}

GameObject* Empty(const std::string& name, Transform* parent, const vec3& position = vec3(0.0f)) {
    return Piece(name, parent, nullptr, nullptr, position);
}

// --- Pickup ---

// One gem point: a shape per pickup kind (only the kind's own shows) and an inactive hint arrow.
void BuildGemPoint(Rhythm* rhythm, GameObject* point) {
    // Runs once for each of the two gem points, so every entry of m_TypeShapes gains two shapes,
    // one per point, and m_MeshRenderers gains six renderers per point: five gems and the halo.
    Transform* t = point->transform();
    struct GemShape {
        const char* name;
        Engine::Mesh* mesh;
        vec3 scale;
    };
    // The position in this array becomes the index into m_TypeShapes. The clips in AddRhythmClips
    // and the five colours in BuildRhythm are listed in the same order, so a new kind has to be
    // added at the same place in all of them.
    const GemShape shapes[5] = {
        {"Gem_Normal", MeshAt("GemOcta", [] { return ProceduralMeshes::Gem(0.55f, 0.55f, 0.55f, 4); }),
         vec3(1.0f)},
        {"Gem_Hight", MeshAt("GemCrystal", [] { return ProceduralMeshes::Gem(0.45f, 1.0f, 0.6f, 6); }),
         vec3(1.0f)},
        {"Gem_Abreast", MeshAt("GemFlat", [] { return ProceduralMeshes::Gem(0.5f, 0.35f, 0.35f, 4); }),
         vec3(1.0f, 1.0f, 0.6f)},
        {"Gem_MoveAround", MeshAt("GemOrb", [] { return ProceduralMeshes::Sphere(0.42f, 16, 10); }),
         vec3(1.0f)},
        {"Gem_Mirror", MeshAt("GemCut", [] { return ProceduralMeshes::Gem(0.55f, 0.4f, 0.75f, 8); }),
         vec3(1.0f)},
    };
    for (int k = 0; k < 5; ++k) {
        GameObject* shape =
            Piece(shapes[k].name, t, shapes[k].mesh, TrackMaterials::Neon("Rhythm", kWhite, 2.0f), vec3(0.0f),
                  vec3(0.0f), shapes[k].scale);
        // Only the first shape starts active, so a fresh point shows a single gem rather than five
        // overlapping ones.
        shape->SetActive(k == 0);
        rhythm->m_TypeShapes[static_cast<size_t>(k)].push_back(shape);
        // Renderers of the hidden shapes are collected too, so whatever is applied to the whole
        // list is already in place when another shape is switched on.
        rhythm->m_MeshRenderers.push_back(shape->GetComponent<Engine::MeshRenderer>());
    }
    // A halo ring that gives every pickup the same neon read from afar.
    GameObject* halo =
        Piece("Halo", t, MeshAt("Halo", [] { return ProceduralMeshes::NeonRing(0.85f, 0.05f, 32); }),
              TrackMaterials::Neon("RhythmHalo", {1, 1, 1, 0.7f}, 2.5f, true), vec3(0.0f), vec3(0.0f));
    // The halo joins the same list as the gems and is treated along with them. The arrow below is
    // left out, so it keeps its own gold material.
    rhythm->m_MeshRenderers.push_back(halo->GetComponent<Engine::MeshRenderer>());
    // Hint for a new player: points the way down onto the pickup.
    GameObject* arrow = Piece(
        "Arrow", t, MeshAt("HintArrow", [] { return ProceduralMeshes::Arrow(0.9f, 0.8f, 0.12f); }),
        TrackMaterials::Neon("HintArrow", kGold, 2.5f), vec3(0.0f, 1.2f, 0.0f), vec3(90.0f, 0.0f, 0.0f));
    arrow->SetActive(false);
}

// Copies both point transforms out of the Rhythm component and captures them by value, so
// m_RhythmPoint1 and m_RhythmPoint2 must be set before this is called. Each clip writes every
// property that another clip could have left changed, or shrinks the second point to nothing, so
// clips can be switched in any order without a stale pose.
void AddRhythmClips(Rhythm* rhythm, AnimationPlayer* anim) {
    Transform* p1 = rhythm->m_RhythmPoint1;
    Transform* p2 = rhythm->m_RhythmPoint2;
    // Same height as the trigger sphere's centre and the points' starting position in BuildRhythm;
    // change them together.
    const vec3 centre(0.0f, 1.0f, 0.0f);
    // Replaces all three angles, not only the yaw, which also clears the 180 degree tilt that the
    // Mirror clip gives the second point.
    auto spin = [](Transform* t, float degrees) { t->setLocalEulerAngles({0.0f, degrees, 0.0f}); };
    // One full up and down per phase unit: phase 0.25 gives 0.15, phase 0.75 gives -0.15, and
    // phases 0 and 1 both give 0.
    auto bob = [](float phase) { return 0.15f * std::sin(phase * kTau); };

    // The divisor repeats the clip length, so u runs from 0 to 1 and the turn ends on 360 degrees,
    // which looks the same as 0. At 0.3 seconds u is 0.25: the gem is at height 1.15 and turned 90
    // degrees. Changing the length means changing both numbers.
    anim->AddClip("Rhythm_Normal", {1.2f, true, [=](float time) {
                                        const float u = time / 1.2f;
                                        p1->setLocalPosition(centre + vec3(0.0f, bob(u), 0.0f));
                                        p1->setLocalScale(vec3(1.0f));
                                        spin(p1, 360.0f * u);
                                        // Zero scale hides the second gem while its object stays
                                        // active, so a clip for two gems only has to write a scale
                                        // to bring it back.
                                        p2->setLocalScale(vec3(0.0f));
                                    }});
    anim->AddClip("Rhythm_Hight", {1.6f, true, [=](float time) {
                                       const float u = time / 1.6f;
                                       // The inner term stays between 0 and 1, so the gem swells
                                       // from 1.0 to 1.15 and never shrinks below its normal size.
                                       // The factor 2 gives two pulses per loop: the peak comes at
                                       // u = 0.125 and the low point at u = 0.375.
                                       const float pulse =
                                           1.0f + 0.15f * (0.5f + 0.5f * std::sin(u * 2.0f * kTau));
                                       p1->setLocalPosition(centre + vec3(0.0f, 0.2f + bob(u), 0.0f));
                                       p1->setLocalScale(vec3(pulse));
                                       spin(p1, 360.0f * u);
                                       p2->setLocalScale(vec3(0.0f));
                                   }});
    anim->AddClip("Rhythm_Abreast", {1.0f, true, [=](float time) {
                                         const float u = time / 1.0f;
                                         p1->setLocalPosition(centre + vec3(-0.8f, bob(u), 0.0f));
                                         // Half a cycle behind the first gem, so they bob in
                                         // opposition: at u = 0.25 the left one is 0.15 up and the
                                         // right one 0.15 down.
                                         p2->setLocalPosition(centre + vec3(0.8f, bob(u + 0.5f), 0.0f));
                                         p1->setLocalScale(vec3(0.85f));
                                         p2->setLocalScale(vec3(0.85f));
                                         spin(p1, 360.0f * u);
                                         spin(p2, -360.0f * u);
                                     }});
    anim->AddClip("Rhythm_MoveAround",
                  {1.5f, true, [=](float time) {
                       const float a = time / 1.5f * kTau;
                       // Both gems circle the centre at radius 1 on opposite sides, always 2 units
                       // apart. At 0.375 seconds the angle is a quarter turn, which puts the first
                       // at z = 1 and the second at z = -1.
                       p1->setLocalPosition(centre + vec3(std::cos(a), 0.0f, std::sin(a)) * 1.0f);
                       p2->setLocalPosition(centre - vec3(std::cos(a), 0.0f, std::sin(a)) * 1.0f);
                       p1->setLocalScale(vec3(0.8f));
                       p2->setLocalScale(vec3(0.8f));
                       // The gems do not spin here, but the angles are still written, because a
                       // clip played earlier may have left them turned.
                       spin(p1, 0.0f);
                       spin(p2, 0.0f);
                   }});
    anim->AddClip("Rhythm_Mirror", {1.2f, true, [=](float time) {
                                        const float u = time / 1.2f;
                                        // The second gem is the first one's reflection under the road.
                                        p1->setLocalPosition(centre + vec3(0.0f, bob(u), 0.0f));
                                        // Negates the first gem's whole height, centre and bob
                                        // together, so the two move apart and together about the
                                        // road plane: 1.15 above pairs with -1.15 below.
                                        p2->setLocalPosition(vec3(0.0f, -centre.y - bob(u), 0.0f));
                                        p1->setLocalScale(vec3(1.0f));
                                        p2->setLocalScale(vec3(1.0f));
                                        spin(p1, 360.0f * u);
                                        // Upside down rather than mirrored by scale, so faces keep their
                                        // winding.
                                        p2->setLocalEulerAngles({180.0f, -360.0f * u, 0.0f});
                                    }});
}

// The order matters: the points are created and stored on the component first, then filled with
// gems, and the clips come last because they read the stored points. Unlike the key and the moving
// traps, no start clip is named here; the component holds the player in its animation field
// instead.
GameObject* BuildRhythm(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Rhythm", parent);
    Rhythm* rhythm = root->AddComponent<Rhythm>();
    AnimationPlayer* anim = root->AddComponent<AnimationPlayer>();
    rhythm->animation = anim;

    GameObject* volume = Empty("Root", root->transform());
    volume->setTag(TagConstant::Rhythm);
    // The sphere covers heights from -0.3 to 2.3, so the upper gem triggers a pickup while the
    // Mirror clip's lower gem, near -1, lies outside it.
    TriggerVolumes::AddSphere(volume, vec3(0.0f, 1.0f, 0.0f), 1.3f);
    // The tag, the trigger and this collider sit on the child, not on the prefab root, so the
    // collider needs a pointer back to the component on the root.
    volume->AddComponent<RhythmCollider>()->rhythm = rhythm;
    rhythm->root = volume->transform();

    GameObject* p1 = Empty("Rhythm1", volume->transform(), vec3(0.0f, 1.0f, 0.0f));
    GameObject* p2 = Empty("Rhythm2", volume->transform(), vec3(0.0f, 1.0f, 0.0f));
    // Keeps the second gem out of sight until a clip for two gems scales it up; otherwise both
    // would overlap at the same spot before the first clip runs.
    p2->transform()->setLocalScale(vec3(0.0f));
    rhythm->m_RhythmPoint1 = p1->transform();
    rhythm->m_RhythmPoint2 = p2->transform();
    BuildGemPoint(rhythm, p1);
    BuildGemPoint(rhythm, p2);

    // Appended in id order, so the order of the list follows the texture ids.
    for (int id = 0; id < TrackObjectTemplates::kRhythmTextureCount; ++id)
        rhythm->rhythmTexs.push_back(TrackMaterials::RhythmTexture(id));
    // One colour per gem shape, in the order of the shapes array in BuildGemPoint.
    rhythm->m_TypeColors = {kCyan, kGold, kGreen, kOrange, kViolet};
    AddRhythmClips(rhythm, anim);
    return root;
}

// --- Obstacle ---

// A warm additive glow on the road under a hazard, so it stands out from every road colour.
void AddHazardHalo(Transform* parent, float width, float depth) {
    // The quad is upright by default, and the 90 degree turn about x lays it flat. Scale applies
    // before that turn, which is why the depth along the road goes into the y scale. The lift of
    // 0.06 keeps the glow from sharing a plane with the road.
    Piece("Halo", parent, MeshAt("HazardHalo", [] { return ProceduralMeshes::Quad(1.0f, 1.0f); }),
          TrackMaterials::Glowing("HazardHalo", kHazardHalo, true), vec3(0.0f, 0.06f, 0.0f),
          vec3(90.0f, 0.0f, 0.0f), vec3(width, depth, 1.0f));
}

// What the hazard bursts into when the vehicle smashes it (CrashReaction plays it): pieces in the
// hazard's colours, carried on with the vehicle.
void AddDebris(Transform* parent, const vec4& color) {
    // The holder sits 0.8 above the road, so the burst starts from the body of the hazard rather
    // than from the ground.
    GameObject* debris = Empty("Debris", parent, vec3(0.0f, 0.8f, 0.0f));
    debris->AddComponent<DebrisBurst>()->Build(TrackMaterials::Neon("HazardPiece", color, 1.6f));
}

// Five looks share one root, one tag and one trigger box, so the area that counts as a hit is the
// same whichever look is shown. All looks are built up front, and just the first is left active.
GameObject* BuildObstacle(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Obstacle", parent);
    root->setTag(TagConstant::Obstacle);
    TriggerVolumes::AddBox(root, vec3(0.0f, 1.0f, 0.0f), vec3(kLaneWidth, 2.0f, 1.2f));
    Obstacle* obstacle = root->AddComponent<Obstacle>();
    Transform* t = root->transform();

    // Striped barrier on two legs.
    GameObject* barrier = Empty("Barrier", t);
    // A unit cube scaled to size and placed by its centre: 1.1 with a height of 0.5 spans 0.85 to
    // 1.35. The legs end at 0.9, so they reach slightly into the board and leave no gap.
    Piece("Board", barrier->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleRed", kRed, 1.6f), vec3(0.0f, 1.1f, 0.0f), vec3(0.0f),
          vec3(2.4f, 0.5f, 0.25f));
    // The board's face is at z = -0.125. A stripe 0.02 thick centred at -0.13 spans -0.14 to
    // -0.12, so it stands out a little from the face instead of flickering in the same plane.
    Piece("Stripe", barrier->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleWhite", kWhite, 2.0f), vec3(0.0f, 1.1f, -0.13f), vec3(0.0f),
          vec3(2.2f, 0.12f, 0.02f));
    for (float x : {-1.0f, 1.0f})
        Piece("Leg", barrier->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
              TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f), vec3(x, 0.45f, 0.0f), vec3(0.0f),
              vec3(0.15f, 0.9f, 0.15f));

    // Three traffic cones.
    GameObject* cones = Empty("Cones", t);
    for (float x : {-0.85f, 0.0f, 0.85f}) {
        Piece("Cone", cones->transform(),
              MeshAt("Cone", [] { return ProceduralMeshes::Cylinder(0.35f, 0.0f, 1.1f, 16); }),
              TrackMaterials::Neon("ObstacleOrange", kOrange, 1.6f), vec3(x, 0.0f, 0.0f));
        // The cone narrows from 0.35 to 0 over a height of 1.1, so its radius is about 0.21 at
        // 0.45 and 0.16 at 0.6. The band's 0.24 to 0.18 stays just outside that; reshaping the
        // cone means resizing the band.
        Piece("ConeBand", cones->transform(),
              MeshAt("ConeBand", [] { return ProceduralMeshes::Cylinder(0.24f, 0.18f, 0.15f, 16); }),
              TrackMaterials::Neon("ObstacleWhite", kWhite, 2.0f), vec3(x, 0.45f, 0.0f));
    }

    // A row of spikes.
    GameObject* spikes = Empty("Spikes", t);
    Piece("Row", spikes->transform(),
          MeshAt("SpikeRow", [] { return ProceduralMeshes::SpikeRow(2.4f, 0.9f, 6); }),
          TrackMaterials::Neon("ObstacleViolet", kViolet, 1.8f));
    Piece("Base", spikes->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f), vec3(0.0f, 0.05f, 0.0f), vec3(0.0f),
          vec3(2.5f, 0.1f, 0.6f));

    // A pillar with a glowing ring.
    GameObject* pillar = Empty("Pillar", t);
    Piece("Column", pillar->transform(),
          MeshAt("Pillar", [] { return ProceduralMeshes::Cylinder(0.6f, 0.5f, 2.2f, 20); }),
          TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f));
    // Turned 90 degrees to lie level around the column. At height 1.6 the column's radius has
    // narrowed to about 0.53, so the 0.62 ring stays clear of it.
    Piece("Ring", pillar->transform(),
          MeshAt("PillarRing", [] { return ProceduralMeshes::NeonRing(0.62f, 0.07f, 28); }),
          TrackMaterials::Neon("ObstaclePink", kPink, 2.2f), vec3(0.0f, 1.6f, 0.0f), vec3(90.0f, 0.0f, 0.0f));

    // A low wall with a neon top edge.
    GameObject* wall = Empty("Wall", t);
    Piece("Block", wall->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f), vec3(0.0f, 0.7f, 0.0f), vec3(0.0f),
          vec3(2.4f, 1.4f, 0.8f));
    // The block ends at 1.4 and the edge spans 1.4 to 1.5, so it rests on top and juts out 0.025
    // on each side.
    Piece("Edge", wall->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleCyan", kCyan, 2.2f), vec3(0.0f, 1.45f, 0.0f), vec3(0.0f),
          vec3(2.45f, 0.1f, 0.85f));

    // The order gives each look its index, and the first one is the look left visible below.
    obstacle->obstacles = {barrier, cones, spikes, pillar, wall};
    // Each look gets its own glow as a child, so the glow appears and vanishes with it. The debris
    // hangs on the root instead, and so stays available whichever look is active.
    for (GameObject* variant : obstacle->obstacles)
        AddHazardHalo(variant->transform(), 3.4f, 2.4f);
    AddDebris(t, kOrange);
    // Starts at 1 to leave the barrier showing.
    for (size_t i = 1; i < obstacle->obstacles.size(); ++i)
        obstacle->obstacles[i]->SetActive(false);
    return root;
}

// --- Road pieces ---

void SetupRoadMesh(GameObject* go, Engine::SplineComputer* spline) {
    // Gives a road its surface along the spline. The spline is passed in rather than looked up, so
    // the caller must have created it already.
    go->AddComponent<Engine::MeshFilter>();
    auto* mesh = go->AddComponent<Engine::SplineMesh>();
    mesh->setSpline(spline);
    mesh->setWidth(kRoadWidth);
    mesh->setUvLength(10.0f);
    // Four channels alternate flat and wall profiles, and the material list below alternates road
    // and side in the same order. Reordering one list without the other would put the wrong
    // material on a surface.
    mesh->SetChannelProfile(0, Engine::SplineMesh::FlatProfile());
    mesh->SetChannelProfile(1, Engine::SplineMesh::WallProfile(0.4f));
    mesh->SetChannelProfile(2, Engine::SplineMesh::FlatProfile());
    mesh->SetChannelProfile(3, Engine::SplineMesh::WallProfile(0.4f));
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->setSharedMaterials({TrackMaterials::Road(), TrackMaterials::RoadSide(), TrackMaterials::Road(),
                                  TrackMaterials::RoadSide()});
}

// Makes a straight 50-unit road along +z as a starting shape, which already gives the spline mesh
// two valid points to follow.
GameObject* BuildRoad(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Map1", parent);
    auto* spline = root->AddComponent<Engine::SplineComputer>();
    // Local space keeps the points relative to the root, so moving or turning the road carries its
    // shape along.
    spline->setSpace(Engine::SplineComputer::Space::Local);
    Engine::SplinePoint a, b;
    a.position = vec3(0.0f);
    b.position = vec3(0.0f, 0.0f, 50.0f);
    // All the tangents point from a to b, so the starting piece has no bend.
    a.tangent = b.tangent = a.tangent2 = b.tangent2 = vec3(0.0f, 0.0f, 1.0f);
    spline->SetPoints({a, b}, Engine::SplineComputer::Space::Local);
    SetupRoadMesh(root, spline);
    root->AddComponent<Road>();
    return root;
}

// Sets up one looping firework. The name serves twice, for the object and for its material, so
// each burst needs its own; the delay offsets it from the others.
Engine::ParticleSystem* AddBurst(Transform* parent, const std::string& name, const vec3& position,
                                 const vec4& color, float delay) {
    GameObject* go = Empty(name, parent, position);
    go->transform()->setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    // Creating the system does not set it off; it has to be started on purpose.
    ps->playOnAwake = false;
    ps->loop = true;
    ps->duration = 1.6f;
    ps->startDelay = delay;
    // No steady stream: every particle comes from the burst of 70 at the start of each 1.6 second
    // cycle. Lifetimes end by 1.4 seconds, so one burst is gone before the next, and the cap of
    // 300 leaves ample room.
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 70}};
    ps->shape = Engine::ParticleSystem::Shape::Sphere;
    ps->shapeRadius = 0.3f;
    ps->startSpeed = {6.0f, 10.0f};
    ps->startLifetime = {0.8f, 1.4f};
    ps->startSize = {0.25f, 0.55f};
    ps->startColor = color;
    ps->gravityModifier = 0.5f;
    ps->sizeAtEnd = 0.3f;
    ps->fadeOut = true;
    ps->maxParticles = 300;
    ps->simulationSpace = Engine::ParticleSystem::SimulationSpace::World;
    // The joined name, such as FireworkBurst1, is a temporary that lives until the end of this
    // statement, so the pointer is good only during the call.
    ps->setSharedMaterial(TrackMaterials::Particle(("Firework" + name).c_str(), color));
    return ps;
}

// Lays out the finish area over 25 units from the root along +z, and hands RoadEnd the parts it
// works with: the banner's renderer, its two textures and the firework holder.
GameObject* BuildRoadEnd(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("RoadEnd", parent);
    auto* path = root->AddComponent<Engine::SplineComputer>();
    (void)path;  // the track generator sets its two points
    auto* end = root->AddComponent<RoadEnd>();
    Transform* t = root->transform();

    // Centred at 12.5 with a length of 25, the floor starts exactly at the root. Its top is at
    // -0.1 + 0.1 = 0, level with the road surface.
    Piece("Platform", t, MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("EndFloor", kDark, 0.3f), vec3(0.0f, -0.1f, 12.5f), vec3(0.0f),
          vec3(kRoadWidth, 0.2f, 25.0f));
    for (float x : {-kRoadWidth * 0.5f, kRoadWidth * 0.5f})
        Piece("Rail", t, MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
              TrackMaterials::Neon("EndRail", kCyan, 2.2f), vec3(x, 0.2f, 12.5f), vec3(0.0f),
              vec3(0.15f, 0.4f, 25.0f));
    Piece("Gate", t, MeshAt("FinishGate", [] { return ProceduralMeshes::Gate(12.0f, 7.5f, 0.6f); }),
          TrackMaterials::Neon("EndGate", kPink, 2.0f), vec3(0.0f, 0.0f, 4.0f));
    // Placed at z = 3.65, nearer than the gate's 4.0, so the banner hangs in front of the gate
    // rather than inside its beam.
    GameObject* banner =
        Piece("Banner", t, MeshAt("Banner", [] { return ProceduralMeshes::Quad(10.8f, 2.2f); }),
              TrackMaterials::Neon("EndBanner", kWhite, 1.5f), vec3(0.0f, 6.3f, 3.65f));
    end->m_MaterialAnimMeshRenderer = banner->GetComponent<Engine::MeshRenderer>();
    end->m_MaterialTexture = {TrackMaterials::FinishBanner(0), TrackMaterials::FinishBanner(1)};
    // The texture goes into the block before the block is given to the renderer. Overriding it per
    // renderer leaves the shared banner material untouched, and the first of the two textures is
    // what shows at the start.
    end->m_Block.SetTexture("_BaseMap", end->m_MaterialTexture[0]);
    end->m_MaterialAnimMeshRenderer->SetPropertyBlock(end->m_Block);

    // The four delays are 0.4 seconds apart, which spreads the bursts evenly over the 1.6 second
    // cycle that AddBurst sets. Changing that duration calls for new delays.
    GameObject* firework = Empty("Firework", t);
    AddBurst(firework->transform(), "Burst1", vec3(-7.0f, 8.0f, 6.0f), kPink, 0.0f);
    AddBurst(firework->transform(), "Burst2", vec3(7.0f, 9.0f, 8.0f), kCyan, 0.4f);
    AddBurst(firework->transform(), "Burst3", vec3(-4.0f, 11.0f, 14.0f), kGold, 0.8f);
    AddBurst(firework->transform(), "Burst4", vec3(5.0f, 12.0f, 18.0f), kGreen, 1.2f);
    // The whole display is hidden through its holder, so activating one object is enough to reveal
    // all four bursts.
    firework->SetActive(false);
    end->m_Firework = firework;
    return root;
}

// The infinite run's end slab lies under the road pieces the interlude lays from the same point: its top
// sits this far below the road surface, so the two never share a plane (no depth fighting).
constexpr float kPlatformDrop = 0.25f;

// The slab is 0.4 thick and centred at -0.25 - 0.2 = -0.45, which puts its top at -0.25, exactly
// the drop defined above. A different thickness needs the 0.2 changed to half of it.
GameObject* BuildRoadPlatform(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("RoadPlatform", parent);
    Transform* t = root->transform();
    Piece("Slab", t, MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("PlatformFloor", kDark, 0.3f), vec3(0.0f, -kPlatformDrop - 0.2f, 30.0f),
          vec3(0.0f), vec3(kRoadWidth + 4.0f, 0.4f, 60.0f));
    // At x = -7 and 7 the rails follow the edges of the 14-unit slab, 2 units outside the road on
    // either side.
    for (float x : {-(kRoadWidth * 0.5f + 2.0f), kRoadWidth * 0.5f + 2.0f})
        Piece("Rail", t, MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
              TrackMaterials::Neon("PlatformRail", kViolet, 2.2f), vec3(x, 0.15f, 30.0f), vec3(0.0f),
              vec3(0.2f, 0.3f, 60.0f));
    // Rings stand at z = 12, 26, 40 and 54, all within the 60-unit slab. With radius 8 and centre
    // height 2 they are still about 7.7 from the middle at road level, wide enough to clear the
    // rails at 7.
    for (int i = 0; i < 4; ++i)
        Piece("Ring", t, MeshAt("PlatformRing", [] { return ProceduralMeshes::NeonRing(8.0f, 0.12f, 48); }),
              TrackMaterials::Neon("PlatformRing", kCyan, 2.0f),
              vec3(0.0f, 2.0f, 12.0f + 14.0f * static_cast<float>(i)));
    return root;
}

// --- Springboard, key, door ---

GameObject* BuildSpringBoard(Transform* parent) {
    // The trigger spans the full road width, so no lane leads around the board, although the
    // visible ramp is 0.5 narrower on each side.
    GameObject* root = Engine::Prefab::CreateRoot("SpringBoard", parent);
    root->setTag(TagConstant::SpringBoard);
    TriggerVolumes::AddBox(root, vec3(0.0f, 0.6f, 0.0f), vec3(kRoadWidth, 1.2f, 4.0f));
    Piece("Ramp", root->transform(),
          MeshAt("Ramp", [] { return ProceduralMeshes::Ramp(kRoadWidth - 1.0f, 4.0f, 1.2f); }),
          TrackMaterials::SpringBoard());
    return root;
}

// The trigger is on the root and stays put at height 1.3; only the visible key and halo move, so
// the bobbing does not alter where the key can be picked up.
GameObject* BuildKey(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("ObjKey", parent);
    root->setTag(TagConstant::Key);
    TriggerVolumes::AddSphere(root, vec3(0.0f, 1.3f, 0.0f), 1.1f);
    GameObject* key =
        Piece("Key", root->transform(), MeshAt("Key", [] { return ProceduralMeshes::Key(1.6f); }),
              TrackMaterials::Neon("Key", kGold, 2.4f), vec3(0.0f, 1.3f, 0.0f));
    GameObject* halo = Piece("Halo", root->transform(),
                             MeshAt("KeyHalo", [] { return ProceduralMeshes::NeonRing(1.1f, 0.05f, 32); }),
                             TrackMaterials::Neon("KeyHalo", {1.0f, 0.85f, 0.35f, 0.7f}, 2.5f, true),
                             vec3(0.0f, 1.3f, 0.0f));
    auto* anim = root->AddComponent<AnimationPlayer>();
    Transform* kt = key->transform();
    Transform* ht = halo->transform();
    // At 0.5 seconds u is 0.25: the key has turned 90 degrees and risen to 1.5, while the halo has
    // turned 90 degrees the other way. The base height 1.3 is repeated because the clip overwrites
    // the whole position.
    anim->AddClip("Key_Spin", {2.0f, true, [kt, ht](float time) {
                                   const float u = time / 2.0f;
                                   kt->setLocalEulerAngles({0.0f, 360.0f * u, 0.0f});
                                   kt->setLocalPosition({0.0f, 1.3f + 0.2f * std::sin(u * kTau), 0.0f});
                                   ht->setLocalEulerAngles({0.0f, -360.0f * u, 0.0f});
                               }});
    // Must match the string given to AddClip exactly, since the clip is referred to by name.
    anim->playOnStart = "Key_Spin";
    return root;
}

// The trigger crosses the whole road, so every lane passes through it. The door keeps the icon's
// renderer so that it can change the picture shown on the panel.
GameObject* BuildDoor(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Door", parent);
    root->setTag(TagConstant::Door);
    TriggerVolumes::AddBox(root, vec3(0.0f, 2.5f, 0.0f), vec3(kRoadWidth, 5.0f, 0.6f));
    Door* door = root->AddComponent<Door>();
    Transform* t = root->transform();
    Piece("Frame", t, MeshAt("DoorFrame", [] { return ProceduralMeshes::Gate(11.0f, 6.5f, 0.5f); }),
          TrackMaterials::Neon("DoorFrame", kCyan, 2.2f));
    Piece("Panel", t, MeshAt("DoorPanel", [] { return ProceduralMeshes::Quad(10.0f, 5.8f); }),
          TrackMaterials::Neon("DoorPanel", {0.55f, 0.3f, 1.0f, 0.35f}, 1.0f, true), vec3(0.0f, 3.0f, 0.0f));
    // Set 0.05 in front of the panel on the -z side, so the two see-through quads do not share a
    // plane.
    GameObject* icon = Piece("Icon", t, MeshAt("DoorIcon", [] { return ProceduralMeshes::Quad(4.8f, 2.4f); }),
                             TrackMaterials::Neon("DoorIcon", kWhite, 1.0f, true), vec3(0.0f, 3.4f, -0.05f));
    door->imgVehicle = icon->GetComponent<Engine::MeshRenderer>();
    return root;
}

// --- Traps: each blocks the centre lane only, so the side lanes stay open ---

GameObject* TrapRoot(int kind, Transform* parent) {
    // The parts common to all four traps: name, tag, trigger, glow and debris. The trigger is on
    // the root, which no trap clip moves, so the animation is purely visual and the dangerous area
    // stays the same throughout.
    GameObject* root = Engine::Prefab::CreateRoot("Trap" + std::to_string(kind), parent);
    root->setTag(TagConstant::Trap);
    TriggerVolumes::AddBox(root, vec3(0.0f, 1.0f, 0.0f), vec3(kLaneWidth, 2.0f, 1.6f));
    AddHazardHalo(root->transform(), 3.4f, 2.6f);
    AddDebris(root->transform(), kRed);
    return root;
}

// The only trap without an animation player; nothing on it moves.
GameObject* BuildTrap1(Transform* parent) {  // spike strip with warning lights
    GameObject* root = TrapRoot(1, parent);
    Transform* t = root->transform();
    Piece("Spikes", t, MeshAt("TrapSpikes", [] { return ProceduralMeshes::SpikeRow(2.6f, 0.7f, 9); }),
          TrackMaterials::Neon("TrapRed", kRed, 2.0f));
    Piece("Base", t, MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f), vec3(0.0f, 0.05f, 0.0f), vec3(0.0f),
          vec3(2.8f, 0.1f, 1.4f));
    return root;
}

// The blade's centre height equals its 1.1 radius, so its lowest point just touches the road.
GameObject* BuildTrap2(Transform* parent) {  // spinning saw
    GameObject* root = TrapRoot(2, parent);
    Transform* t = root->transform();
    // The flat disc is tipped 90 degrees about z to stand on edge, in line with the road.
    GameObject* saw = Piece(
        "Saw", t, MeshAt("SawBlade", [] { return ProceduralMeshes::Gem(1.1f, 0.08f, 0.08f, 12); }),
        TrackMaterials::Neon("TrapOrange", kOrange, 2.0f), vec3(0.0f, 1.1f, 0.0f), vec3(0.0f, 0.0f, 90.0f));
    // A child of the blade, so it turns along without a clip of its own. Its 90 degree turn lays
    // the ring into the blade's plane.
    Piece("Rim", saw->transform(),
          MeshAt("SawRim", [] { return ProceduralMeshes::NeonRing(1.1f, 0.06f, 32); }),
          TrackMaterials::Neon("TrapWhite", kWhite, 2.5f), vec3(0.0f), vec3(90.0f, 0.0f, 0.0f));
    Piece("Stand", t, MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f), vec3(0.0f, 0.2f, 0.0f), vec3(0.0f),
          vec3(1.6f, 0.4f, 0.4f));
    auto* anim = root->AddComponent<AnimationPlayer>();
    Transform* st = saw->transform();
    // One turn every half second, so 0.125 seconds gives 90 degrees. The 90 in the last angle must
    // be repeated here, because the call replaces all three angles and the blade would otherwise
    // fall flat.
    anim->AddClip("Trap_Spin", {0.5f, true, [st](float time) {
                                    st->setLocalEulerAngles({360.0f * time / 0.5f, 0.0f, 90.0f});
                                }});
    anim->playOnStart = "Trap_Spin";
    return root;
}

GameObject* BuildTrap3(Transform* parent) {  // laser gate, pulsing
    GameObject* root = TrapRoot(3, parent);
    Transform* t = root->transform();
    // The posts stand at the two side edges of the 2.6-unit trigger, so the visible gate marks the
    // width that counts as a hit.
    for (float x : {-1.3f, 1.3f})
        Piece("Post", t,
              MeshAt("LaserPost", [] { return ProceduralMeshes::Cylinder(0.15f, 0.15f, 2.0f, 12); }),
              TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f), vec3(x, 0.0f, 0.0f));
    // Copied into the clip below, since this local list is gone by the time the clip plays.
    std::vector<Transform*> beams;
    for (float y : {0.5f, 1.0f, 1.5f})
        beams.push_back(Piece("Beam", t, MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
                              TrackMaterials::Neon("TrapLaser", kRed, 3.0f), vec3(0.0f, y, 0.0f), vec3(0.0f),
                              vec3(2.5f, 0.06f, 0.06f))
                            ->transform());
    auto* anim = root->AddComponent<AnimationPlayer>();
    anim->AddClip("Trap_Pulse", {0.8f, true, [beams](float time) {
                                     // Thickness runs from 0.08 at 0.2 seconds to 0.02 at 0.6
                                     // seconds, so the beams thin out but never vanish. The length
                                     // 2.5 is written again below because setting the scale
                                     // replaces all three axes.
                                     const float s = 0.05f + 0.03f * std::sin(time / 0.8f * kTau);
                                     for (Transform* b : beams)
                                         b->setLocalScale({2.5f, s, s});
                                 }});
    anim->playOnStart = "Trap_Pulse";
    return root;
}

GameObject* BuildTrap4(Transform* parent) {  // swinging hammer over the centre lane
    GameObject* root = TrapRoot(4, parent);
    Transform* t = root->transform();
    Piece("Frame", t, MeshAt("HammerFrame", [] { return ProceduralMeshes::Gate(3.4f, 4.2f, 0.25f); }),
          TrackMaterials::Neon("TrapViolet", kViolet, 2.0f));
    // The empty pivot sits at the top, and the arm and head hang below it. Turning the pivot
    // therefore swings them from 4 units up, where turning the arm itself would spin it about its
    // middle.
    GameObject* pivot = Empty("Pivot", t, vec3(0.0f, 4.0f, 0.0f));
    Piece("Arm", pivot->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("ObstacleSteel", kSteel, 0.7f), vec3(0.0f, -1.5f, 0.0f), vec3(0.0f),
          vec3(0.12f, 3.0f, 0.12f));
    // Centred 3.1 below the pivot and 0.8 high, the head overlaps the arm's end at 3.0 and clears
    // the road by 0.5 when it hangs straight down.
    Piece("Head", pivot->transform(), MeshAt("Box", [] { return ProceduralMeshes::Box(vec3(1.0f)); }),
          TrackMaterials::Neon("TrapPink", kPink, 2.0f), vec3(0.0f, -3.1f, 0.0f), vec3(0.0f),
          vec3(1.4f, 0.8f, 0.8f));
    auto* anim = root->AddComponent<AnimationPlayer>();
    Transform* pt = pivot->transform();
    // Reaches 35 degrees at 0.4 seconds and -35 at 1.2 seconds. At those ends the head's centre is
    // about 1.8 to the side, beyond the trigger box, yet the trigger still covers the centre lane.
    anim->AddClip("Trap_Swing",
                  {1.6f, true, [pt](float time) {
                       pt->setLocalEulerAngles({0.0f, 0.0f, 35.0f * std::sin(time / 1.6f * kTau)});
                   }});
    anim->playOnStart = "Trap_Swing";
    return root;
}

// --- Road-side decoration ---

// A closed polygon across the road for a tube profile: x in road widths (-0.5..0.5), y in units.
std::vector<Engine::SplineMesh::Edge> RingProfile(float radiusX, float radiusY, float centreY, int sides,
                                                  bool inward) {
    // Splits the ellipse into equal angles, one straight edge each; 16 sides give 22.5 degrees per
    // edge. The last edge ends at a full turn, back at the first point, which closes the ring.
    // Zero sides yields an empty profile.
    std::vector<Engine::SplineMesh::Edge> edges;
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec2 p0(radiusX * std::cos(a0), centreY + radiusY * std::sin(a0));
        const glm::vec2 p1(radiusX * std::cos(a1), centreY + radiusY * std::sin(a1));
        // Walking counter-clockwise the left side is the inside.
        edges.push_back(inward ? Engine::SplineMesh::Edge{p0, p1} : Engine::SplineMesh::Edge{p1, p0});
    }
    return edges;
}

// Makes two nested tubes, the inner one see-through. No spline is assigned here, so both meshes
// need one set before they have a path to follow.
GameObject* BuildTube(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Tube", parent);
    auto make = [&](const char* name, float radius, Engine::Material* material) {
        GameObject* go = Empty(name, root->transform());
        go->AddComponent<Engine::MeshFilter>();
        auto* mesh = go->AddComponent<Engine::SplineMesh>();
        // Profile x is measured in road widths, so a width of 1 makes the radii plain units. The
        // 9.0 tube then reaches 9 units to each side and, flattened to 0.8, from -5.2 to 9.2 in
        // height.
        mesh->setWidth(1.0f);
        mesh->setUvLength(20.0f);
        // Inward-facing edges, because the tube is seen from the road inside it.
        mesh->SetChannelProfile(0, RingProfile(radius, radius * 0.8f, 2.0f, 16, true));
        // The ring needs a single channel; the rest are switched off so they add no surfaces.
        for (int c = 1; c < Engine::SplineMesh::kChannelCount; ++c)
            mesh->SetChannelEnabled(c, false);
        go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(material);
    };
    make("ClimaxRoad_Outline", 9.0f, TrackMaterials::Decoration());
    make("ClimaxRoad_Inline", 8.4f,
         TrackMaterials::Neon("TubeInline", {0.2f, 0.9f, 1.0f, 0.25f}, 1.2f, true));
    return root;
}

// The quad is not laid flat like the hazard glow, so it stands upright across the road.
GameObject* BuildElement(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Element", parent);
    // 1 unit square; the decoration scales it by its scaleRatio into a frame around the road.
    Piece("Quad", root->transform(), MeshAt("ElementQuad", [] { return ProceduralMeshes::Quad(1.0f, 1.0f); }),
          TrackMaterials::Decoration(), vec3(0.0f, 0.08f, 0.0f));
    return root;
}

// Two concentric rings and a veil share a centre 3 units above the road. Only the rings are
// animated, so the veil stays still.
GameObject* BuildPortal(Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Portal", parent);
    Transform* t = root->transform();
    GameObject* outer =
        Piece("Ring", t, MeshAt("PortalRing", [] { return ProceduralMeshes::NeonRing(9.5f, 0.35f, 64); }),
              TrackMaterials::Neon("PortalRing", kPink, 2.5f), vec3(0.0f, 3.0f, 0.0f));
    GameObject* inner =
        Piece("Inner", t, MeshAt("PortalInner", [] { return ProceduralMeshes::NeonRing(8.6f, 0.12f, 64); }),
              TrackMaterials::Neon("PortalInner", kCyan, 2.5f), vec3(0.0f, 3.0f, 0.0f));
    Piece("Veil", t, MeshAt("PortalVeil", [] { return ProceduralMeshes::Quad(18.0f, 18.0f); }),
          TrackMaterials::Particle("PortalVeil", {0.6f, 0.3f, 1.0f, 0.25f}), vec3(0.0f, 3.0f, 0.0f));
    auto* anim = root->AddComponent<AnimationPlayer>();
    Transform* ot = outer->transform();
    Transform* it = inner->transform();
    // Over 6 seconds the outer ring makes one full turn and the inner one and a half the other
    // way. The inner loop therefore restarts half a turn off, which goes unseen because a plain
    // ring looks the same after half a turn.
    anim->AddClip("Portal_Spin", {6.0f, true, [ot, it](float time) {
                                      ot->setLocalEulerAngles({0.0f, 0.0f, 60.0f * time});
                                      it->setLocalEulerAngles({0.0f, 0.0f, -90.0f * time});
                                  }});
    anim->playOnStart = "Portal_Spin";
    return root;
}

}  // namespace

// Shows, moves or hides a marked strip along part of a road. The strip is made on first need and
// reused afterwards: a call with 0.2 to 0.4 creates it, 0.5 to 0.5 hides it, and 0.6 to 0.7 shows
// the same object again over the new stretch. A null road, or one without a spline, is left alone.
void TrackObjectTemplates::SetLandingGuide(GameObject* road, double from, double to) {
    auto* spline = road ? road->GetComponent<Engine::SplineComputer>() : nullptr;
    if (!spline)
        return;
    // The child's name is the only record that a guide exists, so renaming it would make the next
    // call add a second one.
    Transform* existing = road->transform()->Find("LandingGuide");
    // An empty or reversed range means no guide. An existing one is hidden rather than destroyed,
    // and none is created just to be hidden.
    if (from >= to) {
        if (existing)
            existing->gameObject()->SetActive(false);
        return;
    }
    GameObject* guide = existing ? existing->gameObject() : nullptr;
    Engine::SplineMesh* mesh = nullptr;
    if (!guide) {
        guide = Empty("LandingGuide", road->transform());
        guide->AddComponent<Engine::MeshFilter>();
        mesh = guide->AddComponent<Engine::SplineMesh>();
        // The strip follows the road's own spline at the road's width, so it bends with the road.
        mesh->setSpline(spline);
        mesh->setWidth(kRoadWidth);
        mesh->setUvLength(6.0f);
        mesh->SetChannelProfile(0, Engine::SplineMesh::FlatProfile());
        for (int c = 1; c < Engine::SplineMesh::kChannelCount; ++c)
            mesh->SetChannelEnabled(c, false);
        guide->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(TrackMaterials::LandingGuide());
    } else {
        mesh = guide->GetComponent<Engine::SplineMesh>();
    }
    // Needed for a reused guide, which an earlier empty range may have switched off.
    guide->SetActive(true);
    if (mesh) {
        // The range is set before the rebuild, so the new geometry is cut to it.
        mesh->SetChannelClipRange(0, from, to);
        mesh->Rebuild();
    }
}

// Stores only the builders' addresses; no object is made here. It has to run before any of these
// templates is requested. The builders are private to this source, so a new one cannot be reached
// from elsewhere until it is added to this list.
void TrackObjectTemplates::RegisterAll() {
    using Engine::AssetStore;
    AssetStore::RegisterTemplate(kRhythm, &BuildRhythm);
    AssetStore::RegisterTemplate(kObstacle, &BuildObstacle);
    AssetStore::RegisterTemplate(kRoad, &BuildRoad);
    AssetStore::RegisterTemplate(kRoadEnd, &BuildRoadEnd);
    AssetStore::RegisterTemplate(kRoadPlatform, &BuildRoadPlatform);
    AssetStore::RegisterTemplate(kSpringBoard, &BuildSpringBoard);
    AssetStore::RegisterTemplate(kKey, &BuildKey);
    AssetStore::RegisterTemplate(kDoor, &BuildDoor);
    // Trap keys are the prefix plus a number from 1 to 4, the same number each builder passes to
    // TrapRoot for the object's name.
    AssetStore::RegisterTemplate(std::string(kTrapPrefix) + "1", &BuildTrap1);
    AssetStore::RegisterTemplate(std::string(kTrapPrefix) + "2", &BuildTrap2);
    AssetStore::RegisterTemplate(std::string(kTrapPrefix) + "3", &BuildTrap3);
    AssetStore::RegisterTemplate(std::string(kTrapPrefix) + "4", &BuildTrap4);
    AssetStore::RegisterTemplate(kMapSceneTube, &BuildTube);
    AssetStore::RegisterTemplate(kMapSceneElement, &BuildElement);
    AssetStore::RegisterTemplate(kMapScenePortal, &BuildPortal);
}

}  // namespace TempoDrive
