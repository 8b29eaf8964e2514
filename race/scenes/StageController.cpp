/*
 * Runs the garage turntable: it caches vehicle templates by name, swaps the shown vehicle and
 * turns the stage every frame. LoadAllVehicleTemplates fills the cache and shows the current
 * vehicle; later SelectVehicle events reach GenerateVehicle directly and find their template in
 * that cache. The camera draws into a texture owned here, and the reflection probe is moved along
 * with each camera pose. The life flag links the asynchronous load to OnDestroy, so a late result
 * is handed back to the store.
 */
#include "race/scenes/StageController.h"

#include <utility>
#include <vector>

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderTexture.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/vehicle/BaseVehicleController.h"

namespace TempoDrive {

StageController::StageController() = default;
StageController::~StageController() = default;

void StageController::Awake() {
    instance = this;
    // Kept in a member because OnDestroy must pass the same callback to RemoveListener.
    m_onSelectVehicle = NimbusFramework::CallBack<int>(this, &StageController::GenerateVehicle);
    NimbusFramework::EventCenter::AddListener(EventName::SelectVehicle, m_onSelectVehicle);
}

// Clearing the life flag covers the time between this call and the destructor, when the weak
// pointer can still be locked although the component is finished.
void StageController::OnDestroy() {
    *m_alive = false;
    NimbusFramework::EventCenter::RemoveListener(EventName::SelectVehicle, m_onSelectVehicle);
    // A newer stage may already have put itself here, and its entry must survive.
    if (instance.get() == this)
        instance = nullptr;
    // The texture dies with this component, while the camera sits on another object and could
    // otherwise keep a pointer to it.
    if (Engine::Camera* camera = _vehicleCamera.get())
        camera->targetTexture = nullptr;
    for (auto& [name, prefab] : m_VehicleTemplateCache)
        if (prefab.valid())
            Engine::AssetStore::Instance().Release(prefab.get());
    m_VehicleTemplateCache.clear();
}

void StageController::Start() {
    EnsureTarget();
    SetReflectionProbePosition();
}

void StageController::EnsureTarget() {
    // Created once, so the pointer given out by rt1() stays the same however often this runs;
    // before the first call rt1() is null.
    if (!m_rt1)
        m_rt1 = std::make_unique<Engine::RenderTexture>(1024, 512, 16, "RenderTexture1");
    if (Engine::Camera* camera = _vehicleCamera.get())
        camera->targetTexture = m_rt1.get();
}

Engine::Camera* StageController::vehicleCamera() const {
    return _vehicleCamera.get();
}

void StageController::LoadAllVehicleTemplates(std::function<void()> loaded) {
    std::weak_ptr<bool> alive = m_alive;
    const size_t expected = Engine::AssetStore::AddressesWithLabel("vehicle").size();
    Engine::AssetStore::Instance().LoadAssetsByLabel<Engine::Prefab>(
        "vehicle", [this, alive, expected, loaded = std::move(loaded)](std::vector<Engine::Prefab*> prefabs) {
            auto live = alive.lock();
            // The component is gone or finished, so the prefabs are released here; nothing else
            // would give back their references, and loaded is not called.
            if (!live || !*live) {
                for (Engine::Prefab* prefab : prefabs)
                    Engine::AssetStore::Instance().Release(prefab);
                return;
            }
            if (prefabs.size() < expected)
                Engine::Log::Error("转台载具模板加载失败:" + std::to_string(expected - prefabs.size()) +
                                   "个");
            for (Engine::Prefab* prefab : prefabs) {
                std::string name = prefab->name();
                name = name.substr(name.find_last_of('/') + 1);  // "Vehicle/Vehicle7" -> "Vehicle7"
                auto& slot = m_VehicleTemplateCache[name];
                // The cache holds one store reference per name. If the loader runs twice, the
                // second copy of "Vehicle7" is released at once and the first stays.
                if (slot.valid())
                    Engine::AssetStore::Instance().Release(prefab);
                else
                    slot = prefab;
            }
            if (VehicleDB* garage = DBManager::vehicle())
                GenerateVehicle(garage->GetCurrentVehicleTable().id);
            if (loaded)
                loaded();
        });
}

void StageController::GenerateVehicle(int vehicleID) {
    // An id of 7 looks up "Vehicle7". All checks come before the old vehicle is destroyed, so an
    // unknown id leaves the current one on the stage.
    auto it = m_VehicleTemplateCache.find("Vehicle" + std::to_string(vehicleID));
    if (it == m_VehicleTemplateCache.end() || !it->second.valid() || !_trsStage.valid())
        return;
    if (BaseVehicleController* shown = m_VehicleController.get())
        Engine::Destroy(shown->gameObject());
    m_VehicleController = nullptr;
    currentVehicleId = vehicleID;
    Engine::GameObject* vehicle = it->second->Instantiate(_trsStage.get());
    if (!vehicle)
        return;
    if (auto* controller = vehicle->GetComponent<BaseVehicleController>()) {
        controller->OnlyShow();
        m_VehicleController = controller;
    }
    // Show-only puts the vehicle at the world origin; on the turntable it sits at the stage's centre.
    vehicle->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
}

void StageController::Update() {
    // Scaling by frame time keeps the speed independent of frame rate: 10 degrees per second over
    // a 0.02 s frame gives 0.2 degrees.
    if (!isDrag)
        RotateStage(_stageRotateSpeed * Engine::Time::deltaTime());
}

void StageController::RotateStage(float interval) {
    if (Engine::Transform* stage = _trsStage.get())
        stage->Rotate({0.0f, interval, 0.0f});
}

void StageController::SetMusicPageCamera() {
    SetCameraPosition({0.0f, 6.0f, 14.0f}, {20.0f, 180.0f, 0.0f});
    EnsureTarget();
}

// The position is in world space but the angles are relative to the parent; the two agree because
// HomeScene leaves the stage root unrotated. The probe is updated afterwards since it derives its
// place from the camera.
void StageController::SetCameraPosition(const glm::vec3& position, const glm::vec3& eulerAngles) {
    if (Engine::Camera* camera = _vehicleCamera.get()) {
        camera->transform()->setPosition(position);
        camera->transform()->setLocalEulerAngles(eulerAngles);
    }
    SetReflectionProbePosition();
}

void StageController::SetReflectionProbePosition() {
    Engine::Camera* camera = _vehicleCamera.get();
    Engine::ReflectionProbe* probe = _reflectionProbe.get();
    if (!camera || !probe)
        return;
    glm::vec3 p = camera->transform()->position();
    // Mirrors the camera in the plane y = 0, the turntable's level: a camera at (0, 6, 14) puts
    // the probe at (0, -6, 14).
    p.y = -p.y;
    probe->transform()->setPosition(p);
}

}  // namespace TempoDrive
