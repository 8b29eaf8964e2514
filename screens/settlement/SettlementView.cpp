/*
 * Runs the result panel of a finished race in stages. OnInit binds the controls, takes the
 * outcome, the current and next song and the play count into members, and hands the score to the
 * record store; OnShow fills the fixed texts and starts the "Open" animation. That animation's
 * events drive the rest: OnStartShowStarAnim rolls the numbers up, OnOpenAnimEndCallback opens the
 * follow-up views. The ways on to another race meet in NextLevel, which settles game mode and song
 * before it opens LoadingView, because that view reads both.
 */
#include "screens/settlement/SettlementView.h"

#include <any>
#include <string>

#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/LoadHomeSceneCommand.h"
#include "race/track/Strategy.h"
#include "screens/common/RollCounter.h"
#include "screens/common/UIAnimation.h"
#include "screens/common/ViewControls.h"
#include "screens/hud/AwardComponent.h"
#include "screens/pvp/TryInfiniteView.h"
#include "screens/reward/GetTreasureView.h"
#include "screens/setting/RateView.h"
#include "screens/settlement/GetNewVehicleView.h"
#include "screens/system/LoadingView.h"
#include "sdk/analytics/SS_ClickEventAttr.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_Lose_Attr.h"
#include "sdk/analytics/SS_PanelShowEventAttr.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

void ReportUe(const std::string& scene, const std::string& action) {
    SDKExtension::Report(Tally_Event::ue,
                         KVItems().Set(Tally_UE::scene, scene).Set(Tally_UE::ue_action, action),
                         EventLevel::Level_10);
}

}  // namespace

// Computed anew from GameData and the equipped vehicle on each call, with nothing cached, so the
// result follows whatever race and vehicle are current at that moment. Without a vehicle store the
// bonus stays 0 and only score and coins decide the amount.
int SettlementView::CoinAmount() {
    float buff = 0.0f;
    if (VehicleDB* garage = DBManager::vehicle()) {
        try {
            buff = garage->GetCurrentVehicleTable().buff;
        } catch (const std::out_of_range&) {
            // An equipped id the catalogue lacks earns no bonus.
        }
    }
    return Strategy::GetCoin(GameData::score, GameData::coin, buff);
}

