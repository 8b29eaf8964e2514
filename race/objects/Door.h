#pragma once

#include "engine/core/Component.h"

#include "engine/core/Ref.h"

namespace Engine {
class MeshRenderer;
class Sprite;
}  // namespace Engine

namespace TempoDrive {

// A gate that offers a vehicle the player does not own. The vehicle reads lockVehicleID on contact.
class Door : public Engine::Component {
public:
    // Shown when every vehicle is owned.
    static constexpr int kFallbackVehicleID = 1;

    int lockVehicleID() const { return m_lockVehicleID; }

    // Picks the vehicle once and loads its icon onto imgVehicle.
    void Start() override;
    // Gives the icon back to the asset store.
    void OnDestroy() override;

    // A quad whose "_MainTex" shows the vehicle icon.
    Engine::MeshRenderer* imgVehicle = nullptr;

private:
    int m_lockVehicleID = kFallbackVehicleID;
    Engine::Ref<Engine::Sprite> m_icon;
};

}  // namespace TempoDrive
