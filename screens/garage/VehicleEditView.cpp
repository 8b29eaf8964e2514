/*
 * Drives the garage's three tabs. OnInit finds the controls, loads the row prefabs and has the
 * lists filled; each tab gets its listener only when its own list is ready. A tab handler switches
 * its page and broadcasts the saved choice, so what was merely previewed is replaced by what is
 * really equipped. The paint and tyre handlers first ask RefuseForMoto, which can send the player
 * back to the vehicle tab and so re-enters them.
 */
#include "screens/garage/VehicleEditView.h"

#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/view/UISystem.h"
#include "race/manager/GameManager.h"
#include "race/vehicle/BaseVehicleController.h"
#include "screens/common/ViewControls.h"
#include "screens/garage/GarageListBuilder.h"
#include "screens/hud/GameView.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_PanelShowEventAttr.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

using VC = ViewControls;

// The view holds each prefab loaded here until OnDispose gives it back to the asset store.
Engine::Prefab* LoadRow(const char* address) {
    return Engine::AssetStore::Instance().LoadAsset<Engine::Prefab>(address);
}

// One panel show goes out as two events with separate scene names, so a new tab needs both, as in
// "skin_car" and "side_skin_car_show".
void ReportPanel(const char* panel, const char* ueScene) {
    SDKExtension::Report(SS_Event::panel_show_event, KVItems().Set(SS_PanelShowEventAttr::scene, panel),
                         EventLevel::Level_10);
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::scene, ueScene), EventLevel::Level_10);
}

// Gives null when there is no GameManager or it has no vehicle, so callers test the result.
BaseVehicleController* LobbyVehicle() {
    return GameManager::Instance ? GameManager::Instance->vehicle : nullptr;
}

}  // namespace

void VehicleEditView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnClose = VC::Find<Engine::Button>(this, "Main/BtnClose");
    selectVehicle = VC::Find<Engine::Toggle>(this, "Main/Tabs/TogVehicle");
    selectVehicleSkin = VC::Find<Engine::Toggle>(this, "Main/Tabs/TogPaint");
    selectTyprSkin = VC::Find<Engine::Toggle>(this, "Main/Tabs/TogTyre");
    selectVehiclePage = VC::FindObject(this, "Main/PageVehicle");
    selectVehicleSkinPage = VC::FindObject(this, "Main/PagePaint");
    selectTyprSkinPage = VC::FindObject(this, "Main/PageTyre");
    trsVehicleContent = VC::FindObject(this, "Main/PageVehicle/Viewport/Content")->transform();
    trsVehicleSkinContent = VC::FindObject(this, "Main/PagePaint/Viewport/Content")->transform();
    trsTyreSkinContent = VC::FindObject(this, "Main/PageTyre/Viewport/Content")->transform();
    objVehicleItemTemplate = LoadRow("UI/UIView/Item/ObjSelectVehicleItem");
    objVehicleSkinItemTemplate = LoadRow("UI/UIView/Item/ObjSelectVehicleSkinItem");
    objTyreSkinItemTemplate = LoadRow("UI/UIView/Item/ObjSelectTyreSkinItem");

    VC::OnClick(btnClose, [this] { OnClickClose(); });
    // The fill callbacks run later, so each asks this Ref for the view and does nothing when it
    // gets null.
    Engine::Ref<VehicleEditView> self(this);
    GarageListBuilder::FillVehicles(
        trsVehicleContent, objVehicleItemTemplate, m_scaleRatio, false,
        [self](std::vector<ObjSelectVehicleItem*> rows) {
            VehicleEditView* view = self.get();
            if (!view)
                return;
            view->m_selectVehicleItems = std::move(rows);
            if (view->selectVehicle)
                view->selectVehicle->onValueChanged.AddListener([view](bool on) { view->OnVehicleTab(on); });
            // Sent from the callback because before the fill no row existed to receive it.
            NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle,
                                                    DBManager::vehicle()->equipedVehicleID.value());
        });
    GarageListBuilder::FillPaints(trsVehicleSkinContent, objVehicleSkinItemTemplate, m_scaleRatio, false,
                                  [self] {
                                      if (VehicleEditView* view = self.get(); view && view->selectVehicleSkin)
                                          view->selectVehicleSkin->onValueChanged.AddListener(
                                              [view](bool on) { view->OnPaintTab(on); });
                                  });
    GarageListBuilder::FillTyres(trsTyreSkinContent, objTyreSkinItemTemplate, m_scaleRatio, false, [self] {
        if (VehicleEditView* view = self.get(); view && view->selectTyprSkin)
            view->selectTyprSkin->onValueChanged.AddListener([view](bool on) { view->OnTyreTab(on); });
    });
    // The lists arrive in a later frame; the template starts on the vehicle tab with its page shown.
    if (selectVehicle)
        selectVehicle->onValueChanged.Invoke(true);
}

