#include "race/vehicle/VehicleTemplates.h"

#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/vehicle/TyreSkinTable.h"
#include "data/vehicle/VehicleTable.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/ProceduralMeshes.h"
#include "race/objects/TrackAssetCache.h"
#include "race/objects/TrackMaterials.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/CarController.h"
#include "race/vehicle/CrashReaction.h"
#include "race/vehicle/MotoController.h"

namespace TempoDrive {

namespace {

using Engine::GameObject;
using Engine::Transform;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265f;

// --- Look ---

// A stable pseudo-random value in 0..1 for (id, salt): looks must not depend on the draw order of
// Engine::Random, so the same vehicle always looks the same.
float Hash01(int id, int salt) {
    uint32_t h = static_cast<uint32_t>(id) * 2654435761u ^ static_cast<uint32_t>(salt) * 2246822519u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

vec4 Hsv(float h, float s, float v) {
    h = h - std::floor(h);
    const vec3 k = glm::clamp(glm::abs(glm::mod(vec3(h * 6.0f) + vec3(0.0f, 4.0f, 2.0f), 6.0f) - 3.0f) - 1.0f,
                              0.0f, 1.0f);
    return vec4(v * glm::mix(vec3(1.0f), k, s), 1.0f);
}

// --- Shared assets ---

Engine::Mesh* SharedMesh(const std::string& key, const std::function<std::unique_ptr<Engine::Mesh>()>& make) {
    return TrackAssetCache::Get<Engine::Mesh>("Vehicle/Mesh/" + key, make);
}

Engine::Material* SharedMaterial(const std::string& key, const char* shader, const vec4& color,
                                 float emission, bool transparent = false) {
    return TrackAssetCache::Get<Engine::Material>("Vehicle/Mat/" + key, [=] {
        auto m = std::make_unique<Engine::Material>(shader, key);
        // The body's colour is its paint: "_MainColor" (property blocks repaint it).
        m->SetColor("_MainColor", color);
        m->SetColor("_BaseColor", vec4(1.0f));
        m->SetFloat("_Emission", emission);
        m->SetTransparent(transparent);
        return m;
    });
}

GameObject* Part(const std::string& name, Transform* parent, Engine::Mesh* mesh, Engine::Material* material,
                 const vec3& position = vec3(0.0f), const vec3& euler = vec3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(position);
    go->transform()->setLocalEulerAngles(euler);
    if (mesh) {
        go->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
        go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(material);
    }
    return go;
}

Engine::ParticleSystem* Particles(GameObject* go, const vec4& color, float rate, float lifetime, float speed,
                                  float size, bool loop) {
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->setSharedMaterial(
        TrackMaterials::Particle(("Vehicle" + std::to_string(static_cast<int>(color.r * 255)) + "_" +
                                  std::to_string(static_cast<int>(color.g * 255)) + "_" +
                                  std::to_string(static_cast<int>(color.b * 255)))
                                     .c_str(),
                                 color));
    ps->loop = loop;
    ps->duration = loop ? 1.0f : 0.5f;
    ps->rateOverTime = rate;
    ps->startLifetime = {lifetime * 0.7f, lifetime};
    ps->startSpeed = {speed * 0.6f, speed};
    ps->startSize = {size * 0.6f, size};
    ps->startColor = color;
    ps->sizeAtEnd = 0.2f;
    ps->fadeOut = true;
    ps->maxParticles = 64;
    return ps;
}

// The four effects every vehicle carries; returns them in the controller's order.
void BuildEffects(BaseVehicleController* c, Transform* root, const VehicleTemplates::Look& look) {
    const float back = -look.bodyLength * 0.5f;

    GameObject* rhythm = GameObject::Create("VFX_Rhythm", root);
    rhythm->transform()->setLocalPosition(vec3(0.0f, 1.0f, 0.0f));
    Engine::ParticleSystem* burst = Particles(rhythm, look.neonColor, 0.0f, 0.5f, 6.0f, 0.35f, false);
    burst->bursts = {{0.0f, 24}};
    burst->shape = Engine::ParticleSystem::Shape::Sphere;
    burst->shapeRadius = 0.5f;
    rhythm->SetActive(false);

    GameObject* trail = GameObject::Create("VFX_Trail", root);
    trail->transform()->setLocalPosition(vec3(0.0f, 0.25f, back));
    trail->transform()->setLocalEulerAngles(vec3(0.0f, 180.0f, 0.0f));
    Engine::ParticleSystem* streak = Particles(trail, look.neonColor, 30.0f, 0.35f, 2.0f, 0.3f, true);
    streak->simulationSpace = Engine::ParticleSystem::SimulationSpace::World;
    streak->shapeAngle = 8.0f;
    streak->shapeRadius = look.bodyWidth * 0.3f;

    GameObject* shield = GameObject::Create("VFX_Shield", root);
    shield->transform()->setLocalPosition(vec3(0.0f, 0.9f, 0.0f));
    const float radius = std::max(look.bodyLength, 2.2f) * 0.65f;
    Part("Bubble", shield->transform(),
         SharedMesh("ShieldBubble", [] { return ProceduralMeshes::Sphere(1.0f, 24, 16); }),
         TrackMaterials::Shield())
        ->transform()
        ->setLocalScale(vec3(radius));
    shield->SetActive(false);

    GameObject* sprint = GameObject::Create("VFX_Sprint", root);
    sprint->transform()->setLocalPosition(vec3(0.0f, 0.45f, back - 0.2f));
    sprint->transform()->setLocalEulerAngles(vec3(0.0f, 180.0f, 0.0f));
    Engine::ParticleSystem* flame =
        Particles(sprint, vec4(0.4f, 0.8f, 1.0f, 1.0f), 60.0f, 0.3f, 9.0f, 0.5f, true);
    flame->shapeAngle = 5.0f;
    flame->shapeRadius = 0.2f;
    Part("Flame", sprint->transform(),
         SharedMesh("SprintFlame", [] { return ProceduralMeshes::Cylinder(0.25f, 0.0f, 1.6f, 12); }),
         SharedMaterial("SprintFlame", "TempoDrive/Neon", vec4(0.4f, 0.85f, 1.0f, 0.8f), 2.5f, true),
         vec3(0.0f), vec3(90.0f, 0.0f, 0.0f));
    sprint->SetActive(false);

    // Sparks off the nose when the vehicle hits something (CrashReaction plays them).
    GameObject* crash = GameObject::Create("VFX_Crash", root);
    crash->transform()->setLocalPosition(vec3(0.0f, 0.7f, look.bodyLength * 0.5f));
    Engine::ParticleSystem* sparks =
        Particles(crash, vec4(1.0f, 0.72f, 0.3f, 1.0f), 0.0f, 0.55f, 14.0f, 0.28f, false);
    sparks->bursts = {{0.0f, 48}};
    sparks->shape = Engine::ParticleSystem::Shape::Sphere;
    sparks->shapeRadius = 0.4f;
    sparks->gravityModifier = 1.5f;
    sparks->playOnAwake = false;
    Engine::ParticleSystem* flash =
        Particles(crash, vec4(1.0f, 1.0f, 0.95f, 1.0f), 0.0f, 0.18f, 3.0f, 1.6f, false);
    flash->bursts = {{0.0f, 6}};
    flash->shape = Engine::ParticleSystem::Shape::Sphere;
    flash->shapeRadius = 0.2f;
    flash->playOnAwake = false;
    root->gameObject()->AddComponent<CrashReaction>()->sparks = crash;

    c->vfx_Rhythm = rhythm;
    c->vfx_Trail = trail;
    c->vfx_Shield = shield;
    c->vfx_sprint = sprint;
}

// A jump arc of the given height over the clip; the body pitches up on take-off and down on landing.
std::function<void(float)> JumpSample(Transform* main, float duration, float height, float spins) {
    return [=](float time) {
        const float u = std::clamp(time / duration, 0.0f, 1.0f);
        main->setLocalPosition(vec3(0.0f, 4.0f * height * u * (1.0f - u), 0.0f));
        main->setLocalEulerAngles(vec3(-12.0f * std::cos(u * kPi), 360.0f * spins * u, 0.0f));
    };
}

GameObject* WheelAt(const std::string& name, Transform* skin, const vec3& position, float radius, float width,
                    Engine::Material* tyre, Engine::Material* rim, const std::string& meshKey) {
    GameObject* wheel = GameObject::Create(name, skin);
    wheel->transform()->setLocalPosition(position);
    // The wheel's own x axis is the axle: the upright cylinder is laid on its side.
    Part("Tyre", wheel->transform(),
         SharedMesh(meshKey, [=] { return ProceduralMeshes::Cylinder(radius, radius, width, 18); }), tyre,
         vec3(width * 0.5f, 0.0f, 0.0f), vec3(0.0f, 0.0f, 90.0f));
    Part(
        "Hub", wheel->transform(),
        SharedMesh(meshKey + "Hub",
                   [=] { return ProceduralMeshes::Cylinder(radius * 0.5f, radius * 0.5f, width * 1.1f, 8); }),
        rim, vec3(width * 0.55f, 0.0f, 0.0f), vec3(0.0f, 0.0f, 90.0f));
    return wheel;
}

GameObject* BuildCar(int id, Transform* parent) {
    const VehicleTemplates::Look look = VehicleTemplates::LookOf(id, false);
    const std::string key = "Car" + std::to_string(id);
    GameObject* root = Engine::Prefab::CreateRoot("Vehicle" + std::to_string(id), parent);
    root->setTag(TagConstant::Player);
    root->AddComponent<Engine::BoxCollider>(vec3(0.0f, 0.8f, 0.0f),
                                            vec3(look.bodyWidth, 1.6f, look.bodyLength));
    Transform* main = GameObject::Create("Main", root->transform())->transform();
    Transform* skin = GameObject::Create("Skin", main)->transform();

    Engine::Material* body = SharedMaterial(key + "Body", "Standard", look.bodyColor, 0.2f);
    Engine::Material* accent = SharedMaterial(key + "Accent", "Standard", look.accentColor, 0.1f);
    Engine::Material* neon = SharedMaterial(key + "Neon", "TempoDrive/Neon", look.neonColor, 2.5f);
    Engine::Material* tyre = SharedMaterial("Tyre", "Standard", vec4(0.08f, 0.08f, 0.1f, 1.0f), 0.0f);
    Engine::Material* rim = SharedMaterial(key + "Rim", "TempoDrive/Neon", look.neonColor * 0.8f, 1.0f);
    Engine::Material* brake = SharedMaterial("Brake", "TempoDrive/Neon", vec4(1.0f, 0.1f, 0.15f, 1.0f), 2.0f);

    const float floor = look.wheelRadius * 0.9f;
    const float top = floor + look.bodyHeight;
    Part("Body", skin,
         SharedMesh(key + "Body",
                    [look] {
                        return ProceduralMeshes::Box({look.bodyWidth, look.bodyHeight, look.bodyLength});
                    }),
         body, vec3(0.0f, floor + look.bodyHeight * 0.5f, 0.0f));
    if (look.roofHeight > 0.0f)
        Part("Cabin", skin,
             SharedMesh(
                 key + "Cabin",
                 [look] {
                     return ProceduralMeshes::Box({look.bodyWidth * 0.82f, look.roofHeight, look.roofLength});
                 }),
             accent, vec3(0.0f, top + look.roofHeight * 0.5f, -look.bodyLength * 0.08f));
    if (look.spoiler > 0.0f) {
        GameObject* spoiler =
            Part("Spoiler", skin,
                 SharedMesh(key + "Spoiler",
                            [look] {
                                return ProceduralMeshes::Box({look.bodyWidth * 0.95f, 0.08f, 0.4f});
                            }),
                 accent, vec3(0.0f, top + look.spoiler, -look.bodyLength * 0.5f + 0.25f));
        for (float side : {-1.0f, 1.0f})
            Part("Post", spoiler->transform(),
                 SharedMesh(key + "Post",
                            [look] {
                                return ProceduralMeshes::Box({0.06f, look.spoiler, 0.1f});
                            }),
                 accent, vec3(side * look.bodyWidth * 0.3f, -look.spoiler * 0.5f, 0.0f));
    }
    if (look.fins > 0.0f)
        for (const char* name : {"FinL", "FinR"}) {
            const float side = name[3] == 'L' ? -1.0f : 1.0f;
            Part(name, skin,
                 SharedMesh(key + "Fin", [look] { return ProceduralMeshes::Ramp(0.08f, look.fins, 0.35f); }),
                 neon, vec3(side * look.bodyWidth * 0.5f, top, -look.bodyLength * 0.5f));
        }
    Part("Brake", skin,
         SharedMesh(key + "Brake",
                    [look] {
                        return ProceduralMeshes::Box({look.bodyWidth * 0.85f, 0.1f, 0.05f});
                    }),
         brake, vec3(0.0f, top - 0.12f, -look.bodyLength * 0.5f - 0.03f));
    Part("Neon", skin,
         SharedMesh(key + "Neon",
                    [look] {
                        return ProceduralMeshes::Box({look.bodyWidth * 0.9f, 0.03f, look.bodyLength * 0.85f});
                    }),
         neon, vec3(0.0f, 0.06f, 0.0f));

    const float x = look.bodyWidth * 0.5f;
    const float z = look.wheelbase * 0.5f;
    const float r = look.wheelRadius;
    const std::string wheelKey = "Wheel" + std::to_string(static_cast<int>(r * 100));
    WheelAt("Wheel_L", skin, vec3(-x, r, z), r, 0.3f, tyre, rim, wheelKey);
    WheelAt("Wheel_R", skin, vec3(x, r, z), r, 0.3f, tyre, rim, wheelKey);
    WheelAt("Wheel_Back_L", skin, vec3(-x, r, -z), r, 0.3f, tyre, rim, wheelKey);
    WheelAt("Wheel_Back_R", skin, vec3(x, r, -z), r, 0.3f, tyre, rim, wheelKey);

    auto* car = root->AddComponent<CarController>();
    car->vehicleID = id;
    car->vehicleType = BaseVehicleController::VehicleType::Car;
    BuildEffects(car, root->transform(), look);

    auto* animator = root->AddComponent<Animator>();
    animator->defaultState = CarController::kDriveClip;
    animator->AddState(CarController::kDriveClip,
                       {.duration = 0.6f, .loop = true, .sample = [main](float t) {
                            // Suspension hum at speed.
                            main->setLocalPosition(vec3(0.0f, 0.02f * std::sin(t / 0.6f * 2.0f * kPi), 0.0f));
                            main->setLocalEulerAngles(vec3(0.0f));
                        }});
    animator->AddState(CarController::kJumpClip, {.duration = 0.8f,
                                                  .loop = false,
                                                  .sample = JumpSample(main, 0.8f, 3.0f, 0.0f),
                                                  .events = {{0.8f, [car] { car->OnEndJumpAnim(); }}},
                                                  .next = CarController::kDriveClip});
    animator->AddState(CarController::kClimaxJumpClip,
                       {.duration = 1.0f,
                        .loop = false,
                        .sample = JumpSample(main, 1.0f, 9.0f, 1.0f),
                        .events = {{1.0f, [car] { car->OnEndClimaxJumpAnim(); }}},
                        .next = CarController::kDriveClip});
    car->animation = animator;
    return root;
}

GameObject* BuildMoto(int id, Transform* parent) {
    const VehicleTemplates::Look look = VehicleTemplates::LookOf(id, true);
    const std::string key = "Moto" + std::to_string(id);
    GameObject* root = Engine::Prefab::CreateRoot("Vehicle" + std::to_string(id), parent);
    root->setTag(TagConstant::Player);
    root->AddComponent<Engine::BoxCollider>(vec3(0.0f, 0.9f, 0.0f), vec3(0.9f, 1.8f, look.bodyLength));
    Transform* main = GameObject::Create("Main", root->transform())->transform();
    Transform* skin = GameObject::Create("Skin", main)->transform();

    Engine::Material* body = SharedMaterial(key + "Body", "Standard", look.bodyColor, 0.2f);
    Engine::Material* accent = SharedMaterial(key + "Accent", "Standard", look.accentColor, 0.1f);
    Engine::Material* neon = SharedMaterial(key + "Neon", "TempoDrive/Neon", look.neonColor, 2.5f);
    Engine::Material* tyre = SharedMaterial("Tyre", "Standard", vec4(0.08f, 0.08f, 0.1f, 1.0f), 0.0f);
    Engine::Material* rider = SharedMaterial("Rider", "Standard", vec4(0.12f, 0.12f, 0.16f, 1.0f), 0.0f);
    Engine::Material* helmet = SharedMaterial(key + "Helmet", "Standard", look.accentColor * 2.0f, 0.3f);

    const float r = look.wheelRadius;
    const float z = look.wheelbase * 0.5f;
    Part("Body", skin,
         SharedMesh(key + "Body",
                    [look] {
                        return ProceduralMeshes::Box({0.45f, look.bodyHeight, look.bodyLength * 0.7f});
                    }),
         body, vec3(0.0f, r + look.bodyHeight * 0.5f + 0.1f, 0.0f));
    Part("Tank", skin, SharedMesh(key + "Tank", [] { return ProceduralMeshes::Sphere(0.32f, 12, 8); }), body,
         vec3(0.0f, r + look.bodyHeight + 0.15f, look.bodyLength * 0.12f));
    Part("Fork", skin,
         SharedMesh(key + "Fork", [r] { return ProceduralMeshes::Cylinder(0.05f, 0.05f, r * 2.4f, 6); }),
         accent, vec3(0.0f, r, z), vec3(-25.0f, 0.0f, 0.0f));
    Part("Neon", skin,
         SharedMesh(key + "Neon",
                    [look] {
                        return ProceduralMeshes::Box({0.3f, 0.03f, look.bodyLength * 0.8f});
                    }),
         neon, vec3(0.0f, 0.1f, 0.0f));
    const std::string wheelKey = "MotoWheel" + std::to_string(static_cast<int>(r * 100));
    WheelAt("Wheel_Front", skin, vec3(-0.11f, r, z), r, 0.22f, tyre, neon, wheelKey);
    WheelAt("Wheel_Back", skin, vec3(-0.11f, r, -z), r, 0.22f, tyre, neon, wheelKey);

    Transform* riderRoot = GameObject::Create("Rider", skin)->transform();
    riderRoot->setLocalPosition(vec3(0.0f, r + look.bodyHeight + 0.2f, -0.2f));
    Transform* torso = Part("Torso", riderRoot,
                            SharedMesh("RiderTorso",
                                       [] {
                                           return ProceduralMeshes::Box({0.45f, 0.7f, 0.3f});
                                       }),
                            rider, vec3(0.0f, 0.35f, 0.0f))
                           ->transform();
    Part("Head", torso, SharedMesh("RiderHead", [] { return ProceduralMeshes::Sphere(0.2f, 12, 8); }), helmet,
         vec3(0.0f, 0.5f, 0.05f));

    auto* moto = root->AddComponent<MotoController>();
    moto->vehicleID = id;
    moto->vehicleType = BaseVehicleController::VehicleType::Moto;
    BuildEffects(moto, root->transform(), look);

    auto* animator = root->AddComponent<Animator>();
    moto->animator = animator;
    const std::string drive = MotoController::kDriveState;
    animator->defaultState = drive;
    // Riding: the bike leans with DriveDir (0 left .. 1 right) and the rider ducks while sprinting.
    animator->AddState(drive,
                       {.duration = 0.8f, .loop = true, .sample = [main, riderRoot, animator](float t) {
                            const float lean = (animator->GetFloat(MotoController::DriveDir) - 0.5f) * -40.0f;
                            const bool sprint = animator->GetBool(MotoController::IsSprint);
                            main->setLocalPosition(vec3(0.0f, 0.03f * std::sin(t / 0.8f * 2.0f * kPi), 0.0f));
                            main->setLocalEulerAngles(vec3(sprint ? -6.0f : 0.0f, 0.0f, lean));
                            riderRoot->setLocalEulerAngles(vec3(sprint ? 35.0f : 10.0f, 0.0f, 0.0f));
                        }});
    animator->AddState(
        MotoController::kIdleState,
        {.duration = 2.0f, .loop = true, .sample = [main, riderRoot](float t) {
             main->setLocalPosition(vec3(0.0f));
             main->setLocalEulerAngles(vec3(0.0f, 0.0f, 0.0f));
             riderRoot->setLocalEulerAngles(vec3(5.0f, 20.0f * std::sin(t / 2.0f * 2.0f * kPi), 0.0f));
         }});
    animator->AddState(MotoController::Jump, {.duration = 0.8f,
                                              .loop = false,
                                              .sample = JumpSample(main, 0.8f, 3.0f, 0.0f),
                                              .events = {{0.8f, [moto] { moto->OnJumpClipEnded(); }}},
                                              .next = drive});
    animator->AddTransition({.to = MotoController::Jump, .trigger = MotoController::Jump});
    // Ten tricks: wheelies, stoppies, rider stands, spins and kicks, each a second long.
    for (int i = 1; i <= MotoController::kTrickCount; ++i) {
        const std::string name = "Trick" + std::to_string(i);
        const float pitch = (i % 2 == 0 ? -1.0f : 1.0f) * (10.0f + 2.5f * static_cast<float>(i));
        const float spin = i >= 8 ? 360.0f : 0.0f;
        animator->AddState(
            name,
            {.duration = 1.0f,
             .loop = false,
             .sample =
                 [main, riderRoot, pitch, spin, i](float t) {
                     const float s = std::sin(std::clamp(t, 0.0f, 1.0f) * kPi);
                     main->setLocalEulerAngles(vec3(pitch * s, 0.0f, 0.0f));
                     riderRoot->setLocalEulerAngles(
                         vec3(10.0f, spin * std::clamp(t, 0.0f, 1.0f), (i % 3 == 0 ? 30.0f : 0.0f) * s));
                     riderRoot->setLocalPosition(riderRoot->localPosition() * vec3(1.0f, 0.0f, 1.0f) +
                                                 vec3(0.0f, 0.9f + (i % 4 == 1 ? 0.4f * s : 0.0f), 0.0f));
                 },
             .next = drive});
        animator->AddTransition({.from = drive, .to = name, .trigger = name});
    }
    animator->AddState(MotoController::Obstacle,
                       {.duration = 0.5f,
                        .loop = false,
                        .sample =
                            [main](float t) {
                                main->setLocalEulerAngles(
                                    vec3(0.0f, 0.0f, 25.0f * std::sin(t * 6.0f * kPi) * (1.0f - t * 2.0f)));
                            },
                        .next = drive});
    animator->AddTransition({.to = MotoController::Obstacle, .trigger = MotoController::Obstacle});
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "Fail" + std::to_string(i);
        const float side = i == 1 ? 1.0f : -1.0f;
        animator->AddState(name,
                           {.duration = 0.8f, .loop = false, .sample = [main, side](float t) {
                                const float u = std::clamp(t / 0.8f, 0.0f, 1.0f);
                                main->setLocalEulerAngles(vec3(0.0f, 30.0f * side * u, 80.0f * side * u));
                            }});
        animator->AddTransition({.to = name, .trigger = name});
        animator->AddTransition(
            {.from = name, .to = drive, .boolName = MotoController::IsLive, .boolValue = true});
    }
    animator->AddState(MotoController::End,
                       {.duration = 1.0f, .loop = false, .sample = [main, riderRoot](float t) {
                            const float u = std::clamp(t, 0.0f, 1.0f);
                            main->setLocalEulerAngles(vec3(-20.0f * u, 0.0f, 0.0f));
                            riderRoot->setLocalEulerAngles(vec3(-10.0f * u, 0.0f, 0.0f));
                        }});
    animator->AddTransition({.to = MotoController::End, .trigger = MotoController::End});
    return root;
}

GameObject* BuildTyre(int id, Transform* parent) {
    GameObject* root = Engine::Prefab::CreateRoot("Tyre" + std::to_string(id), parent);
    const vec4 color = Hsv(Hash01(id, 11), 0.85f, 1.0f);
    const float radius = 0.38f + 0.04f * Hash01(id, 12);
    const float width = 0.28f + 0.12f * Hash01(id, 13);
    const int spokes = 3 + static_cast<int>(Hash01(id, 14) * 4.0f);
    const std::string key = "Tyre" + std::to_string(id);
    Engine::Material* rubber = SharedMaterial("Tyre", "Standard", vec4(0.08f, 0.08f, 0.1f, 1.0f), 0.0f);
    Engine::Material* rim = SharedMaterial(key + "Rim", "TempoDrive/Neon", color, 1.8f);
    Part("Rubber", root->transform(),
         SharedMesh(key, [=] { return ProceduralMeshes::Cylinder(radius, radius, width, 20); }), rubber,
         vec3(width * 0.5f, 0.0f, 0.0f), vec3(0.0f, 0.0f, 90.0f));
    Part("Rim", root->transform(),
         SharedMesh(key + "Ring",
                    [=] { return ProceduralMeshes::Torus(radius * 0.7f, radius * 0.08f, 20, 6); }),
         rim, vec3(width * 0.55f, 0.0f, 0.0f), vec3(0.0f, 90.0f, 0.0f));
    for (int s = 0; s < spokes; ++s)
        Part("Spoke", root->transform(),
             SharedMesh(key + "Spoke",
                        [=] {
                            return ProceduralMeshes::Box({0.04f, radius * 1.3f, 0.06f});
                        }),
             rim, vec3(width * 0.56f, 0.0f, 0.0f),
             vec3(180.0f * static_cast<float>(s) / static_cast<float>(spokes), 0.0f, 0.0f));
    return root;
}

}  // namespace

VehicleTemplates::Look VehicleTemplates::LookOf(int id, bool moto) {
    Look look;
    look.id = id;
    look.moto = moto;
    const float hue = Hash01(id, 1);
    look.bodyColor = Hsv(hue, 0.7f + 0.25f * Hash01(id, 2), 0.85f + 0.15f * Hash01(id, 3));
    look.accentColor = Hsv(hue + 0.5f, 0.5f, 0.25f + 0.15f * Hash01(id, 4));
    look.neonColor = Hsv(hue + 0.33f + 0.2f * Hash01(id, 5), 1.0f, 1.0f);
    if (moto) {
        look.wheelbase = 1.35f + 0.25f * Hash01(id, 6);
        look.bodyLength = look.wheelbase + 0.6f;
        look.bodyWidth = 0.5f;
        look.bodyHeight = 0.35f + 0.15f * Hash01(id, 7);
        look.roofHeight = 0.0f;
        look.roofLength = 0.0f;
        look.wheelRadius = 0.34f + 0.06f * Hash01(id, 8);
        return look;
    }
    look.wheelbase = 2.3f + 0.7f * Hash01(id, 6);
    look.bodyLength = look.wheelbase + 1.1f + 0.5f * Hash01(id, 7);
    look.bodyWidth = 1.7f + 0.35f * Hash01(id, 8);
    look.bodyHeight = 0.45f + 0.3f * Hash01(id, 9);
    // Every fifth car is an open roadster.
    look.roofHeight = id % 5 == 0 ? 0.0f : 0.3f + 0.35f * Hash01(id, 10);
    look.roofLength = look.bodyLength * (0.35f + 0.2f * Hash01(id, 15));
    look.spoiler = Hash01(id, 16) < 0.45f ? 0.25f + 0.25f * Hash01(id, 17) : 0.0f;
    look.fins = Hash01(id, 18) < 0.3f ? 0.8f + 0.6f * Hash01(id, 19) : 0.0f;
    look.wheelRadius = 0.34f + 0.1f * Hash01(id, 20);
    return look;
}

std::string VehicleTemplates::VehicleAddress(int id) {
    return std::string(AssetName::prefab_vehicle) + std::to_string(id);
}

std::string VehicleTemplates::TyreAddress(int id) {
    return std::string(AssetName::prefab_tyre) + std::to_string(id);
}

void VehicleTemplates::RegisterAll() {
    std::vector<VehicleTable> vehicles;
    std::vector<TyreSkinTable> tyres;
    try {
        vehicles = VehicleTable::Load();
        tyres = TyreSkinTable::Load();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("VehicleTemplates: 车辆表无法读取: ") + e.what());
        return;
    }
    for (const VehicleTable& row : vehicles) {
        const int id = row.id;
        const bool moto = row.vehicleType == VehicleType::Moto;
        Engine::AssetStore::RegisterTemplate(VehicleAddress(id), [id, moto](Transform* parent) {
            return moto ? BuildMoto(id, parent) : BuildCar(id, parent);
        });
        // The home turntable loads every vehicle by this label.
        Engine::AssetStore::SetLabel(VehicleAddress(id), "vehicle");
    }
    for (const TyreSkinTable& row : tyres) {
        const int id = row.id;
        if (id == 0)
            continue;  // tyre 0 is the vehicle's own wheels
        Engine::AssetStore::RegisterTemplate(TyreAddress(id),
                                             [id](Transform* parent) { return BuildTyre(id, parent); });
    }
}

}  // namespace TempoDrive
