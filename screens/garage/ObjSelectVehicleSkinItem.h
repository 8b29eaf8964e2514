#pragma once

#include "data/vehicle/VehicleSkinTable.h"
#include "screens/garage/SkinItemBase.h"

namespace TempoDrive {

// One paint of a garage list (template "UI/UIView/Item/ObjSelectVehicleSkinItem.tpl", image "ImgSpray").
// Selecting previews the paint on the shown vehicle (SelectVehicleSkin); buying puts it on the equipped
// vehicle at once.
class ObjSelectVehicleSkinItem : public SkinItemBase {
public:
    ObjSelectVehicleSkinItem();
    VehicleSkinTable vehicleSkinTable;

    void Init(const VehicleSkinTable& table, Engine::Sprite* sprite, bool mainShop);
    static void RegisterLayoutComponent();

protected:
    int SavedId() const override;
    bool Owned() const override;
    void Equip() override;
    void UnlockAndEquip() override;
};

}  // namespace TempoDrive
