/*
 * Shows one vehicle in a list and handles selecting, equipping and unlocking it. Init stores the
 * table entry and draws the first face; after that UpdateFace runs on the broadcast selection
 * event and reads ownership and the equipped id afresh from the store. The equip and unlock
 * handlers therefore change the store first and call Select last, whose broadcast redraws the
 * rows. Init must come before clicks, since the handlers work on the stored entry.
 */
#include "screens/garage/ObjSelectVehicleItem.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/save/SaveBatch.h"
#include "screens/common/ViewControls.h"
#include "screens/garage/GarageShop.h"
#include "sdk/analytics/Tally_Consume.h"
#include "sdk/analytics/Tally_Obtain.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {
using VC = ViewControls;
}  // namespace

ObjSelectVehicleItem::ObjSelectVehicleItem() : GarageRow(EventName::SelectVehicle) {}

// Rounds to hundredths of a percent, then strips zeros from the text: 0.125 becomes 1250, 12.5,
// "12.50" and at last "+12.5%". The point stops the stripping, so 0.1 goes from "10.00" to "10."
// and then "10", keeping its whole-number zero.
std::string ObjSelectVehicleItem::BuffText(float buff) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::round(buff * 10000.0f) / 100.0f);
    std::string number = text;
    while (!number.empty() && number.back() == '0')
        number.pop_back();
    if (!number.empty() && number.back() == '.')
        number.pop_back();
    return "+" + number + "%";
}

void ObjSelectVehicleItem::BindControls() {
    btnUnlockByAD = VC::Find<Engine::Button>(this, "BtnUnlockByAD");
    imgVehicle = VC::Find<Engine::Image>(this, "ImgVehicle");
    txtBuffValue = VC::Find<Engine::Text>(this, "TxtBuffValue");
    VC::OnClick(
        btnUnlockByAD, [this] { OnClickUnlockByAD(); }, false);
}

void ObjSelectVehicleItem::Init(const VehicleTable& vehicleTable, Engine::Sprite* sprite, bool isMainShop) {
    Bind();
    m_vehicleTable = vehicleTable;
    m_isMainShop = isMainShop;
    if (imgVehicle) {
        imgVehicle->setSprite(sprite);
        imgVehicle->setEnabled(true);
        // Without a sprite the image keeps its template colour.
        if (sprite)
            VC::ShowArt(imgVehicle);
    }
    if (txtBuffValue)
        txtBuffValue->setText(BuffText(vehicleTable.buff));
    UpdateFace(DBManager::vehicle()->equipedVehicleID.value());
}

void ObjSelectVehicleItem::UpdateFace(int currentSelectVehicleID) {
    // Clears marks and buttons first, so the branches below just turn on what applies. Selected
    // and equipped can differ: with 3 equipped and 5 selected, row 5 has the selection mark and an
    // equip or unlock button, row 3 the equipped mark alone.
    for (Engine::GameObject* o : {objSelect, objEquiped})
        VC::SetActive(o, false);
    for (Engine::Button* b : {btnEquip, btnUnlockByAD, btnUnlockByCoin})
        VC::SetActive(b, false);
    VC::SetActive(objSelect, currentSelectVehicleID == m_vehicleTable.id);
    VehicleDB* garage = DBManager::vehicle();
    if (garage->equipedVehicleID.value() == m_vehicleTable.id) {
        VC::SetActive(objEquiped, true);
        return;
    }
    // Ownership is asked before the unlock type, so an owned coin vehicle offers equipping and no
    // price. Unlock types other than Coin get the video button.
    if (garage->HasVehicle(m_vehicleTable.id)) {
        VC::SetActive(btnEquip, true);
    } else if (m_vehicleTable.unlockType == VehicleUnlockType::Coin) {
        VC::SetActive(btnUnlockByCoin, true);
        if (txtPrice)
            txtPrice->setText(std::to_string(m_vehicleTable.price));
    } else {
        VC::SetActive(btnUnlockByAD, true);
    }
}

void ObjSelectVehicleItem::Select(bool clickSound) {
    if (clickSound)
        VC::PlayClickSound();
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, m_vehicleTable.id);
    GarageShop::ReportClick("skin_car_" + std::to_string(m_vehicleTable.id));
}

void ObjSelectVehicleItem::OnClickSelect() {
    Select(true);
}

void ObjSelectVehicleItem::OnClickEquip() {
    // Equipping comes before Select because the broadcast makes the rows read the equipped id; the
    // other way round this row would still offer its equip button.
    DBManager::vehicle()->EquipVehicle(m_vehicleTable.id, false);
    Select(true);
}

void ObjSelectVehicleItem::OnClickUnlockByAD() {
    // The row can be gone when the video ends, so the callback works on copies of the id and shop
    // flag and asks the Ref before using the row. Without the row the selection is still
    // broadcast, but with no sound or click report.
    Engine::Ref<ObjSelectVehicleItem> self(this);
    const int id = m_vehicleTable.id;
    const bool mainShop = m_isMainShop;
    SDKExtension::ShowVideo(
        "BuyVehicle",
        [self, id, mainShop] {
            {
                NimbusFramework::SaveBatch batch;
                DBManager::vehicle()->UnlockVehicle(id, true);
            }
            SDKExtension::SetUserProperty(KVItems().Set("motor_" + std::to_string(id), 1));
            GarageShop::ReportObtain(Tally_Obtain::skin_car, mainShop);
            if (ObjSelectVehicleItem* row = self.get())
                row->Select(true);
            else
                NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, id);
        },
        {});
}

void ObjSelectVehicleItem::OnClickUnlockByCoin() {
    VC::PlayClickSound();
    const int price = m_vehicleTable.price;
    {
        NimbusFramework::SaveBatch batch;
        if (!GarageShop::TryPay(price)) {
            // The batch is still in scope here, so it is committed before the report and the coin
            // view. The report carries 0 coins, as nothing was spent.
            batch.Commit();
            GarageShop::ReportConsume(0, Tally_Consume::buy_skin_car);
            GarageShop::ShowShortage("coin_not_enough_skin_car_show");
            return;
        }
        DBManager::vehicle()->UnlockVehicle(m_vehicleTable.id, true);
    }
    GarageShop::ReportConsume(price, Tally_Consume::buy_skin_car);
    GarageShop::ReportObtain(Tally_Obtain::skin_car, m_isMainShop);
    Select(true);
}

void ObjSelectVehicleItem::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "ObjSelectVehicleItem",
        [](Engine::GameObject* object, const Engine::UIJson&, Engine::UILayoutContext&) {
            object->AddComponent<ObjSelectVehicleItem>();
        });
}

}  // namespace TempoDrive
