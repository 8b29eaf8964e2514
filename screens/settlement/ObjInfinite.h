#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TempoDrive {

// One slot of the infinite result: the next reward vehicle and the total distance that reaches it.
// Layout: {"type": "ObjInfinite"} with children "ImgVehicle" and "TxtDistance".
class ObjInfinite : public Engine::Component {
public:
    Engine::Image* m_ImgVehicle = nullptr;
    Engine::Text* m_TxtDistance = nullptr;

    void Init(int vehicleID, int distance);

    static void RegisterLayoutComponent();
    void Awake() override;
};

}  // namespace TempoDrive