void SettlementView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    // The chest room's next-level button reaches this screen by message.
    gameObject()->RegisterMessageHandler("BtnNextLevel_Click", [this](const std::string&) { NextLevel(); });
    awardComponent = ViewControls::Find<AwardComponent>(this, "Main/Award");
    btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    btnNextMusic = ViewControls::Find<Engine::Button>(this, "Main/BtnNextMusic");
    txtNextBtnTitle = ViewControls::Find<Engine::Text>(this, "Main/BtnNextMusic/TxtTitle");
    txtCurrentMusicName = ViewControls::Find<Engine::Text>(this, "Main/Title/TxtCurrentMusicName");
    txtScore = ViewControls::Find<Engine::Text>(this, "Main/Score/TxtScore");
    objNewRecord = ViewControls::FindObject(this, "Main/Score/ObjNewRecord");
    txtBestScore = ViewControls::Find<Engine::Text>(this, "Main/Stats/Best/TxtBestScore");
    txtRhythmCount = ViewControls::Find<Engine::Text>(this, "Main/Stats/Rhythm/TxtRhythmCount");
    txtCoinCount = ViewControls::Find<Engine::Text>(this, "Main/Stats/Coin/TxtCoinCount");
    // Emptied first so that a repeated OnInit would not append three more entries. Index i holds
    // slot i + 1, which OnShow relies on when it compares the index with GameData::star: 2 stars
    // light indexes 0 and 1.
    objStars.clear();
    for (int i = 1; i <= 3; ++i)
        objStars.push_back(ViewControls::FindObject(this, "Main/Stars/Slot" + std::to_string(i) + "/Star"));
    txtNextMusicName = ViewControls::Find<Engine::Text>(this, "Main/Next/TxtNextMusicName");
    txtNextMusicAuthorName = ViewControls::Find<Engine::Text>(this, "Main/Next/TxtNextMusicAuthorName");
    imgNexMusicIcon = ViewControls::Find<Engine::Image>(this, "Main/Next/Disk/ImgNexMusicIcon");
    diskAnimation = ViewControls::Find<UIAnimation>(this, "Main/Next/Disk");
    btnPlayNextMusic = ViewControls::Find<Engine::Button>(this, "Main/Next/BtnPlayNextMusic");
    objPause = ViewControls::FindObject(this, "Main/Next/BtnPlayNextMusic/ObjPause");
    objPlaying = ViewControls::FindObject(this, "Main/Next/BtnPlayNextMusic/ObjPlaying");
    openAnimation = ViewControls::Find<UIAnimation>(this, "");

    ViewControls::OnClick(btnClose, [this] { OnClickClose(); });
    ViewControls::OnClick(btnNextMusic, [this] { OnClickNextMusic(); });
    ViewControls::OnClick(
        btnPlayNextMusic, [this] { OnClickPlayNextMusic(); }, /*clickSound=*/false);
    if (openAnimation)
        openAnimation->onEvent.AddListener([this](const std::string& name) { OnAnimationEvent(name); });

    MusicManager* catalogue = MusicManager::Instance();
    m_isWin = GameData::isWin;
    m_currentMusic = catalogue->currentSelectMusic();
    // A new user is sent to the song at order 0 whatever was just raced; others get the successor
    // of the current song, looked up with an empty id when no song is selected.
    m_nextMusic = GameData::isNewUser ? catalogue->GetMusicByOrder(0)
                                      : catalogue->GetNextMusic(m_currentMusic ? m_currentMusic->id : "");
    m_rewardInfo = OperationManager::GetVehicleAwardConfig();
    // The count that OnOpenAnimEndCallback compares with the award thresholds. With
    // rc_fail_no_reward at 1 it is succTimes, otherwise the cumulative plays: after 7 plays with
    // succTimes at 4, the first gives 4 and the second 7.
    m_playCounts = OperationManager::rc_fail_no_reward() == 1 ? DBManager::music()->succTimes.value()
                                                              : DBManager::music()->CumulativePlayTimes();
    // Must follow the choice of m_nextMusic, since the button's handler plays that song.
    if (OperationManager::rc_is_end_play_music() == 1)
        OnClickPlayNextMusic();
    if (m_currentMusic)
        DBManager::music()->SetMusicRecord(m_currentMusic->id, GameData::score);
}

void SettlementView::OnShow(const NimbusFramework::ViewArgs& args) {
    if (m_currentMusic && txtCurrentMusicName)
        txtCurrentMusicName->setText("♬-" + m_currentMusic->displayName());
    if (m_nextMusic) {
        if (txtNextMusicName)
            txtNextMusicName->setText(m_nextMusic->displayName());
        if (txtNextMusicAuthorName)
            txtNextMusicAuthorName->setText(m_nextMusic->singerName);
        if (imgNexMusicIcon)
            if (Engine::Sprite* icon = MusicManager::Instance()->GetIcon(m_nextMusic->id)) {
                imgNexMusicIcon->setSprite(icon);
                ViewControls::ShowArt(imgNexMusicIcon);
                NimbusFramework::ImageExtent::ScaleProportionalToHight(imgNexMusicIcon, 400.0f);
            }
    }
    // OnInit has already handed the score to the record store, so a new record reads back equal to
    // the score: 120 against a stored 120 passes >=, where a strict > would hide the mark.
    // Matching an older record exactly also shows it.
    const int best = m_currentMusic ? DBManager::music()->GetMusicRecord(m_currentMusic->id) : 0;
    ViewControls::SetActive(objNewRecord, GameData::score >= best);
    for (size_t i = 0; i < objStars.size(); ++i)
        ViewControls::SetActive(objStars[i], static_cast<int>(i) < GameData::star);
    ViewControls::SetActive(ViewControls::FindOptional<Engine::Transform>(this, "Main/Title/ObjWin"),
                            m_isWin);
    ViewControls::SetActive(ViewControls::FindOptional<Engine::Transform>(this, "Main/Title/ObjFail"),
                            !m_isWin);

    auto* audio = NimbusFramework::AudioSystem::Instance();
    if (m_isWin) {
        audio->PlayAudio(AssetName::sfx_win);
        if (txtNextBtnTitle)
            txtNextBtnTitle->setText(
                LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::NextMusic));
    } else {
        audio->PlayAudio(AssetName::sfx_fail);
        if (txtNextBtnTitle)
            txtNextBtnTitle->setText(
                LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::Retry));
        SDKExtension::Report(SS_Event::lose, KVItems().Set(SS_Lose_Attr::view_show, 1), EventLevel::Level_10);
    }
    // Started last, so the texts, stars and title are in place before the animation's events call
    // back into this view.
    if (openAnimation)
        openAnimation->Play("Open");
}

