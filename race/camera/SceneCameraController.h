#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Material;
class Skybox;
}  // namespace Engine

namespace TempoDrive {

// The scene's main camera: owns the skybox (one of "Mat_Skybox0".."Mat_Skybox2"), turns it slowly
// backwards, tints it and sets its exposure, and stacks overlay cameras (the interface camera) on itself.
class SceneCameraController : public Engine::Component {
public:
    static constexpr const char* kSkyboxPrefix = "Mat_Skybox";
    static constexpr int kSkyboxCount = 3;
    static constexpr float kSkyboxExposure = 0.5f;

    // Registers the three sky materials with the asset store (idempotent).
    static void RegisterSkyboxes();

    // The most recently created one, or null.
    static SceneCameraController* instance();

    Engine::Camera* camera() const { return m_Camera; }
    Engine::Skybox* skybox() const { return m_Skybox; }

    void LoadSkybox();
    void UpdateSkyboxThemeColor(const glm::vec4& color);
    void SetSkyboxExposure(float value);
    float GetSkyboxExposure() const;
    void AddOverrideCamera(Engine::Camera* overlay);
    // One rotation step of the sky (FixedUpdate uses the physics step).
    void StepRotation(float seconds);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Material* SkyMaterial() const;

    static inline Engine::Ref<SceneCameraController> s_instance;
    Engine::Camera* m_Camera = nullptr;
    Engine::Skybox* m_Skybox = nullptr;
    Engine::Ref<Engine::Material> m_loaded;
    int m_loadGeneration = 0;
};

}  // namespace TempoDrive
