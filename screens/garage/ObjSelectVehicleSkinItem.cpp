/*
 * Supplies the paint side of a garage skin row: the event, sound and strings that tell paints
 * apart, and the store lookups and changes the base class asks for. The base class decides when to
 * call them and handles the clicks and the row's look. Init has to run first, because until then
 * the row's skin id is 0.
 */
#include "screens/garage/ObjSelectVehicleSkinItem.h"

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIComponentFactory.h"
#include "race/bootstrap/AssetName.h"

namespace TempoDrive {

namespace {
// The base class keeps a reference to this object, not a copy, so it has to outlive the rows; its
// static storage gives it that.
const SkinItemBase::Kind kKind{EventName::SelectVehicleSkin,
                               "ImgSpray",
                               AssetName::sfx_changeColor,
                               "skin_paint_",
                               "buy_skin_car",
                               "coin_not_enough_skin_car_paint_show",
                               "paint_",
                               "buy_paint",
                               "skin_car_paint"};
}  // namespace

ObjSelectVehicleSkinItem::ObjSelectVehicleSkinItem() : SkinItemBase(kKind) {}

void ObjSelectVehicleSkinItem::Init(const VehicleSkinTable& table, Engine::Sprite* sprite, bool mainShop) {
    vehicleSkinTable = table;
    InitRow(table.id, table.price, sprite, mainShop);
}

int ObjSelectVehicleSkinItem::SavedId() const {
    return DBManager::vehicle()->GetCurrentSaveVehicleTable().vehicleSkinID;
}

bool ObjSelectVehicleSkinItem::Owned() const {
    return DBManager::vehicle()->HasVehicleSkin(skinId());
}

void ObjSelectVehicleSkinItem::Equip() {
    DBManager::vehicle()->EquipVehicleSkin(skinId());
}

void ObjSelectVehicleSkinItem::UnlockAndEquip() {
    DBManager::vehicle()->UnlockVehicleSkin(skinId(), true);
}

void ObjSelectVehicleSkinItem::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "ObjSelectVehicleSkinItem",
        [](Engine::GameObject* object, const Engine::UIJson&, Engine::UILayoutContext&) {
            object->AddComponent<ObjSelectVehicleSkinItem>();
        });
}

}  // namespace TempoDrive
