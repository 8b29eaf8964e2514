#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "race/vehicle/BaseVehicleController.h"

namespace Engine {
class BoxCollider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace TempoDrive {

class Animator;

// A car: clips "Vehicle_Jump" and "Vehicle_ClimaxJump", paint through the body's "_MainColor", tyre
// skins that replace the four standard wheels, and wheels that spin while driving. Template parts:
// "Main/Skin" with "Body", "Brake", "Wheel_L", "Wheel_R", "Wheel_Back_L", "Wheel_Back_R".
class CarController : public BaseVehicleController {
public:
    static constexpr const char* kJumpClip = "Vehicle_Jump";
    static constexpr const char* kClimaxJumpClip = "Vehicle_ClimaxJump";
    static constexpr const char* kDriveClip = "Drive";

    Animator* animation = nullptr;

    void OnlyShow() override;
    void ChangeVehicleSkin(int skinID) override;
    void ChangeTyreSkin(int tyreID) override;
    void ChangeWheelState(bool isActive) override;
    void OnJump() override;
    void OnClimaxJump() override;
    void OnCrashRhythmPoint() override;
    void OnEndClimaxJumpAnim() override;

    int currentTyreSkinId() const { return m_CurrentTyreSkinId; }
    int currentVehicleSkinId() const { return m_CurrentVehicleSkinId; }
    bool useExtraWheel() const { return m_UseExtraWheel; }
    bool wheelsActive() const { return m_ActiveWheelRotation; }
    const std::vector<Engine::Transform*>& vehicleWheels() const { return m_VehicleWheels; }
    std::vector<Engine::Transform*> extraWheels() const;
    Engine::Transform* brake() const { return m_Break; }
    Engine::MeshRenderer* bodyRenderer() const { return m_BodyRenderer; }
    glm::vec4 defaultColor() const { return m_CacheDefaultColor; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseExtraWheels();
    void OnTyreLoaded(int tyreID, Engine::GameObject* tyre);
    static bool IsEquipped(int vehicleID);

    int m_CurrentTyreSkinId = -1;
    int m_CurrentVehicleSkinId = -1;
    bool m_UseExtraWheel = false;
    bool m_ActiveWheelRotation = false;
    Engine::Transform* m_Skin = nullptr;
    Engine::MeshRenderer* m_BodyRenderer = nullptr;
    Engine::BoxCollider* m_BoxCollider = nullptr;
    glm::vec4 m_CacheDefaultColor{1.0f};
    Engine::Transform* m_Break = nullptr;
    glm::vec3 m_RotateDir{-30.0f, 0.0f, 0.0f};
    std::vector<Engine::Transform*> m_VehicleWheels;
    std::vector<Engine::Ref<Engine::GameObject>> m_ExtraVehicleWheels;
    // Bumped by every tyre change, so a tyre template that arrives after a newer change is dropped.
    int m_tyreGeneration = 0;
    bool m_listening = false;
};

}  // namespace TempoDrive
