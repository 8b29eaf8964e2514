/*
 * Builds the game objects of vehicles and tyre skins in code, as templates the asset store calls
 * by address. RegisterAll reads two tables and registers a builder per row, apart from tyre 0. A
 * vehicle is a root with collider, controller, animator and effects; below it comes Main, which
 * the clips move, and then Skin, which holds the visible parts. Meshes and materials come from a
 * cache by key, so copies of one vehicle share them. The controller is made before the clips,
 * because their end events call back into it.
 */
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
#include "race/vehicle/VehicleDesign.h"
#include "race/vehicle/VehicleModel.h"

namespace TempoDrive {

namespace {

using Engine::GameObject;
using Engine::Transform;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265f;

// --- Shared assets ---

Engine::Mesh* SharedMesh(const std::string& key, const std::function<std::unique_ptr<Engine::Mesh>()>& make) {
    // Callers that give the same key share one mesh, so whatever changes the shape must be in the
    // key. The prefix keeps meshes apart from materials: "Car3Neon" names one of each.
    return TrackAssetCache::Get<Engine::Mesh>("Vehicle/Mesh/" + key, make);
}

Engine::Material* SharedMaterial(const std::string& key, const char* shader, const vec4& color,
                                 float emission, bool transparent = false) {
    // Calls that share a key must pass the same values, since any of them may come first and
    // create the material. shader is copied as a bare pointer, so it has to outlive the builder;
    // the callers here pass literals.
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
    // With a null mesh the object stays a bare transform and the material is not used, so a layer
    // that turned out empty does no harm.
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
    // The effects built here stay below this: the burst has 24 particles, the trail at most about
    // 30 * 0.35 = 10 alive at once and the sprint 60 * 0.3 = 18.
    ps->maxParticles = 64;
    return ps;
}

// The four effects every vehicle carries; returns them in the controller's order.
void BuildEffects(BaseVehicleController* c, Transform* root, const VehicleTemplates::Look& look) {
    // The effects hang on root and not on Main, so they stay at road level while a clip lifts the
    // body. The body is taken as centred on the origin: a length of 4 gives -2.
    const float back = -look.bodyLength * 0.5f;

    GameObject* rhythm = GameObject::Create("VFX_Rhythm", root);
    rhythm->transform()->setLocalPosition(vec3(0.0f, 1.0f, 0.0f));
    Engine::ParticleSystem* burst = Particles(rhythm, look.neonColor, 0.0f, 0.5f, 6.0f, 0.35f, false);
    burst->bursts = {{0.0f, 24}};
    burst->shape = Engine::ParticleSystem::Shape::Sphere;
    burst->shapeRadius = 0.5f;
    // Starts switched off, as do the shield and the sprint; the trail is the one effect left on.
    rhythm->SetActive(false);

    GameObject* trail = GameObject::Create("VFX_Trail", root);
    trail->transform()->setLocalPosition(vec3(0.0f, 0.25f, back));
    trail->transform()->setLocalEulerAngles(vec3(0.0f, 180.0f, 0.0f));
    Engine::ParticleSystem* streak = Particles(trail, look.neonColor, 30.0f, 0.35f, 2.0f, 0.3f, true);
    // In world space the particles stay where they came out while the vehicle drives on, which
    // draws the streak behind it.
    streak->simulationSpace = Engine::ParticleSystem::SimulationSpace::World;
    streak->shapeAngle = 8.0f;
    streak->shapeRadius = look.bodyWidth * 0.3f;

    GameObject* shield = GameObject::Create("VFX_Shield", root);
    shield->transform()->setLocalPosition(vec3(0.0f, 0.9f, 0.0f));
    // One sphere of radius 1 serves all vehicles and is scaled here. A vehicle 4 long gets 2.6;
    // one shorter than 2.2 counts as 2.2 and gets 1.43.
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
    // The pitch of 90 degrees turns the mesh's y axis to z, and the half turn of its parent then
    // points it backwards. Mesh and material have plain keys because nothing in them depends on
    // the look.
    Part("Flame", sprint->transform(),
         SharedMesh("SprintFlame", [] { return ProceduralMeshes::Cylinder(0.25f, 0.0f, 1.6f, 12); }),
         SharedMaterial("SprintFlame", "TempoDrive/Neon", vec4(0.4f, 0.85f, 1.0f, 0.8f), 2.5f, true),
         vec3(0.0f), vec3(90.0f, 0.0f, 0.0f));
    sprint->SetActive(false);

    // Sparks off the nose when the vehicle hits something.
    CrashReaction::AddTo(root, look.bodyLength * 0.5f);

    c->vfx_Rhythm = rhythm;
    c->vfx_Trail = trail;
    c->vfx_Shield = shield;
    c->vfx_sprint = sprint;
}

// A jump arc of the given height over the clip; the body pitches up on take-off and down on landing.
std::function<void(float)> JumpSample(Transform* main, float duration, float height, float spins) {
    return [=](float time) {
        const float u = std::clamp(time / duration, 0.0f, 1.0f);
        // A parabola that is 0 at both ends and reaches height in the middle. With a height of 3
        // over 0.8 seconds, time 0.2 gives u = 0.25 and 4 * 3 * 0.25 * 0.75 = 2.25.
        main->setLocalPosition(vec3(0.0f, 4.0f * height * u * (1.0f - u), 0.0f));
        // The pitch runs from -12 through 0 at the top to 12; negative lifts the nose. spins has
        // to be a whole number for the body to land facing forwards.
        main->setLocalEulerAngles(vec3(-12.0f * std::cos(u * kPi), 360.0f * spins * u, 0.0f));
    };
}

// Materials of one design: painted panels, glass, vertex-coloured trim and the lit parts.
struct DesignMaterials {
    Engine::Material* paint;
    Engine::Material* glass;
    Engine::Material* trim;
    Engine::Material* neon;
    Engine::Material* lamp;
    Engine::Material* brake;
    Engine::Material* underglow;
};

// The list must follow the order of the struct's fields. Materials with the design's key hold its
// own colours; "Glass", "Trim", "HeadLamp" and "TailLamp" have fixed ones and are common to all
// vehicles.
DesignMaterials MaterialsFor(const VehicleDesign::Vehicle& d, const std::string& key) {
    return {SharedMaterial(key + "Body", "Standard", d.body, 0.12f),
            SharedMaterial("Glass", "Standard", vec4(0.16f, 0.3f, 0.45f, 1.0f), 0.12f),
            SharedMaterial("Trim", "Standard", vec4(1.0f), 0.0f),
            SharedMaterial(key + "Stripe", "TempoDrive/Neon", d.accent, 2.2f),
            SharedMaterial("HeadLamp", "TempoDrive/Neon", vec4(0.9f, 0.98f, 1.0f, 1.0f), 2.0f),
            SharedMaterial("TailLamp", "TempoDrive/Neon", vec4(1.0f, 0.06f, 0.12f, 1.0f), 1.2f),
            SharedMaterial(key + "Neon", "TempoDrive/Neon", d.neon, 2.5f)};
}

// The design's meshes as the parts "Body" (paint), "Cabin" (glass), "Trim" and "Stripe" under skin.
void AddDesignParts(Transform* skin, const VehicleDesign::Vehicle& d, const std::string& key,
                    const DesignMaterials& m) {
    struct Piece {
        const char* name;
        VehicleModel::Layer layer;
        Engine::Material* material;
    };
    for (const Piece& p : {Piece{"Body", VehicleModel::Layer::Paint, m.paint},
                           Piece{"Cabin", VehicleModel::Layer::Glass, m.glass},
                           Piece{"Trim", VehicleModel::Layer::Trim, m.trim},
                           Piece{"Stripe", VehicleModel::Layer::Neon, m.neon}}) {
        // A copy for the lambda, as p lasts for just one turn of the loop. d is held by reference,
        // so the design data must outlive any use of the builder.
        const VehicleModel::Layer layer = p.layer;
        if (!VehicleModel::Has(d, layer))
            continue;
        Part(p.name, skin, SharedMesh(key + p.name, [&d, layer] { return VehicleModel::Build(d, layer); }),
             p.material);
    }
}

// Where the body's outline ends, forwards or backwards, at height v.
float BodyEndAt(const VehicleDesign::Vehicle& d, float v, bool front) {
    // Starts far out on the wrong side, so the first crossing found replaces it. If it is still
    // there at the end, no body edge reaches height v and the design's own front or rear is used.
    float end = front ? -1e9f : 1e9f;
    for (const VehicleDesign::Part& part : d.parts) {
        if (part.name != "Body")
            continue;
        for (const auto& c : part.contours)
            for (size_t i = 0; i < c.size(); ++i) {
                const glm::vec2 a = c[i], b = c[(i + 1) % c.size()];
                // Goes on only with edges that touch or cross height v. A level edge would divide
                // by zero below; its end points are found through the neighbouring edges.
                if ((a.y - v) * (b.y - v) > 0.0f || a.y == b.y)
                    continue;
                // Linear along the edge: from (2.0, 0.4) to (1.8, 0.8) at v = 0.5 this is 2.0 -
                // 0.2 * 0.1 / 0.4 = 1.95.
                const float u = a.x + (b.x - a.x) * (v - a.y) / (b.y - a.y);
                end = front ? std::max(end, u) : std::min(end, u);
            }
    }
    return std::fabs(end) > 1e8f ? (front ? d.front : d.rear) : end;
}

// Head lamps as a lit pair on the nose; the tail lamps, a pair joined by a thin bar, are "Brake".
void AddLamps(Transform* skin, const VehicleDesign::Vehicle& d, const std::string& key,
              const DesignMaterials& m) {
    const float across = d.moto ? 0.0f : d.halfWidth * 0.66f;
    const std::vector<float> sides = d.moto ? std::vector<float>{0.0f} : std::vector<float>{-1.0f, 1.0f};
    for (const VehicleDesign::Lamp& lamp : d.lamps) {
        const float height = std::max(lamp.radii.y * 2.0f, 0.07f);
        // The data gives the lamp's height, but how far forward it sits is read from the body's
        // outline at that height, so that the lamp lies on the surface.
        const float u = BodyEndAt(d, lamp.centre.y, lamp.head);
        const vec3 size(d.moto ? 0.12f : 0.36f, height, 0.08f);
        Engine::Mesh* mesh = SharedMesh(key + (lamp.head ? "HeadLamp" : "TailLamp"),
                                        [size] { return ProceduralMeshes::Box(size); });
        GameObject* group =
            lamp.head ? GameObject::Create("Lights", skin) : GameObject::Create("Brake", skin);
        group->transform()->setLocalPosition(vec3(0.0f, lamp.centre.y, u));
        for (const float s : sides)
            Part("Lamp", group->transform(), mesh, lamp.head ? m.lamp : m.brake,
                 vec3(s * across, 0.0f, 0.0f));
        if (!lamp.head && !d.moto)
            Part("Bar", group->transform(),
                 SharedMesh(key + "TailBar",
                            [&d] {
                                // For a half width of 0.9 the bar is 1.17 wide. Its ends at 0.585
                                // lie inside the lamps, which reach from 0.414 to 0.774 on each
                                // side.
                                return ProceduralMeshes::Box({d.halfWidth * 1.3f, 0.025f, 0.06f});
                            }),
                 m.brake);
    }
}

// A wheel of the design at its place: radius in the transform's scale (so a tyre skin put in its
// place takes the same size), the outer face turned outwards.
GameObject* DesignWheel(const std::string& name, Transform* skin, const vec3& position, float radius,
                        float width, bool left, const VehicleDesign::Wheel& style, const std::string& meshKey,
                        Engine::Material* trim, Engine::Material* ring) {
    GameObject* wheel = GameObject::Create(name, skin);
    wheel->transform()->setLocalPosition(position);
    // The mesh has its outer face at +x; half a turn brings it to -x for the left side.
    wheel->transform()->setLocalEulerAngles(vec3(0.0f, left ? 180.0f : 0.0f, 0.0f));
    // x stays at 1 because the mesh already has its real width, while its radius is 1 and needs
    // the scale.
    wheel->transform()->setLocalScale(vec3(1.0f, radius, radius));
    Part("Tyre", wheel->transform(),
         SharedMesh(meshKey, [&style, width] { return VehicleModel::Wheel(style, width); }), trim);
    if (style.neon && ring)
        Part("Ring", wheel->transform(),
             SharedMesh(meshKey + "Ring", [&style, width] { return VehicleModel::WheelRing(style, width); }),
             ring);
    return wheel;
}

GameObject* BuildCar(int id, Transform* parent) {
    const VehicleDesign::Vehicle& d = VehicleDesign::Of(id, false);
    const VehicleTemplates::Look look = VehicleTemplates::LookOf(id, false);
    const std::string key = "Car" + std::to_string(id);
    GameObject* root = Engine::Prefab::CreateRoot("Vehicle" + std::to_string(id), parent);
    root->setTag(TagConstant::Player);
    // Sits on root, which no clip moves, so the box keeps to the road during a jump. A centre at
    // 0.8 and a height of 1.6 make it start at the road.
    root->AddComponent<Engine::BoxCollider>(vec3(0.0f, 0.8f, 0.0f),
                                            vec3(look.bodyWidth, 1.6f, look.bodyLength));
    // The clips set Main's position and rotation outright, so an offset that has to last belongs
    // on Skin or below.
    Transform* main = GameObject::Create("Main", root->transform())->transform();
    Transform* skin = GameObject::Create("Skin", main)->transform();

    const DesignMaterials m = MaterialsFor(d, key);
    AddDesignParts(skin, d, key, m);
    AddLamps(skin, d, key, m);
    Part("Neon", skin,
         SharedMesh(key + "Neon",
                    [look] {
                        return ProceduralMeshes::Box({look.bodyWidth * 0.9f, 0.03f, look.bodyLength * 0.8f});
                    }),
         m.underglow, vec3(0.0f, 0.06f, 0.0f));

    Engine::Material* ring = SharedMaterial(key + "Ring", "TempoDrive/Neon", d.wheel.accent, 2.0f);
    // Puts the tyre's outer face 2 cm outside the body: with a half width of 0.9 and a wheel 0.3
    // wide, x is 0.77 and the face is at 0.92. The height r used below sets the wheel on the road.
    const float x = d.halfWidth - d.wheelWidth * 0.5f + 0.02f;
    const float r = d.wheelRadius;
    const std::string wheelKey = key + "Wheel";
    // Needs two wheel centres in the design, the rear one first.
    const float back = d.wheelCentres[0].x, front = d.wheelCentres[1].x;
    DesignWheel("Wheel_L", skin, vec3(-x, r, front), r, d.wheelWidth, true, d.wheel, wheelKey, m.trim, ring);
    DesignWheel("Wheel_R", skin, vec3(x, r, front), r, d.wheelWidth, false, d.wheel, wheelKey, m.trim, ring);
    DesignWheel("Wheel_Back_L", skin, vec3(-x, r, back), r, d.wheelWidth, true, d.wheel, wheelKey, m.trim,
                ring);
    DesignWheel("Wheel_Back_R", skin, vec3(x, r, back), r, d.wheelWidth, false, d.wheel, wheelKey, m.trim,
                ring);

    auto* car = root->AddComponent<CarController>();
    car->vehicleID = id;
    car->vehicleType = BaseVehicleController::VehicleType::Car;
    BuildEffects(car, root->transform(), look);

    auto* animator = root->AddComponent<Animator>();
    animator->defaultState = CarController::kDriveClip;
    // The sine makes one full swing in the clip's 0.6 seconds, so the loop closes without a jerk.
    animator->AddState(CarController::kDriveClip,
                       {.duration = 0.6f, .loop = true, .sample = [main](float t) {
                            // Suspension hum at speed.
                            main->setLocalPosition(vec3(0.0f, 0.02f * std::sin(t / 0.6f * 2.0f * kPi), 0.0f));
                            // A jump ends with the body pitched by 12 degrees; this levels it
                            // again.
                            main->setLocalEulerAngles(vec3(0.0f));
                        }});
    // The event at the clip's end tells the controller that the jump is over, and next leads back
    // to driving. The clip's duration, the one given to JumpSample and the event's time have to
    // change together.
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
    const VehicleDesign::Vehicle& d = VehicleDesign::Of(id, true);
    const VehicleTemplates::Look look = VehicleTemplates::LookOf(id, true);
    const std::string key = "Moto" + std::to_string(id);
    GameObject* root = Engine::Prefab::CreateRoot("Vehicle" + std::to_string(id), parent);
    root->setTag(TagConstant::Player);
    // The width is a fixed 0.9, not the 0.5 of the look, which sets the trail's spread. The box
    // reaches from the road up to 1.8.
    root->AddComponent<Engine::BoxCollider>(vec3(0.0f, 0.9f, 0.0f), vec3(0.9f, 1.8f, look.bodyLength));
    Transform* main = GameObject::Create("Main", root->transform())->transform();
    Transform* skin = GameObject::Create("Skin", main)->transform();

    const DesignMaterials m = MaterialsFor(d, key);
    AddDesignParts(skin, d, key, m);
    AddLamps(skin, d, key, m);
    Engine::Material* rider = SharedMaterial("Rider", "Standard", vec4(0.12f, 0.12f, 0.16f, 1.0f), 0.0f);
    // The helmet has the design's accent colour and so needs the key; the rider's own material is
    // the same on all bikes.
    Engine::Material* helmet = SharedMaterial(key + "Helmet", "Standard", d.accent, 0.3f);
    Part("Neon", skin,
         SharedMesh(key + "Neon",
                    [look] {
                        return ProceduralMeshes::Box({0.3f, 0.03f, look.bodyLength * 0.7f});
                    }),
         m.underglow, vec3(0.0f, 0.1f, 0.0f));
    Engine::Material* ring = SharedMaterial(key + "Ring", "TempoDrive/Neon", d.wheel.accent, 2.0f);
    const float r = d.wheelRadius;
    const std::string wheelKey = key + "Wheel";
    DesignWheel("Wheel_Front", skin, vec3(0.0f, r, d.wheelCentres[1].x), r, d.wheelWidth, false, d.wheel,
                wheelKey, m.trim, ring);
    DesignWheel("Wheel_Back", skin, vec3(0.0f, r, d.wheelCentres[0].x), r, d.wheelWidth, false, d.wheel,
                wheelKey, m.trim, ring);

    Transform* riderRoot = GameObject::Create("Rider", skin)->transform();
    // The seat is a side-view point, so its y is the height and its x the way forward. The default
    // (0, 0.9) puts the rider at height 0.92 and 0.05 behind the middle.
    riderRoot->setLocalPosition(vec3(0.0f, d.seat.y + 0.02f, d.seat.x - 0.05f));
    // The torso's -15 adds to the pitch the clips give the rider: riding at 10 it leans back by 5,
    // sprinting at 35 it leans forward by 20. The head hangs on the torso and follows it.
    Transform* torso = Part("Torso", riderRoot,
                            SharedMesh("RiderTorso",
                                       [] {
                                           return ProceduralMeshes::Box({0.4f, 0.62f, 0.26f});
                                       }),
                            rider, vec3(0.0f, 0.33f, 0.06f), vec3(-15.0f, 0.0f, 0.0f))
                           ->transform();
    Part("Head", torso, SharedMesh("RiderHead", [] { return ProceduralMeshes::Sphere(0.19f, 14, 10); }),
         helmet, vec3(0.0f, 0.46f, 0.04f));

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
                            // DriveDir 0.5 is upright, 0 gives a roll of 20 degrees and 1 gives
                            // -20.
                            const float lean = (animator->GetFloat(MotoController::DriveDir) - 0.5f) * -40.0f;
                            const bool sprint = animator->GetBool(MotoController::IsSprint);
                            main->setLocalPosition(vec3(0.0f, 0.03f * std::sin(t / 0.8f * 2.0f * kPi), 0.0f));
                            main->setLocalEulerAngles(vec3(sprint ? -6.0f : 0.0f, 0.0f, lean));
                            riderRoot->setLocalEulerAngles(vec3(sprint ? 35.0f : 10.0f, 0.0f, 0.0f));
                        }});
    // The rider looks 20 degrees to either side once in 2 seconds. Main is put back to rest, which
    // undoes the lean and bob of riding.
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
    // Names no state to come from, whereas the tricks below name the riding state.
    animator->AddTransition({.to = MotoController::Jump, .trigger = MotoController::Jump});
    // Ten tricks: wheelies, stoppies, rider stands, spins and kicks, each a second long.
    for (int i = 1; i <= MotoController::kTrickCount; ++i) {
        const std::string name = "Trick" + std::to_string(i);
        // Odd tricks tip the nose down and even ones lift it, further with each number: trick 1
        // gives 12.5 degrees, trick 2 gives -15 and trick 10 gives -35.
        const float pitch = (i % 2 == 0 ? -1.0f : 1.0f) * (10.0f + 2.5f * static_cast<float>(i));
        const float spin = i >= 8 ? 360.0f : 0.0f;
        animator->AddState(
            name,
            {.duration = 1.0f,
             .loop = false,
             .sample =
                 [main, riderRoot, pitch, spin, i](float t) {
                     // Rises from 0 to 1 at half a second and falls back to 0, so whatever it
                     // scales ends where it began.
                     const float s = std::sin(std::clamp(t, 0.0f, 1.0f) * kPi);
                     main->setLocalEulerAngles(vec3(pitch * s, 0.0f, 0.0f));
                     // The 10 degrees are the rider's pitch when riding without sprint, so the
                     // clips join smoothly there. Tricks 8 and up add one full turn, and multiples
                     // of 3 a roll of up to 30.
                     riderRoot->setLocalEulerAngles(
                         vec3(10.0f, spin * std::clamp(t, 0.0f, 1.0f), (i % 3 == 0 ? 30.0f : 0.0f) * s));
                     // The product keeps x and z and clears y, which is then set afresh, so the
                     // rise does not add up over frames. Tricks 1, 5 and 9 lift the rider by up to
                     // 0.4.
                     riderRoot->setLocalPosition(riderRoot->localPosition() * vec3(1.0f, 0.0f, 1.0f) +
                                                 vec3(0.0f, 0.9f + (i % 4 == 1 ? 0.4f * s : 0.0f), 0.0f));
                 },
             .next = drive});
        // State and trigger carry the same name, so the trigger "Trick3" starts that trick while
        // riding.
        animator->AddTransition({.from = drive, .to = name, .trigger = name});
    }
    // A shake that dies out: one and a half swings in 0.5 seconds while the last factor falls from
    // 1 to 0. At t = 1/12 the roll is 25 * 0.833 = 20.8 degrees, and at the end it is 0.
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
    // Two falls that mirror each other. They name no next state: the pose ends 80 degrees over and
    // turned by 30, and the transition back to riding waits for IsLive to be true.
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
    // Names no next state either; from 1 second on the pose stays with the nose 20 degrees up.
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
    // Radius 1: the car scales it to its own wheels' size.
    GameObject* root = Engine::Prefab::CreateRoot("Tyre" + std::to_string(id), parent);
    const VehicleDesign::Wheel& style = VehicleDesign::Tyre(id);
    const std::string key = "Tyre" + std::to_string(id);
    // A tyre skin has a fixed width of 0.3 and its own key, so it shares no mesh with a vehicle's
    // wheels. The values for "Trim" must match those in MaterialsFor, as both name one material.
    Part("Tyre", root->transform(), SharedMesh(key, [&style] { return VehicleModel::Wheel(style, 0.3f); }),
         SharedMaterial("Trim", "Standard", vec4(1.0f), 0.0f));
    if (style.neon)
        Part("Ring", root->transform(),
             SharedMesh(key + "Ring", [&style] { return VehicleModel::WheelRing(style, 0.3f); }),
             SharedMaterial(key + "Ring", "TempoDrive/Neon", style.accent, 2.0f));
    return root;
}

}  // namespace

VehicleTemplates::Look VehicleTemplates::LookOf(int id, bool moto) {
    const VehicleDesign::Vehicle& d = VehicleDesign::Of(id, moto);
    Look look;
    look.id = id;
    look.moto = moto;
    look.wheelbase = d.wheelbase();
    look.bodyLength = d.front - d.rear;
    // A bike gets a fixed 0.5, whatever half width its design has.
    look.bodyWidth = moto ? 0.5f : d.halfWidth * 2.0f;
    look.wheelRadius = d.wheelRadius;
    look.bodyColor = d.body;
    look.accentColor = d.accent;
    look.neonColor = d.neon;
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
    // Both tables are read before anything is registered, so if either fails, the error is logged
    // and neither vehicles nor tyres are registered.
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
        // id and moto are copied because the builder can run after this method has returned, when
        // the rows are gone.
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
