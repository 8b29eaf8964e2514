/*
 * Draws a gift package of a vehicle, coins and a song, shows it and pays it out. OnInit binds the
 * controls and fills _recommendMusicPackageData once; OnShow and the three payout methods then
 * read that same copy, so what is paid matches what was displayed. The single gift buttons pay at
 * once and close, while the button for the whole package pays from the callback of a video. Both
 * places that report analytics do so only at a cumulative play count of exactly 5.
 */
#include "screens/recommend/RecommendMusicView.h"

#include <string>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/save/SaveBatch.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/ViewControls.h"
#include "sdk/analytics/SS_ClickEventAttr.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_PanelShowEventAttr.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {
constexpr const char* kGiftScene = "gift05";
}  // namespace

void RecommendMusicView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    imgVehicle = ViewControls::Find<Engine::Image>(this, "Main/ImgVehicle");
    imgMusicIcon = ViewControls::Find<Engine::Image>(this, "Main/ImgMusicIcon");
    txtCoinCount = ViewControls::Find<Engine::Text>(this, "Main/TxtCoinCount");
    txtMusicName = ViewControls::Find<Engine::Text>(this, "Main/TxtMusicName");
    btnGetVehicle = ViewControls::Find<Engine::Button>(this, "Main/BtnGetVehicle");
    btnGetCoin = ViewControls::Find<Engine::Button>(this, "Main/BtnGetCoin");
    btnGetMusic = ViewControls::Find<Engine::Button>(this, "Main/BtnGetMusic");
    btnGetAll = ViewControls::Find<Engine::Button>(this, "Main/BtnGetAll");
    btnCancel = ViewControls::Find<Engine::Button>(this, "Main/BtnCancel");
    // The gift is paid before Close because GetVehicle reads the package stored in this view; the
    // coin and song buttons keep the same order.
    ViewControls::OnClick(btnGetVehicle, [this] {
        ReportGift(true);
        GetVehicle();
        Close();
    });
    ViewControls::OnClick(btnGetCoin, [this] {
        ReportGift(true);
        GetCoin();
        Close();
    });
    ViewControls::OnClick(btnGetMusic, [this] {
        ReportGift(true);
        GetMusic();
        Close();
    });
    // Here the click is reported before the video starts, so it counts even if no reward follows.
    // Closing is left to the reward callback in OnClickGetAll.
    ViewControls::OnClick(btnGetAll, [this] {
        ReportGift(true);
        OnClickGetAll();
    });
    ViewControls::OnClick(btnCancel, [this] { Close(); });

    // Starts from the fixed gift, and the steps below replace one part each. Without a local song
    // musicID stays empty, which OnShow and GetMusic both check for.
    RecommendMusicPackageData package;
    package.vehicleID = kVehicle;
    package.coinCount = kCoins;
    if (Music* song = MusicManager::Instance()->GetRandomLocalMusic())
        package.musicID = song->id;
    // An owned vehicle 12 is swapped for a locked one. If the draw gives 7, the package holds 7;
    // if it gives -1, there is no replacement and 12 stays.
    if (DBManager::vehicle()->HasVehicle(kVehicle))
        if (const int locked = DBManager::vehicle()->GetRandomLockVehicleID(); locked != -1)
            package.vehicleID = locked;
    _recommendMusicPackageData = package;
}

void RecommendMusicView::OnShow(const NimbusFramework::ViewArgs& args) {
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getAward);
    const RecommendMusicPackageData& package = _recommendMusicPackageData;
    auto* assets = NimbusFramework::AssetService::Instance();
    if (imgVehicle)
        assets->LoadSprite(AssetName::sprite_vehicle + std::to_string(package.vehicleID), imgVehicle,
                           [](Engine::Image* image) {
                               // Showing and sizing wait for the loader's callback, which hands
                               // over the image it was asked to fill.
                               ViewControls::ShowArt(image);
                               NimbusFramework::ImageExtent::ScaleProportionalToWidth(image, 250.0f);
                           });
    if (txtCoinCount)
        txtCoinCount->setText(std::to_string(package.coinCount));
    // The package keeps the song's id rather than a pointer, so the song is looked up again here.
    // With an empty id the lookup is skipped, and a null song leaves the name and icon as the
    // template set them.
    Music* song = package.musicID.empty() ? nullptr : MusicManager::Instance()->GetMusicByID(package.musicID);
    if (txtMusicName && song)
        txtMusicName->setText(song->musicName);
    // The icon is switched on only once there is a cover to put in it; without one the image is
    // not touched.
    if (imgMusicIcon && song)
        if (Engine::Sprite* cover = MusicManager::Instance()->GetIcon(song->id)) {
            imgMusicIcon->setSprite(cover);
            ViewControls::ShowArt(imgMusicIcon);
            imgMusicIcon->setEnabled(true);
            NimbusFramework::ImageExtent::ScaleProportionalToHight(imgMusicIcon, 256.0f);
        }
    // This is an equality, not a threshold: a count of 4 or 6 sends nothing. ReportGift uses the
    // same test, so shows and clicks are reported for the same play count.
    if (DBManager::music()->CumulativePlayTimes() == 5)
        SDKExtension::Report(SS_Event::panel_show_event,
                             KVItems().Set(SS_PanelShowEventAttr::scene, kGiftScene), EventLevel::Level_10);
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void RecommendMusicView::GetVehicle() {
    DBManager::vehicle()->UnlockVehicle(_recommendMusicPackageData.vehicleID, /*autoEquip=*/true);
}

// Adds to the current balance instead of setting it: 300 coins plus a package of 2000 gives 2300.
void RecommendMusicView::GetCoin() {
    UserInfoDB* user = DBManager::userInfo();
    user->coin.setValue(user->coin.value() + _recommendMusicPackageData.coinCount);  // no source total
}

void RecommendMusicView::GetMusic() {
    if (!_recommendMusicPackageData.musicID.empty())
        DBManager::music()->UnlockMusic(_recommendMusicPackageData.musicID);
}

// The video's answer comes through a callback, and the view may be closed by then, so the callback
// holds a Ref and checks it before use. If the view is gone, nothing is paid.
void RecommendMusicView::OnClickGetAll() {
    Engine::Ref<RecommendMusicView> self(this);
    SDKExtension::ShowVideo("RecommendMusicView",
                            [self] {
                                if (!self.valid())
                                    return;
                                RecommendMusicView* view = self.get();
                                NimbusFramework::SaveBatch batch;  // the whole package in one write
                                view->GetVehicle();
                                view->GetCoin();
                                view->GetMusic();
                                // Commit follows the last of the three payouts so that the batch
                                // covers them all, and the view closes after that.
                                batch.Commit();
                                view->Close();
                            },
                            {});
}

void RecommendMusicView::ReportGift(bool click) {
    if (DBManager::music()->CumulativePlayTimes() == 5)
        SDKExtension::Report(click ? SS_Event::click_event : SS_Event::panel_show_event,
                             KVItems().Set(SS_ClickEventAttr::scene, kGiftScene), EventLevel::Level_10);
}

}  // namespace TempoDrive