void SettlementView::OnAnimationEvent(const std::string& name) {
    if (name == "OnStartShowStarAnim")
        OnStartShowStarAnim();
    else if (name == "OnOpenAnimEndCallback")
        OnOpenAnimEndCallback();
}

void SettlementView::OnStartShowStarAnim() {
    // Reads the record again and raises it when it lags behind the score, so the best shown is
    // never below the score. A record of 80 with a score of 120 rolls both to 120; a record of 200
    // stays 200. Without a current song best starts at 0 and nothing is stored.
    int best = m_currentMusic ? DBManager::music()->GetMusicRecord(m_currentMusic->id) : 0;
    if (best < GameData::score) {
        if (m_currentMusic)
            DBManager::music()->SetMusicRecord(m_currentMusic->id, GameData::score);
        best = GameData::score;
    }
    RollCounter::Roll(txtScore, GameData::score, true);
    RollCounter::Roll(txtBestScore, best, true);
    RollCounter::Roll(txtRhythmCount, GameData::pickUpRhythmCount, true);
    RollCounter::Roll(txtCoinCount, CoinAmount(), true);
}

// Steps 1 to 3 are independent checks, not alternatives: one call may open several views, and each
// of these steps that opens one clears plain. That flag decides whether step 5 reports the panel
// itself.
void SettlementView::OnOpenAnimEndCallback() {
    auto* ui = NimbusFramework::UISystem::Instance();
    UserInfoDB* user = DBManager::userInfo();
    MusicDB* songs = DBManager::music();
    bool plain = true;

    // 1. The infinite mode's one-time invitation.
    if (OperationManager::rc_active_presentation_infinite_mode() == 1 &&
        songs->succTimes.value() == OperationManager::rc_first_show_infinite() &&
        !user->isShowedTryInfiniteDialog.value()) {
        // The stored mark keeps a later settlement at the same success count from offering the
        // mode again.
        user->isShowedTryInfiniteDialog.setValue(true);
        ui->Open<TryInfiniteView>();
        plain = false;
    }
    // 2. The vehicle reached by this play count.
    const int failNoReward = OperationManager::rc_fail_no_reward();
    // 0 allows the vehicle after a win or a loss, 1 after a win only, and other values switch it
    // off. The same setting chose what m_playCounts counts.
    if (failNoReward == 0 || (failNoReward == 1 && m_isWin)) {
        m_haveReward = true;
        // Needs an exact match: with thresholds 3 and 7, a count of 5 opens nothing and 7 opens
        // the second vehicle. The break lets one vehicle through even if two entries share a
        // threshold.
        for (const auto& [threshold, vehicleId] : m_rewardInfo) {
            if (threshold != m_playCounts)
                continue;
            ViewControls::SetActive(awardComponent, true);
            // The confirm callback runs later, when the settlement may already be gone. The Ref is
            // therefore resolved at that moment, and NextLevel is skipped if it yields null.
            Engine::Ref<SettlementView> self(this);
            ui->Open<GetNewVehicleView>(
                [self](GetNewVehicleView* view) {
                    view->onConfirm = [self] {
                        if (SettlementView* settlement = self.get())
                            settlement->NextLevel();
                    };
                },
                {std::any(vehicleId)});
            plain = false;
            break;
        }
    }
    // 3. The chests, once enough keys were collected.
    if (user->KeyCount() > 2 && OperationManager::rc_pupop_keyrewardview() == 1) {
        ui->Open<GetTreasureView>();
        plain = false;
    }
    // 4. The rate prompt at its level; the panel still counts as plain.
    if (songs->succTimes.value() == OperationManager::rc_rate_level())
        ui->Open<RateView>();
    // 5.
    if (plain) {
        SDKExtension::Report(SS_Event::panel_show_event,
                             KVItems().Set(SS_PanelShowEventAttr::scene, m_isWin ? "win_next" : "fail_again"),
                             EventLevel::Level_10);
        SDKExtension::Report(
            Tally_Event::ue,
            KVItems().Set(Tally_UE::scene, m_isWin ? Tally_UE::win_normal_show : Tally_UE::fail_normal_show),
            EventLevel::Level_10);
    }
    // 6. Always last.
    SDKExtension::ShowInters("SettlementView");
}

