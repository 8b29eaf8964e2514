/*
 * Grants the vehicle while the view is being set up and uses the rest of its life to present it.
 * OnInit reads the id that OnShow later turns into a sprite name, so it has to come first. The
 * button only reports the click, closes the view and passes control to onConfirm.
 */
#include "screens/settlement/GetNewVehicleView.h"

#include <any>
#include <cstdio>
#include <string>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioSystem.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/GiftScene.h"
#include "screens/common/ViewControls.h"
#include "sdk/analytics/SS_ClickEventAttr.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_PanelShowEventAttr.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

void GetNewVehicleView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    imgVehicle = ViewControls::Find<Engine::Image>(this, "Main/ImgVehicle");
    btnConfirm = ViewControls::Find<Engine::Button>(this, "Main/BtnConfirm");
    // The emptiness test guards args[0], and the type test keeps any_cast from throwing. The match
    // is exact: an id passed as long or as an enum is refused.
    if (!args.empty() && args[0].type() == typeid(int))
        _vehicleId = std::any_cast<int>(args[0]);
    else
        Engine::Log::Error("GetNewVehicleView 需要载具ID (int) 作为参数");
    ViewControls::OnClick(btnConfirm, [this] { OnClickConfirm(); });
    UserInfoDB* user = DBManager::userInfo();
    // The counter and the unlock are written on opening, so they do not depend on the player
    // pressing the button.
    user->receiveRewardTimes.setValue(user->receiveRewardTimes.value() + 1);
    DBManager::vehicle()->UnlockVehicle(_vehicleId, /*autoEquip=*/true);
}

void GetNewVehicleView::OnShow(const NimbusFramework::ViewArgs& args) {
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getNewCar);
    if (imgVehicle)
        NimbusFramework::AssetService::Instance()->LoadSprite(
            AssetName::sprite_vehicle + std::to_string(_vehicleId), imgVehicle, [](Engine::Image* image) {
                ViewControls::ShowArt(image);
                NimbusFramework::ImageExtent::ScaleProportionalToWidth(image, 700.0f);
            });
    SDKExtension::Report(SS_Event::panel_show_event,
                         KVItems().Set(SS_PanelShowEventAttr::scene, GiftScene::Name()),
                         EventLevel::Level_10);
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void GetNewVehicleView::OnClickConfirm() {
    SDKExtension::Report(SS_Event::click_event, KVItems().Set(SS_ClickEventAttr::scene, GiftScene::Name()),
                         EventLevel::Level_10);
    // The view goes first; the action may open the next screen.
    std::function<void()> confirmed = onConfirm;
    // The callback was copied to a local first, because closing may destroy this view together
    // with its onConfirm member.
    Close();
    if (confirmed)
        confirmed();
}

void GetNewVehicleView::OnDispose() {
    // The image holds the sprite it loaded; give it back now rather than when the object is freed.
    if (imgVehicle && imgVehicle->sprite()) {
        // The held reference goes first and the pointer right after, so the image does not keep
        // pointing at a sprite it no longer holds.
        imgVehicle->HoldSpriteReference(nullptr);
        imgVehicle->setSprite(nullptr);
    }
}

}  // namespace TempoDrive
