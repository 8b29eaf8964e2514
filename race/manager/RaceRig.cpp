/*
 * Assembles the object tree of a race scene in code and hands back the GameManager that refers to
 * it. Build registers the assets first, then creates an inactive root, hangs the music, road
 * follower, lane rigs, camera, effects and competitor under it, and switches the root on at the
 * end. The player's rigs, camera and effects are children of the follower, so moving the follower
 * along the road carries them together. Within that moving frame a short cross spline turns a
 * percentage into a sideways lane position. The competitor has a follower and cross spline of its
 * own.
 */
#include "race/manager/RaceRig.h"

#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skybox.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePoint.h"
#include "engine/spline/SplinePositioner.h"
#include "race/ai/AIController.h"
#include "race/bootstrap/TagConstant.h"
#include "race/camera/Bloom.h"
#include "race/camera/CameraCtrl.h"
#include "race/camera/ChromaticAberration.h"
#include "race/camera/PostProcessController.h"
#include "race/camera/PostProcessVolume.h"
#include "race/camera/SceneCameraController.h"
#include "race/manager/GameManager.h"
#include "race/objects/ProceduralMeshes.h"
#include "race/objects/TrackAssetCache.h"
#include "race/objects/TrackMaterials.h"
#include "race/timeline/MusicMedia.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/MoveController.h"
#include "race/vehicle/VehicleTemplates.h"

