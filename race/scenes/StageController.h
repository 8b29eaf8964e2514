#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/CallBack.h"

namespace Engine {
class Camera;
class Prefab;
class ReflectionProbe;
class RenderTexture;
class Transform;
}  // namespace Engine

namespace TempoDrive {

class BaseVehicleController;

// The home scene's turntable: shows one vehicle in show-only mode, turning 10 degrees a second about its
// up axis unless the garage drags it, and films it with its own camera into "RenderTexture1" (1024 x 512,
// 16-bit depth) for the home view. The shown vehicle follows the SelectVehicle event.
class StageController : public Engine::Component {
public:
    static inline Engine::Ref<StageController> instance;

    Engine::Ref<Engine::Transform> _trsStage;
    float _stageRotateSpeed = 10.0f;  // degrees per second
    bool isDrag = false;
    std::map<std::string, Engine::Ref<Engine::Prefab>> m_VehicleTemplateCache;  // by "Vehicle" + id
    Engine::Ref<BaseVehicleController> m_VehicleController;
    int currentVehicleId = 0;
    Engine::Ref<Engine::Camera> _vehicleCamera;
    Engine::Ref<Engine::ReflectionProbe> _reflectionProbe;

    StageController();
    ~StageController() override;

    // Loads every template labelled "vehicle", then shows the equipped vehicle and calls loaded (the home
    // view hides its loading ring there). A template that fails is logged and left out; loaded runs anyway.
    void LoadAllVehicleTemplates(std::function<void()> loaded = {});
    // Shows the vehicle of that id when its template is cached; otherwise nothing.
    void GenerateVehicle(int vehicleID);
    // Turns the turntable about its up axis by interval degrees.
    void RotateStage(float interval);
    // The song page's pose: (0, 6, 14) looking back at the stage from 20 degrees above.
    void SetMusicPageCamera();
    void SetCameraPosition(const glm::vec3& position, const glm::vec3& eulerAngles);
    void SetReflectionProbePosition();

    Engine::Camera* vehicleCamera() const;
    Engine::RenderTexture* rt1() const { return m_rt1.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureTarget();

    std::unique_ptr<Engine::RenderTexture> m_rt1;
    NimbusFramework::CallBack<int> m_onSelectVehicle;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace TempoDrive
