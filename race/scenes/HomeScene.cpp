/*
 * Assembles the garage stage from procedural meshes, cached materials and lights, then wires it to
 * a StageController. What has to turn hangs under the turntable, while the floor, collar, camera
 * and probe hang directly under the stage root and stand still. The controller is set up last,
 * because its camera pose call needs the references assigned just before it. No vehicle is created
 * here; the controller instantiates one under the turntable after its templates have loaded.
 */
#include "race/scenes/HomeScene.h"

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/ProceduralMeshes.h"
#include "race/objects/TrackAssetCache.h"
#include "race/objects/TrackMaterials.h"
#include "race/scenes/StageController.h"
#include "race/vehicle/VehicleTemplates.h"

namespace TempoDrive {

namespace {

// The cache key is the prefix plus key, so "Floor" is stored as "Home/Mat/Floor". Each key must
// stand for one colour, and "DiscArt" is already taken by DiscSurface under the same prefix. The
// lambda copies key and color, so it holds no references to the arguments.
Engine::Material* Surface(const std::string& key, const glm::vec4& color) {
    return TrackAssetCache::Get<Engine::Material>("Home/Mat/" + key, [=] {
        auto m = std::make_unique<Engine::Material>("Standard", key);
        m->SetColor("_BaseColor", color);
        return m;
    });
}

// The mesh is handed over to the filter, so every call needs its own, while the material is passed
// as a plain pointer and can be shared between objects. The object is returned so that the caller
// can place it; its transform is untouched here.
Engine::GameObject* MeshObject(const char* name, Engine::Transform* parent,
                               std::unique_ptr<Engine::Mesh> mesh, Engine::Material* material) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->AddComponent<Engine::MeshFilter>()->setMesh(std::move(mesh));
    go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(material);
    return go;
}

// The light is created without a parent, so position is in world space and the light does not turn
// with the stage.
Engine::Light* PointLight(const char* name, const glm::vec3& position, const glm::vec4& color,
                          float intensity, float range) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->setPosition(position);
    auto* light = go->AddComponent<Engine::Light>();
    light->type = Engine::Light::Type::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return light;
}

// The turntable's top: the icon tool's platter art (dark with strobe dots and neon rings); a plain
// surface when the art is missing.
Engine::Material* DiscSurface() {
    return TrackAssetCache::Get<Engine::Material>("Home/Mat/DiscArt", [] {
        auto m = std::make_unique<Engine::Material>("Standard", "DiscArt");
        constexpr const char* kArt = "UI/HUD/Turntable.png";
        Engine::Texture2D* art = Engine::AssetStore::Exists(kArt)
                                     ? Engine::AssetStore::Instance().LoadAsset<Engine::Texture2D>(kArt)
                                     : nullptr;
        // The art counts as missing both when the address does not exist and when the load yields
        // null; either way the disc still gets a usable material, in plain dark blue.
        if (art) {
            m->SetTexture("_MainTex", art);
            m->SetColor("_BaseColor", {1.0f, 1.0f, 1.0f, 1.0f});
            m->SetFloat("_Emission", 0.0f);
        } else {
            m->SetColor("_BaseColor", {0.13f, 0.14f, 0.26f, 1.0f});
        }
        return m;
    });
}

}  // namespace

