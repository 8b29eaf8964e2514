#pragma once

#include "data/vehicle/VehicleTable.h"
#include "engine/core/Component.h"
#include "framework/events/CallBack.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace TempoDrive {

// One vehicle of a garage list: icon, coin bonus, and select / equip / buy with coins / unlock by video.
// Every row follows the SelectVehicle event, so a selection anywhere moves the selection mark.
//
// Template "UI/UIView/Item/ObjSelectVehicleItem.tpl": "ImgVehicle", "TxtBuffValue", "ObjSelect",
// "ObjEquiped", "BtnSelect", "BtnEquip", "BtnUnlockByCoin" (price "BtnUnlockByCoin/TxtPrice"),
// "BtnUnlockByAD".
class ObjSelectVehicleItem : public Engine::Component {
public:
    Engine::GameObject* objSelect = nullptr;
    Engine::GameObject* objEquiped = nullptr;
    Engine::Button* btnSelect = nullptr;
    Engine::Button* btnEquip = nullptr;
    Engine::Button* btnUnlockByCoin = nullptr;
    Engine::Button* btnUnlockByAD = nullptr;
    Engine::Image* imgVehicle = nullptr;
    Engine::Text* txtPrice = nullptr;
    Engine::Text* txtBuffValue = nullptr;
    bool m_isMainShop = false;

    const VehicleTable& vehicleTable() const { return m_vehicleTable; }

    void Init(const VehicleTable& vehicleTable, Engine::Sprite* sprite, bool isMainShop);
    void UpdateFace(int currentSelectVehicleID);

    void OnClickSelect();
    void OnClickEquip();
    void OnClickUnlockByAD();
    void OnClickUnlockByCoin();

    // "+5%" for a buff of 0.05: the bonus in percent, at most two decimals, without trailing zeros.
    static std::string BuffText(float buff);

    static void RegisterLayoutComponent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Finds the controls and subscribes; rows made under an inactive page are initialised before Awake.
    void Bind();
    void Select(bool clickSound);
    bool m_bound = false;

    VehicleTable m_vehicleTable;
    NimbusFramework::CallBack<int> m_onSelect;
};

}  // namespace TempoDrive