// A toggle on the shared player: if the catalogue is playing, the call stops it and starts
// nothing. objPause is switched on with the start and objPlaying with the stop, so each marks what
// the next click would do.
void SettlementView::OnClickPlayNextMusic() {
    MusicManager* catalogue = MusicManager::Instance();
    if (catalogue->isPlaying()) {
        catalogue->Stop();
        if (diskAnimation)
            diskAnimation->Stop();
        ViewControls::SetActive(objPause, false);
        ViewControls::SetActive(objPlaying, true);
        return;
    }
    if (m_nextMusic)
        catalogue->Play(m_nextMusic->id);
    if (diskAnimation)
        diskAnimation->Play("Spin");
    ViewControls::SetActive(objPause, true);
    ViewControls::SetActive(objPlaying, false);
}

void SettlementView::OnClickClose() {
    GameApp::Instance()->gameMode = GameMode::default_song;
    LoadHomeSceneCommand().Excute({});
    ReportUe(m_isWin ? Tally_UE::win_normal_show : Tally_UE::fail_normal_show, Tally_UE::back_click);
}

void SettlementView::OnClickNextMusic() {
    NextLevel();
}

// Reached from the next button, the chest room's message and the vehicle view's confirm. gameMode
// is set before LoadingView opens, since its OnInit reads the mode to choose between _normal and
// _infinite.
void SettlementView::NextLevel() {
    GameApp::Instance()->gameMode = GameMode::default_song;
    MusicManager::Instance()->Stop();
    InitScene initScene;
    std::string scene;
    std::string action;
    E_Startup_Scene startup;
    if (m_isWin) {
        // LoadingView shows the selected song, so the selection must change before it opens. The
        // failure branch leaves the selection alone, which keeps the same song for the retry.
        if (m_nextMusic)
            MusicManager::Instance()->setCurrentSelectMusicId(m_nextMusic->id);
        if (!m_haveReward)
            SDKExtension::Report(SS_Event::click_event, KVItems().Set(SS_ClickEventAttr::scene, "win_next"),
                                 EventLevel::Level_10);
        initScene = InitScene::winnext;
        scene = Tally_UE::win_normal_show;
        action = Tally_UE::next_click;
        startup = E_Startup_Scene::winnext;
    } else {
        SDKExtension::Report(SS_Event::lose, KVItems().Set(SS_Lose_Attr::again_click, 1),
                             EventLevel::Level_10);
        if (!m_haveReward)
            SDKExtension::Report(SS_Event::click_event, KVItems().Set(SS_ClickEventAttr::scene, "fail_again"),
                                 EventLevel::Level_10);
        initScene = InitScene::failagain;
        scene = Tally_UE::fail_normal_show;
        action = Tally_UE::again_click;
        startup = E_Startup_Scene::failagain;
    }
    // As it shows, LoadingView closes the other views, this one included. The reports after it
    // therefore work from the locals filled above and touch no member.
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(initScene)});
    ReportUe(scene, action);
    Tally_UE::startup_scene = startup;
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::scene, Tally_UE::StartupStr()),
                         EventLevel::Level_10);
}

}  // namespace TempoDrive