void HomeScene::Build(Engine::Scene&) {
    VehicleTemplates::RegisterAll();  // idempotent; the turntable loads them by label

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->setTag(TagConstant::MainCamera);
    cameraObject->transform()->setLocalPosition({0.0f, 3.0f, -10.0f});
    cameraObject->transform()->setLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.05f, 0.04f, 0.12f, 1.0f};
    camera->cullingMask = 0;  // the home view covers the screen; the turntable is seen through its own camera

    Engine::GameObject* key = Engine::GameObject::Create("Directional Light");
    key->transform()->setLocalEulerAngles({40.0f, 150.0f, 0.0f});
    auto* sun = key->AddComponent<Engine::Light>();
    sun->intensity = 1.1f;
    sun->color = {0.85f, 0.88f, 1.0f, 1.0f};
    // The vehicle camera ends up at z = 14 looking back at the stage, so the two coloured lights
    // at negative z shine from behind the vehicle, cyan and magenta on opposite sides, and the
    // fill at z = 8 lights the side the camera sees.
    PointLight("Rim Cyan", {-5.0f, 3.0f, -3.0f}, {0.2f, 0.88f, 1.0f, 1.0f}, 2.5f, 14.0f);
    PointLight("Rim Magenta", {5.0f, 2.5f, -2.0f}, {1.0f, 0.25f, 0.65f, 1.0f}, 2.5f, 14.0f);
    PointLight("Front Fill", {0.0f, 4.0f, 8.0f}, {0.7f, 0.6f, 1.0f, 1.0f}, 1.2f, 16.0f);

    // The stage: a dark floor, a fixed neon collar and the turning disc the vehicle stands on.
    Engine::GameObject* stageRoot = Engine::GameObject::Create("Stage");
    MeshObject("Floor", stageRoot->transform(), ProceduralMeshes::Cylinder(14.0f, 14.0f, 0.05f, 48),
               Surface("Floor", {0.06f, 0.05f, 0.14f, 1.0f}))
        ->transform()
        ->setLocalPosition({0.0f, -0.35f, 0.0f});
    // Parented to the stage root and not to the turntable, so it stays still while the rim turns
    // inside it: 3.9 against 3.5 in size.
    Engine::GameObject* collar =
        MeshObject("Collar", stageRoot->transform(), ProceduralMeshes::NeonRing(3.9f, 0.06f, 96),
                   TrackMaterials::Neon("Home/Collar", {1.0f, 0.25f, 0.65f, 1.0f}, 2.5f));
    collar->transform()->setLocalPosition({0.0f, -0.2f, 0.0f});
    collar->transform()->setLocalEulerAngles({90.0f, 0.0f, 0.0f});

    Engine::GameObject* turntable = Engine::GameObject::Create("Turntable", stageRoot->transform());
    // Lowered by 0.15, half of the 0.3 given to the mesh builder. The offset is on the disc alone,
    // so the turntable's own origin stays at zero, which is where StageController places the
    // vehicle.
    MeshObject("Disc", turntable->transform(), ProceduralMeshes::Cylinder(3.5f, 3.5f, 0.3f, 64),
               DiscSurface())
        ->transform()
        ->setLocalPosition({0.0f, -0.15f, 0.0f});
    Engine::GameObject* rim =
        MeshObject("Rim", turntable->transform(), ProceduralMeshes::NeonRing(3.5f, 0.05f, 96),
                   TrackMaterials::Neon("Home/Rim", {0.2f, 0.88f, 1.0f, 1.0f}, 2.5f));
    rim->transform()->setLocalEulerAngles({90.0f, 0.0f, 0.0f});

    Engine::GameObject* vehicleCameraObject =
        Engine::GameObject::Create("VehicleCamera", stageRoot->transform());
    // No pose or target texture is set here; both come from SetMusicPageCamera at the end of
    // Build.
    auto* vehicleCamera = vehicleCameraObject->AddComponent<Engine::Camera>();
    vehicleCamera->clearFlags = Engine::Camera::ClearFlags::SolidColor;
    vehicleCamera->backgroundColor = {0.08f, 0.05f, 0.18f, 1.0f};
    vehicleCamera->fieldOfView = 32.0f;
    vehicleCamera->depth = 1.0f;
    Engine::GameObject* probe = Engine::GameObject::Create("ReflectionProbe", stageRoot->transform());
    probe->AddComponent<Engine::ReflectionProbe>();

    // The references can be assigned after AddComponent because the controller's Awake uses none
    // of them; its Start and the pose call below do.
    auto* stage = stageRoot->AddComponent<StageController>();
    stage->_trsStage = turntable->transform();
    stage->_vehicleCamera = vehicleCamera;
    stage->_reflectionProbe = probe->GetComponent<Engine::ReflectionProbe>();
    // Moves the camera to (0, 6, 14) and the probe to (0, -6, 14), and gives the camera its render
    // texture, so rt1() is available as soon as Build returns.
    stage->SetMusicPageCamera();
}

}  // namespace TempoDrive
