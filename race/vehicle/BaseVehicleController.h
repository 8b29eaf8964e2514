#pragma once

#include <unordered_map>

#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace TempoDrive {

// One vehicle of the game (race, mirror, competitor or garage showcase): reacts to the track objects its
// trigger volume enters and presents the vehicle (paint, tyres, wheels, jumps, lean, crash and revive
// poses, effects). It never moves the vehicle: the rig it sits under does.
class BaseVehicleController : public Engine::Component {
public:
    enum class ControllerType { Normal = 0, Mirror = 1, Competitor = 2 };
    enum class VehicleType { Car = 0, Moto = 1 };

    // Lateral coordinate, in the pickup's own frame, under which a pickup counts as centred.
    static constexpr float kPerfectHalfWidth = 1.0f;
    // Radius of a pickup's trigger sphere (its template's).
    static constexpr float kPickupRadius = 1.3f;
    // Heights the sphere spans in the pickup's frame (centre 1 up, radius 1.3).
    static constexpr float kPickupLow = -0.3f;
    static constexpr float kPickupHigh = 2.3f;

    ControllerType controllerType = ControllerType::Normal;
    VehicleType vehicleType = VehicleType::Car;
    int vehicleID = -1;
    Engine::GameObject* vfx_Rhythm = nullptr;
    Engine::GameObject* vfx_Trail = nullptr;
    Engine::GameObject* vfx_Shield = nullptr;
    Engine::GameObject* vfx_sprint = nullptr;
    bool onlyShow = false;

    // Showcase pose for the garage stage: not driven, placed at the origin, turned 45 degrees, scale 1.3.
    virtual void OnlyShow();
    virtual void ChangeVehicleSkin(int skinID) {}
    virtual void ChangeTyreSkin(int tyreID) {}
    virtual void ChangeWheelState(bool isActive) {}
    // value: 0 steering towards 0, 0.5 straight, 1 towards 1.
    virtual void OnDriveDirChange(float value) {}
    virtual void OnSprint(bool isSprint) {}
    virtual void OnFail() {}
    virtual void OnRevive() {}
    virtual void OnJump() {}
    virtual void OnClimaxJump() {}
    virtual void OnEndDrive() {}
    virtual void OnCrashRhythmPoint() {}
    // hp: lives left after the crash.
    virtual void OnCrashObstacle(int hp) {}
    // Landing feedback; called at the end of the jump clips.
    virtual void OnEndJumpAnim();
    virtual void OnEndClimaxJumpAnim();

    // Replays the pickup effect in the side-road colour of the track's current theme.
    void ShowRhythmEffect();
    // Clears every particle system under the trail.
    void ClearTrailParticle();

    void OnTriggerEnter(Engine::Component* other) override;
    // The player's vehicle places the sound of a pickup it is lined up to take on its beat, as late as
    // the output allows (its latency and mixing lead): a sound started when the trigger touches would be
    // heard after the beat.
    void LateUpdate() override;
    // Drops the race manager's references to this vehicle.
    void OnDestroy() override;

    // The race manager's mirror when it is of the same kind as this vehicle, else null.
    BaseVehicleController* SameKindMirror() const;

protected:
    // Seconds between this beat and the next one after the climax beat, or 0 when unknown.
    static float ClimaxJumpSeconds();

private:
    // The vehicle's motion in each nearby pickup's frame over the last frames, by beat.
    struct Motion {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        bool seen = false;
        bool moving = false;
    };
    std::unordered_map<int, Motion> m_motion;
    bool m_pickupSoundRequested = false;
    void HandleNormal(Engine::Component* other, const std::string& tag);
    void HandleCompetitor(Engine::Component* other, const std::string& tag);
    void PickUp(Engine::Component* other);
    void CrossDoor(Engine::Component* other);
    void TakeKey(Engine::Component* other);
};

}  // namespace TempoDrive
