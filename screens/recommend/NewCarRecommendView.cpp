/*
 * Grants a vehicle and presents it. The grant happens in OnInit, before anything is shown, so the
 * confirm button only reports the click, closes the view and passes control on. m_VehicleId, taken
 * from the first argument, links the unlock to the picture that OnShow loads.
 */
#include "screens/recommend/NewCarRecommendView.h"

#include <any>
#include <cstdio>
#include <string>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Log.h"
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

void NewCarRecommendView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    imgVehicle = ViewControls::Find<Engine::Image>(this, "Main/ImgVehicle");
    btnConfirm = ViewControls::Find<Engine::Button>(this, "Main/BtnConfirm");
    ViewControls::OnClick(btnConfirm, [this] { OnClickConfirm(); });
    // The type is checked first because any_cast to int throws on any other type, even on a long.
    if (!args.empty() && args[0].type() == typeid(int)) {
        m_VehicleId = std::any_cast<int>(args[0]);
    } else {
        Engine::Log::Error("NewCarRecommendView 需要载具ID (int) 作为参数");
        // Leaves before the reward is counted or a vehicle unlocked; the confirm button is already
        // wired and still closes the view.
        return;
    }
    UserInfoDB* user = DBManager::userInfo();
    // Counts openings with a valid id, whether or not the vehicle was already owned.
    user->receiveRewardTimes.setValue(user->receiveRewardTimes.value() + 1);
    DBManager::vehicle()->UnlockVehicle(m_VehicleId, /*autoEquip=*/true);
}

void NewCarRecommendView::OnShow(const NimbusFramework::ViewArgs& args) {
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getAward);
    // The id completes the address: vehicle 7 loads sprite_vehicle followed by "7".
    if (imgVehicle)
        NimbusFramework::AssetService::Instance()->LoadSprite(
            AssetName::sprite_vehicle + std::to_string(m_VehicleId), imgVehicle, ViewControls::ShowArt);
    SDKExtension::Report(SS_Event::panel_show_event,
                         KVItems().Set(SS_PanelShowEventAttr::scene, GiftScene::Name()),
                         EventLevel::Level_10);
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void NewCarRecommendView::OnClickConfirm() {
    SDKExtension::Report(SS_Event::click_event, KVItems().Set(SS_ClickEventAttr::scene, GiftScene::Name()),
                         EventLevel::Level_10);
    // Copied to a local before Close, so the callback can still be called if closing destroys this
    // view or clears the member.
    std::function<void()> confirmed = onConfirm;
    Close();
    // Runs after Close, so whatever it opens is not opened beneath this panel; an unset callback
    // is skipped, since calling an empty std::function throws.
    if (confirmed)
        confirmed();
    SDKExtension::ShowInters("unknown");
}

}  // namespace TempoDrive
