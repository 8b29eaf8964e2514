#pragma once

#include <functional>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace TempoDrive {

// Announces a vehicle given to the player; opening it unlocks and equips the vehicle. Argument 0: the
// vehicle id (int). Template "UI/UIView/NewCarRecommendView.tpl": "Main/ImgVehicle", "Main/BtnConfirm".
class NewCarRecommendView : public NimbusFramework::BaseView {
public:
    Engine::Image* imgVehicle = nullptr;
    Engine::Button* btnConfirm = nullptr;
    std::function<void()> onConfirm;  // set by the opener; runs after the view closed
    int m_VehicleId = 0;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClickConfirm();
};

}  // namespace TempoDrive