namespace TempoDrive {

namespace {

using Engine::GameObject;
using Engine::Transform;
using glm::vec3;
using glm::vec4;

constexpr const char* kSpectrumBar = "Race/SpectrumBar";
// The climax beams stand just outside the 10-unit road (its walls at +-5), 0.5 units thick; their
// height in units is the bar's y scale, capped so that near the camera they stay at the screen's edges.
constexpr float kSpectrumBeamGap = 12.4f;
constexpr float kSpectrumBeamWidth = 0.5f;
constexpr float kSpectrumBeamMinHeight = 0.4f;
constexpr float kSpectrumBeamMaxHeight = 9.0f;
// Local to the camera rig, which sits at the follower's origin: 10 units up and 30 behind, pitched
// 15 degrees down. The intro clip ends on this pose and the track clips start and end on it, so a
// change here moves all of them together.
const vec3 kCameraRacePosition{0.0f, 10.0f, -30.0f};
const vec3 kCameraRaceEuler{15.0f, 0.0f, 0.0f};
// Where the start-of-race camera move begins: low in front of the car, looking back at it.
const vec3 kCameraIntroPosition{0.0f, 3.0f, 14.0f};
const vec3 kCameraIntroEuler{8.0f, 180.0f, 0.0f};
// Serves as the intro clip's length, the divisor that normalises its time and the time of its
// completion event, so the three stay in step.
constexpr float kCameraIntroSeconds = 1.6f;

GameObject* Child(const char* name, Transform* parent, const vec3& position = vec3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(position);
    return go;
}

// A straight spline across the road in the parent's frame: percent 0 is the left edge of the lane range.
Engine::SplineComputer* CrossRoad(Transform* parent) {
    // The points are stored in local space, so the line travels and turns with the parent instead
    // of staying where it was built. Position is linear in percent: 0.5 gives x = 0, and 1 gives
    // +kCrossHalfWidth.
    GameObject* go = Child("CrossRoad", parent);
    auto* spline = go->AddComponent<Engine::SplineComputer>();
    spline->setType(Engine::SplineComputer::Type::Linear);
    spline->setSpace(Engine::SplineComputer::Space::Local);
    Engine::SplinePoint left;
    left.position = vec3(-RaceRig::kCrossHalfWidth, 0.0f, 0.0f);
    Engine::SplinePoint right;
    right.position = vec3(RaceRig::kCrossHalfWidth, 0.0f, 0.0f);
    spline->SetPoints({left, right}, Engine::SplineComputer::Space::Local);
    return spline;
}

// Makes a lane rig in the middle of the road that slides along the given cross spline. It is
// returned disabled, and nothing in this builder enables it, so whoever puts a vehicle on the rig
// has to.
Engine::SplinePositioner* LanePositioner(const char* name, Transform* parent, Engine::SplineComputer* cross) {
    GameObject* go = Child(name, parent);
    auto* positioner = go->AddComponent<Engine::SplinePositioner>();
    // The rig keeps the road's heading from its parent; only the lane is taken from the cross spline.
    positioner->motion().applyRotation = false;
    positioner->setSpline(cross);
    positioner->SetPercent(0.5);
    positioner->setEnabled(false);
    return positioner;
}

Engine::Material* HologramMaterial() {
    return TrackAssetCache::Get<Engine::Material>("Race/Mat/Hologram", [] {
        auto m = std::make_unique<Engine::Material>("Hologram", "Hologram");
        m->SetColor("_BaseColor", vec4(0.35f, 0.85f, 1.0f, 0.75f));
        m->SetFloat("_Emission", 1.5f);
        m->SetTransparent(true);
        return m;
    });
}

void RegisterSpectrumBar() {
    // Build may run again for a later race while the registration still stands, so a second call
    // leaves the existing template alone.
    if (Engine::AssetStore::HasRegistration(kSpectrumBar))
        return;
    // The lambda captures nothing from this call, so it can be run long after Build has returned.
    Engine::AssetStore::RegisterTemplate(kSpectrumBar, [](Transform* parent) {
        GameObject* root = Engine::Prefab::CreateRoot("SpectrumBar", parent);
        // Light beams on both sides of the road, outside its walls, drawn additively: the climax pulses
        // around the lanes without ever covering the car, the pickups or the road ahead.
        root->AddComponent<Engine::MeshFilter>()->setSharedMesh(TrackAssetCache::Get<Engine::Mesh>(
            "Race/Mesh/SpectrumBeams",
            [] { return ProceduralMeshes::SideBeams(kSpectrumBeamGap, kSpectrumBeamWidth, 0.15f); }));
        root->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(
            TrackMaterials::Glowing("SpectrumBeam", vec4(0.9f, 0.3f, 1.0f, 0.8f)));
        return root;
    });
}

// Adds a one-shot emitter. With a zero rate and no play on awake, particles come only from the
// burst at time 0 once the system is played. The cap of 64 leaves room for three overlapping
// bursts of 20, as particles live for up to 0.6 seconds.
Engine::ParticleSystem* Burst(GameObject* go, const vec4& color, int count) {
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->setSharedMaterial(TrackMaterials::Particle("RacePickupBurst", color));
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.4f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, count}};
    ps->shape = Engine::ParticleSystem::Shape::Sphere;
    ps->shapeRadius = 0.6f;
    ps->startSpeed = {3.0f, 7.0f};
    ps->startLifetime = {0.3f, 0.6f};
    ps->startSize = {0.2f, 0.45f};
    ps->startColor = color;
    ps->sizeAtEnd = 0.1f;
    ps->fadeOut = true;
    ps->maxParticles = 64;
    return ps;
}

