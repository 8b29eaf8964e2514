#pragma once

#include "data/vehicle/TyreSkinTable.h"
#include "screens/garage/SkinItemBase.h"

namespace TempoDrive {

// One tyre skin of a garage list (template "UI/UIView/Item/ObjSelectTyreSkinItem.tpl", image "ImgTyre").
// Selecting previews the tyres on the shown vehicle (SelectTyreSkin); buying fits them to the equipped
// vehicle at once.
class ObjSelectTyreSkinItem : public SkinItemBase {
public:
    ObjSelectTyreSkinItem();
    TyreSkinTable _tyreSkinTable;

    void Init(const TyreSkinTable& table, Engine::Sprite* sprite, bool mainShop);
    static void RegisterLayoutComponent();

protected:
    int SavedId() const override;
    bool Owned() const override;
    void Equip() override;
    void UnlockAndEquip() override;
};

}  // namespace TempoDrive
