#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Progress toward the next reward vehicle: the vehicle's picture and a row of step slots, one per play
// between the previous reward and the next. The plays counted and the reward list come from the remote
// parameters (rc_fail_no_reward, rc_reward_vehicle_id).
//
// Layout: {"type": "AwardComponent", "carYPos": 40, "motoYPos": 20}; children "ImgVehicle" and "Awards"
// (the slots; each slot's first child is its done mark).
class AwardComponent : public Engine::Component {
public:
    Engine::Image* imgVehicle = nullptr;
    Engine::Transform* trsAwardsRoot = nullptr;
    float carYPos = 40.0f;
    float motoYPos = 20.0f;

    // Vehicle of the next reward, or -1 when none is shown (new player, or every reward reached).
    int rewardVehicleId() const { return m_vehicleId; }

    // Shows the progress for the current stores (also run on creation).
    void Refresh();

    static void RegisterLayoutComponent();
    void Awake() override;

private:
    int m_vehicleId = -1;
};

}  // namespace TempoDrive