// Builds a rig object holding CameraCtrl and, below it, the camera with its post-processing and
// animator. The clips write the camera's local pose, so the rig's own transform stays free of them
// and the follower's motion still applies.
void BuildCamera(GameManager* gm, Transform* follower) {
    GameObject* rig = Child("CameraRig", follower);
    GameObject* cam = Child(CameraCtrl::kCameraChild, rig->transform(), kCameraRacePosition);
    cam->setTag(TagConstant::MainCamera);
    cam->transform()->setLocalEulerAngles(kCameraRaceEuler);
    auto* camera = cam->AddComponent<Engine::Camera>();
    camera->fieldOfView = CameraCtrl::kDefaultFov;
    cam->AddComponent<Engine::Skybox>();
    cam->AddComponent<SceneCameraController>();
    auto* volume = cam->AddComponent<PostProcessVolume>();
    volume->profile.Add<Bloom>();
    volume->profile.Add<ChromaticAberration>();
    cam->AddComponent<PostProcessController>();

    // The clip lambdas keep this raw pointer. That holds because the animator that owns them sits
    // on the same object as the transform.
    Transform* t = cam->transform();
    auto* animator = cam->AddComponent<Animator>();
    animator->defaultState = "Idle";
    animator->AddState("Idle", {.duration = 1.0f, .loop = true});
    // Created before the intro state is added, because that state's completion event captures the
    // pointer.
    CameraCtrl* ctrl = rig->AddComponent<CameraCtrl>();
    // The start move swings round from in front of the vehicle to the chase position.
    animator->AddState(
        "Worldofwar",
        {.duration = kCameraIntroSeconds,
         .loop = false,
         .sample =
             [t](float time) {
                 // Time becomes an eased fraction e, which drives an arc around the follower's
                 // origin rather than a straight line that would pass through the vehicle. At 0 s
                 // the angle is 180 degrees and the radius 14, giving (0, 3, 14). At 0.8 s e is
                 // 0.5, so the angle is 90, the radius 22 and the height 6.5, giving (22, 6.5, 0).
                 // At 1.6 s the result is (0, 10, -30), the race position.
                 const float u = std::clamp(time / kCameraIntroSeconds, 0.0f, 1.0f);
                 const float e = u * u * (3.0f - 2.0f * u);
                 const float angle = glm::radians(180.0f * (1.0f - e));
                 const float radius =
                     glm::mix(glm::length(glm::vec2(kCameraIntroPosition.x, kCameraIntroPosition.z)),
                              glm::length(glm::vec2(kCameraRacePosition.x, kCameraRacePosition.z)), e);
                 const float height = glm::mix(kCameraIntroPosition.y, kCameraRacePosition.y, e);
                 t->setLocalPosition(vec3(radius * std::sin(angle), height, -radius * std::cos(angle)));
                 t->setLocalEulerAngles(glm::mix(kCameraIntroEuler, kCameraRaceEuler, e));
             },
         .events = {{kCameraIntroSeconds, [ctrl] { ctrl->OnCameraAniCompleted(); }}},
         .next = "Idle"});
    animator->AddTransition({.to = "Worldofwar", .trigger = "Worldofwar"});
    // Two mirrored sway clips, the first towards +x and the second towards -x. State and trigger
    // share one name, so code that fires them must use exactly AnimationTrack1 or AnimationTrack2.
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "AnimationTrack" + std::to_string(i);
        const float side = i == 1 ? 1.0f : -1.0f;
        animator->AddState(
            name, {.duration = 2.0f,
                   .loop = false,
                   .sample =
                       [t, side](float time) {
                           // Half a sine wave, 0 at both ends and 1 in the middle, so the clip
                           // leaves and rejoins the race pose without a jump. At 1 s the first
                           // clip puts the camera at (4, 9, -30) with a yaw of -6 degrees.
                           const float s = std::sin(std::clamp(time / 2.0f, 0.0f, 1.0f) * 3.14159265f);
                           t->setLocalPosition(kCameraRacePosition + vec3(side * 4.0f * s, -1.0f * s, 0.0f));
                           t->setLocalEulerAngles(kCameraRaceEuler + vec3(0.0f, -side * 6.0f * s, 0.0f));
                       },
                   .next = "Idle"});
        animator->AddTransition({.to = name, .trigger = name});
    }
    gm->camera = ctrl;
}

}  // namespace

