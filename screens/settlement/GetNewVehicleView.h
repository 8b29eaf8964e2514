#pragma once

#include <functional>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace TempoDrive {

// Announces a reward vehicle reached by play count; opening it unlocks and equips the vehicle. Argument 0:
// the vehicle id (int). The opener may set onConfirm in Open's completion.
// Controls: "Main/ImgVehicle", "Main/BtnConfirm".
class GetNewVehicleView : public NimbusFramework::BaseView {
public:
    Engine::Image* imgVehicle = nullptr;
    Engine::Button* btnConfirm = nullptr;
    int _vehicleId = 0;
    std::function<void()> onConfirm;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnDispose() override;

    void OnClickConfirm();
};

}  // namespace TempoDrive
