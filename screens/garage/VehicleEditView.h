#pragma once

#include <vector>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
class Prefab;
class Toggle;
class Transform;
}  // namespace Engine

namespace TempoDrive {

class ObjSelectVehicleItem;

// The side garage over the race lobby, toggled by the lobby's garage button: vehicles, paints and tyres
// in three tabs, previewed on the vehicle waiting on the road. Close hides it (it stays open) and brings
// the lobby's drag hint back; the ready state closes it when the race starts.
//
// Template "UI/UIView/VehicleEditView.tpl": "Main/BtnClose", tabs "Main/Tabs/TogVehicle",
// "Main/Tabs/TogPaint", "Main/Tabs/TogTyre", pages "Main/PageVehicle", "Main/PagePaint", "Main/PageTyre"
// with their rows under "<page>/Viewport/Content".
class VehicleEditView : public NimbusFramework::BaseView {
public:
    Engine::Button* btnClose = nullptr;
    float m_scaleRatio = 0.8f;
    Engine::Toggle* selectVehicle = nullptr;
    Engine::GameObject* selectVehiclePage = nullptr;
    Engine::Prefab* objVehicleItemTemplate = nullptr;
    Engine::Transform* trsVehicleContent = nullptr;
    Engine::Toggle* selectVehicleSkin = nullptr;
    Engine::GameObject* selectVehicleSkinPage = nullptr;
    Engine::Prefab* objVehicleSkinItemTemplate = nullptr;
    Engine::Transform* trsVehicleSkinContent = nullptr;
    Engine::Toggle* selectTyprSkin = nullptr;
    Engine::GameObject* selectTyprSkinPage = nullptr;
    Engine::Prefab* objTyreSkinItemTemplate = nullptr;
    Engine::Transform* trsTyreSkinContent = nullptr;
    std::vector<ObjSelectVehicleItem*> m_selectVehicleItems;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnClose() override;
    void OnDispose() override;

    void OnClickClose();
    void OnVehicleTab(bool on);
    void OnPaintTab(bool on);
    void OnTyreTab(bool on);

private:
    // With a motorbike equipped paints and tyres cannot be changed: back to the vehicle tab and the toast.
    bool RefuseForMoto();
    bool m_refusing = false;
};

}  // namespace TempoDrive