GameManager* RaceRig::Build(Transform* parent) {
    // Registration comes before the tree is built because the spectrum bar is loaded by its key
    // further down.
    VehicleTemplates::RegisterAll();
    SceneCameraController::RegisterSkyboxes();
    RegisterSpectrumBar();

    GameObject* root = GameObject::Create("GameManager", parent);
    // The root stays inactive while components are added and wired, so that they come to life with
    // their references already filled. New parts belong between here and the activation at the
    // end.
    root->SetActive(false);
    root->setTag(TagConstant::GameController);
    Transform* rt = root->transform();

    auto* audio = root->AddComponent<Engine::AudioSource>();
    auto* media = root->AddComponent<MusicMedia>();
    media->audioSource = audio;
    media->bar = Engine::AssetStore::Instance().LoadAsset<Engine::Prefab>(kSpectrumBar);
    media->width = 1.0f;
    media->minScale = kSpectrumBeamMinHeight;
    media->maxScale = kSpectrumBeamMaxHeight;
    media->isLimitScale = true;

    auto* gm = root->AddComponent<GameManager>();
    gm->musicMedia = media;
    gm->m_HologramMaterial = HologramMaterial();

    // Only the component is made here; it has no spline yet, and neither do the two followers.
    gm->positioner = Child("RoadPositioner", rt)->AddComponent<Engine::SplinePositioner>();

    GameObject* followerGo = Child("Follower", rt);
    gm->follower = followerGo->AddComponent<Engine::SplineFollower>();
    Transform* ft = followerGo->transform();

    // One cross spline under the follower serves both the player's and the mirror's rig, so equal
    // percentages mean the same lane for both.
    Engine::SplineComputer* cross = CrossRoad(ft);
    auto* move = Child("MoveController", rt)->AddComponent<MoveController>();
    // The vehicle's parent is SkinRoot, a level below the positioner, so a skin can be offset
    // locally without disturbing the lane position.
    move->positioner = LanePositioner("PlayerRig", ft, cross);
    move->skinRoot = Child("SkinRoot", move->positioner->transform())->transform();
    move->mirrorPositioner = LanePositioner("MirrorRig", ft, cross);
    move->mirrorSkinRoot = Child("MirrorSkinRoot", move->mirrorPositioner->transform())->transform();
    gm->move = move;

    BuildCamera(gm, ft);

    GameObject* change = Child("ChangeEffect", ft, vec3(0.0f, 1.5f, 6.0f));
    // One emitter on each side at x = -5 and +5, turned by 180 degrees so the streaks run back
    // past the vehicle. At 40 particles a second living at most 0.35 seconds, about 14 are alive
    // at once, well under the cap of 48.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* lane = Child("Streaks", change->transform(), vec3(side * 5.0f, 0.0f, 0.0f));
        lane->transform()->setLocalEulerAngles(vec3(0.0f, 180.0f, 0.0f));
        auto* ps = lane->AddComponent<Engine::ParticleSystem>();
        ps->setSharedMaterial(TrackMaterials::Particle("RaceBoostStreak", vec4(0.4f, 0.85f, 1.0f, 1.0f)));
        ps->rateOverTime = 40.0f;
        ps->startSpeed = {30.0f, 45.0f};
        ps->startLifetime = {0.2f, 0.35f};
        ps->startSize = {0.15f, 0.3f};
        ps->shapeAngle = 3.0f;
        ps->shapeRadius = 2.0f;
        ps->maxParticles = 48;
    }
    // Switched off on its own, so activating the root later does not start the streaks.
    change->SetActive(false);
    gm->changeEffect = change;

    GameObject* pickup = Child("PickupEffect", ft, vec3(0.0f, 1.0f, 2.0f));
    gm->effect.push_back(Burst(pickup, vec4(1.0f, 0.4f, 0.9f, 1.0f), 20));

    // Parented to the root rather than to the player's follower, so the competitor can gain or
    // lose ground independently.
    GameObject* aiGo = Child("AIController", rt);
    auto* ai = aiGo->AddComponent<AIController>();
    ai->follower = aiGo->AddComponent<Engine::SplineFollower>();
    ai->follower->setFollowMode(Engine::SplineFollower::FollowMode::Uniform);
    // The competitor stands still after Build until following is switched on elsewhere.
    ai->follower->setFollow(false);
    // A separate cross spline is needed because the player's one moves with the player's follower.
    Engine::SplineComputer* aiCross = CrossRoad(aiGo->transform());
    GameObject* aiRig = Child("AIRig", aiGo->transform());
    ai->positioner = aiRig->AddComponent<Engine::SplinePositioner>();
    ai->positioner->motion().applyRotation = false;
    ai->positioner->setSpline(aiCross);
    // A quarter of the way across, x = -kCrossHalfWidth / 2, which places the competitor left of
    // the player's starting lane at 0.5. Unlike the player's rigs, this positioner is left
    // enabled.
    ai->positioner->SetPercent(0.25);
    ai->skinRoot = Child("SkinRoot", aiRig->transform())->transform();
    gm->aiController = ai;

    root->SetActive(true);
    // Runs after activation, and after BuildCamera has set gm->camera and added both the effects
    // and the controller looked up here.
    if (auto* post = gm->camera->gameCamera()->gameObject()->GetComponent<PostProcessController>())
        post->Init();
    return gm;
}

}  // namespace TempoDrive
