#pragma once

#include "data/vehicle/VehicleTable.h"
#include "screens/garage/GarageRow.h"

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
// Template "UI/UIView/Item/ObjSelectVehicleItem.tpl": the garage row's controls (GarageRow) and
// "ImgVehicle", "TxtBuffValue", "BtnUnlockByAD".
class ObjSelectVehicleItem : public GarageRow {
public:
    ObjSelectVehicleItem();
    Engine::Button* btnUnlockByAD = nullptr;
    Engine::Image* imgVehicle = nullptr;
    Engine::Text* txtBuffValue = nullptr;
    bool m_isMainShop = false;

    const VehicleTable& vehicleTable() const { return m_vehicleTable; }

    void Init(const VehicleTable& vehicleTable, Engine::Sprite* sprite, bool isMainShop);
    void UpdateFace(int currentSelectVehicleID) override;

    void OnClickSelect() override;
    void OnClickEquip() override;
    void OnClickUnlockByAD();
    void OnClickUnlockByCoin() override;

    // "+5%" for a buff of 0.05: the bonus in percent, at most two decimals, without trailing zeros.
    static std::string BuffText(float buff);

    static void RegisterLayoutComponent();

protected:
    void BindControls() override;

private:
    void Select(bool clickSound);

    VehicleTable m_vehicleTable;
};

}  // namespace TempoDrive
