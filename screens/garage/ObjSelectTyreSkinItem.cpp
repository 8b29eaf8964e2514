/*
 * Supplies the tyre-specific part of a skin row: the constants in kKind and the store calls behind
 * four overrides. SkinItemBase receives kKind in the constructor and the id, price, icon and shop
 * flag through InitRow.
 */
#include "screens/garage/ObjSelectTyreSkinItem.h"

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIComponentFactory.h"
#include "race/bootstrap/AssetName.h"

namespace TempoDrive {

namespace {
// Filled by position, so the order must follow the fields of SkinItemBase::Kind. Several
// neighbours are strings, and two swapped ones would still compile.
const SkinItemBase::Kind kKind{EventName::SelectTyreSkin,
                               "ImgTyre",
                               AssetName::sfx_change_tyre,
                               "skin_wheel_",
                               "buy_skin_car_wheel",
                               "coin_not_enough_skin_car_wheel_show",
                               "wheel_",
                               "buy_tyre",
                               "skin_car_wheel"};
}  // namespace

ObjSelectTyreSkinItem::ObjSelectTyreSkinItem() : SkinItemBase(kKind) {}

void ObjSelectTyreSkinItem::Init(const TyreSkinTable& table, Engine::Sprite* sprite, bool mainShop) {
    _tyreSkinTable = table;
    InitRow(table.id, table.price, sprite, mainShop);
}

int ObjSelectTyreSkinItem::SavedId() const {
    // The tyre id is part of the saved vehicle's entry, so the answer changes with the current
    // vehicle.
    return DBManager::vehicle()->GetCurrentSaveVehicleTable().tyreSkinID;
}

bool ObjSelectTyreSkinItem::Owned() const {
    return DBManager::vehicle()->HasTyreSkin(skinId());
}

void ObjSelectTyreSkinItem::Equip() {
    DBManager::vehicle()->EquipTyreSkin(skinId());
}

void ObjSelectTyreSkinItem::UnlockAndEquip() {
    // No coins are taken here, so the price must have been paid before.
    DBManager::vehicle()->UnlockTyreSkin(skinId(), true);
}

void ObjSelectTyreSkinItem::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "ObjSelectTyreSkinItem",
        [](Engine::GameObject* object, const Engine::UIJson&, Engine::UILayoutContext&) {
            object->AddComponent<ObjSelectTyreSkinItem>();
        });
}

}  // namespace TempoDrive