void VehicleEditView::OnClickClose() {
    NimbusFramework::UISystem* ui = NimbusFramework::UISystem::Instance();
    if (ui->Contains<GameView>())
        if (GameView* lobby = ui->Get<GameView>())
            lobby->ChangeFingerMoveState(true);
    // Hiding leaves the view open, which is why the lobby's finger state is restored just above
    // and not left to OnClose.
    Hide();
}

// The view can also be closed without its button, for instance when the race starts, so the
// lobby's finger state is restored here too.
void VehicleEditView::OnClose() {
    NimbusFramework::UISystem* ui = NimbusFramework::UISystem::Instance();
    if (ui && ui->Contains<GameView>())
        if (GameView* game = ui->Get<GameView>())
            game->ChangeFingerMoveState(true);
}

void VehicleEditView::OnDispose() {
    // Clearing the pointers after the release makes a second call do nothing.
    for (Engine::Prefab* prefab :
         {objVehicleItemTemplate, objVehicleSkinItemTemplate, objTyreSkinItemTemplate})
        if (prefab)
            Engine::AssetStore::Instance().Release(prefab);
    objVehicleItemTemplate = objVehicleSkinItemTemplate = objTyreSkinItemTemplate = nullptr;
}

// Returns true when the calling tab handler must stop. With a motorbike equipped, switching to
// paints sets m_refusing and turns the vehicle tab on; that switches the paint tab off, which
// calls OnPaintTab(false) and lands here again. The flag makes this inner call return at once, so
// the toast appears once and the tabs are not switched a second time.
bool VehicleEditView::RefuseForMoto() {
    if (DBManager::vehicle()->GetCurrentVehicleTable().vehicleType != VehicleType::Moto)
        return false;
    if (m_refusing)
        return true;  // the tab switched off by turning the vehicle tab back on
    m_refusing = true;
    if (selectVehicle)
        selectVehicle->setIsOn(true);
    // The inner handler call returned before it could hide its page, so both pages are hidden
    // here.
    VC::SetActive(selectVehicleSkinPage, false);
    VC::SetActive(selectTyprSkinPage, false);
    LocalizationManager::Instance()->Tip(LocalizationKey::Not_supported_yet);
    // If the flag stayed set, the next refused tab would return early and remain switched on.
    m_refusing = false;
    return true;
}

void VehicleEditView::OnVehicleTab(bool on) {
    VehicleDB* garage = DBManager::vehicle();
    if (!on) {
        VC::SetActive(selectVehiclePage, false);
        // Leaving the tab announces the equipped vehicle again, so one that was only previewed
        // does not stay selected.
        NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, garage->equipedVehicleID.value());
        return;
    }
    VC::SetActive(selectVehiclePage, true);
    VC::PlayClickSound();
    ReportPanel("skin_car", "side_skin_car_show");
}

void VehicleEditView::OnPaintTab(bool on) {
    if (RefuseForMoto())
        return;
    VehicleDB* garage = DBManager::vehicle();
    // This is a copy, so whatever the broadcasts below set off cannot change the ids still to be
    // sent.
    const SaveVehicleTable saved = garage->GetCurrentSaveVehicleTable();
    if (!on) {
        VC::SetActive(selectVehicleSkinPage, false);
        // Puts the saved paint back on the lobby vehicle, which ends a preview that was not
        // equipped or bought.
        if (BaseVehicleController* vehicle = LobbyVehicle())
            vehicle->ChangeVehicleSkin(saved.vehicleSkinID);
        return;
    }
    VC::SetActive(selectVehicleSkinPage, true);
    VC::PlayClickSound();
    // The vehicle goes before the paint, so that the paint lands on the equipped vehicle and not
    // on one left from a preview.
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, saved.vehicleID);
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicleSkin, saved.vehicleSkinID);
    ReportPanel("skin_paint", "side_skin_car_paint_show");
}

// Follows the same steps as OnPaintTab with the tyre page, id and event; a change to the preview
// rules there usually belongs here too.
void VehicleEditView::OnTyreTab(bool on) {
    if (RefuseForMoto())
        return;
    VehicleDB* garage = DBManager::vehicle();
    const SaveVehicleTable saved = garage->GetCurrentSaveVehicleTable();
    if (!on) {
        VC::SetActive(selectTyprSkinPage, false);
        if (BaseVehicleController* vehicle = LobbyVehicle())
            vehicle->ChangeTyreSkin(saved.tyreSkinID);
        return;
    }
    VC::SetActive(selectTyprSkinPage, true);
    VC::PlayClickSound();
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, saved.vehicleID);
    NimbusFramework::EventCenter::Broadcast(EventName::SelectTyreSkin, saved.tyreSkinID);
    ReportPanel("skin_wheel", "side_skin_car_wheel_show");
}

}  // namespace TempoDrive
