/*
 * Runs the race scene's screen through its two phases, a lobby menu and a race HUD, which are two
 * branches of one template. OnInit looks up the controls, wires the buttons, decides from stored
 * play and win counts which lobby buttons and pop-ups appear, and ends with InitGameUI, which
 * adapts the layout to the game mode. StartGame then swaps the branches. The score, star and life
 * updates copy GameData as it stands, so GameData has to change before they are called. Delayed
 * callbacks test an Engine::Ref before use, because the view can be gone by then.
 */
#include "screens/hud/GameView.h"

#include <algorithm>
#include <any>
#include <string>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/pool/ObjectPool.h"
#include "framework/service/AssetService.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/camera/CameraCtrl.h"
#include "race/manager/GameManager.h"
#include "screens/common/RollCounter.h"
#include "screens/common/UIAnimation.h"
#include "screens/common/ViewControls.h"
#include "screens/garage/VehicleEditView.h"
#include "screens/home/MusicListView.h"
#include "screens/hud/AwardComponent.h"
#include "screens/hud/ChargeComponent.h"
#include "screens/hud/PlayMusicComponent.h"
#include "screens/hud/ScorePop.h"
#include "screens/hud/UITypeControllerEX.h"
#include "screens/pvp/PVPMatchView.h"
#include "screens/pvp/TryPVPView.h"
#include "screens/recommend/RecommendVehicleView.h"
#include "screens/reward/SignView.h"
#include "screens/setting/SettingView.h"
#include "screens/system/LoadingView.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

using NimbusFramework::UISystem;

void SetActive(Engine::Component* c, bool on) {
    ViewControls::SetActive(c, on);
}

// Gives the lobby clicks one event shape, with the same scene value and level, so that they differ
// only in the action string.
void ReportLobbyClick(const char* action) {
    SDKExtension::Report(
        Tally_Event::ue,
        KVItems().Set(Tally_UE::scene, Tally_UE::StartupStr()).Set(Tally_UE::ue_action, action),
        EventLevel::Level_10);
}

// Slot i's first child is shown exactly for i < count.
void MarkSlots(Engine::Transform* root, int count) {
    if (!root)
        return;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* slot = root->GetChild(i);
        // A slot without children has no marker to switch and is passed over, but it still uses up
        // its index.
        if (slot->childCount() > 0)
            ViewControls::SetActive(slot->GetChild(0)->gameObject(), i < count);
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares ScorePop
// and ObjectPool, and std::unique_ptr needs the complete types to delete them.
GameView::GameView() = default;
GameView::~GameView() = default;

// Has to run before anything else touches a control, since the pointers are null until then. The
// paths are the contract with the template: renaming a node there means changing its path here.
void GameView::FindControls() {
    using VC = ViewControls;
    _txtScore = VC::Find<Engine::Text>(this, "Game/TopBar/TxtScore");
    m_scorePop = std::make_unique<ScorePop>(_txtScore,
                                            VC::FindOptional<Engine::Text>(this, "Game/TopBar/TxtScoreGain"));
    _imgGameProgress = VC::Find<Engine::Image>(this, "Game/TopBar/NormalProgress/Bar/ImgFill");
    _btnSetting = VC::Find<Engine::Button>(this, "Menu/TopBar/BtnSetting");
    _btnMusicList = VC::Find<Engine::Button>(this, "Menu/BtnMusicList");
    _btnVehicleSkin = VC::Find<Engine::Button>(this, "Menu/BtnVehicleSkin");
    _btnInfinite = VC::Find<Engine::Button>(this, "Menu/BtnInfinite");
    _btnSign = VC::Find<Engine::Button>(this, "Menu/BoxTray/Tray/BtnSign");
    _btnPVP = VC::Find<Engine::Button>(this, "Menu/BoxTray/Tray/BtnPVP");
    _btnOpenBox = VC::Find<Engine::Button>(this, "Menu/BoxTray/BtnOpenBox");
    _btnCloseBox = VC::Find<Engine::Button>(this, "Menu/BoxTray/BtnCloseBox");
    _btnBoxAnim = VC::Find<UIAnimation>(this, "Menu/BoxTray");
    vehicleSkinBtnFirstShowAnim = VC::Find<UIAnimation>(this, "Menu/BtnVehicleSkin/FirstShow");
    _awardComponent = VC::Find<AwardComponent>(this, "Menu/Award");
    _playMusicComponent = VC::Find<PlayMusicComponent>(this, "Menu/PlayMusic");
    _trsMenu = VC::Find<Engine::Transform>(this, "Menu");
    _trsGame = VC::Find<Engine::Transform>(this, "Game");
    _gameCanvasGroup = VC::Find<Engine::CanvasGroup>(this, "Game");
    _trsRhythmRoot = VC::Find<Engine::RectTransform>(this, "Game/RhythmRoot");
    _trsNormalProgressRoot = VC::Find<Engine::Transform>(this, "Game/TopBar/NormalProgress");
    _trsStarRoot = VC::Find<Engine::Transform>(this, "Game/TopBar/NormalProgress/Stars");
    _trsKeyRoot = VC::Find<Engine::Transform>(this, "Game/TopBar/Keys");
    _lifeRoot = VC::Find<Engine::Transform>(this, "Game/Lifes");
    _trsFingerMove = VC::Find<Engine::Transform>(this, "FingerMove");
    _noviceGuideTip = VC::Find<Engine::RectTransform>(this, "NoviceGuideTip");
    _viewAnimator = VC::Find<UIAnimation>(this, "");
    _tipAnimator = VC::Find<UIAnimation>(this, "Game/Tips");
    _infiniteTipAnim = VC::Find<UIAnimation>(this, "Game/InfiniteTip");
    _pvpNode = VC::FindObject(this, "Game/PVP");
    _imgPVPGameProgress = VC::Find<Engine::Image>(this, "Game/PVP/Bar/ImgFill");
    _imgPlayerHead = VC::Find<Engine::Image>(this, "Game/PVP/Player/Head/ImgHead");
    _imgCompetitorHead = VC::Find<Engine::Image>(this, "Game/PVP/Competitor/Head/ImgHead");
    _txtPlayerScore = VC::Find<Engine::Text>(this, "Game/PVP/Player/TxtScore");
    _txtCompetitorScore = VC::Find<Engine::Text>(this, "Game/PVP/Competitor/TxtScore");
    chargeNode1 = VC::Find<ChargeComponent>(this, "Game/Charge/ChargeNode1");
    chargeNode2 = VC::Find<ChargeComponent>(this, "Game/Charge/ChargeNode2");

    // The lists are emptied before they are filled, so a second lookup would not leave duplicates
    // or pointers to earlier objects. Child order in the template becomes heart order, which
    // UpdateLife relies on.
    objLifes.clear();
    if (_lifeRoot)
        for (int i = 0; i < _lifeRoot->childCount(); ++i)
            objLifes.push_back(_lifeRoot->GetChild(i)->gameObject());
    objStars.clear();
    if (_trsStarRoot)
        for (int i = 0; i < _trsStarRoot->childCount(); ++i)
            if (Engine::Transform* star = _trsStarRoot->GetChild(i)->Find("Star"))
                objStars.push_back(star->gameObject());
    objTips.clear();
    // The position in this list is the tip type that PlayTip receives, so the order must stay in
    // step with the type numbers used by callers.
    for (const char* tip : {"Game/Tips/Tip0", "Game/Tips/Tip1", "Game/Tips/Tip2"})
        objTips.push_back(VC::FindObject(this, tip));
    txtTips.clear();
    txtTips.push_back(VC::Find<Engine::Text>(this, "Game/Tips/TxtCombo"));
}

void GameView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    FindControls();
    ViewControls::OnClick(_btnSetting, [this] { OnClickSetting(); });
    ViewControls::OnClick(_btnMusicList, [this] { OnClickMusicList(); });
    ViewControls::OnClick(_btnVehicleSkin, [this] { OnClickVehicleSkin(); });
    ViewControls::OnClick(_btnSign, [this] { OnClickSign(); });
    ViewControls::OnClick(_btnInfinite, [this] { OnClickInfinite(); });
    ViewControls::OnClick(_btnPVP, [this] { OnClickPVP(); });
    ViewControls::OnClick(_btnOpenBox, [this] { OnClickOpenBox(); });
    ViewControls::OnClick(_btnCloseBox, [this] { OnClickCloseBox(); });
    // The pause button is optional in the layout. The race is looked up at the moment of the click
    // rather than captured, so a click without a race does nothing.
    ViewControls::OnClick(ViewControls::FindOptional<Engine::Button>(this, "Game/BtnPause"), [] {
        if (GameManager* race = GameManager::Instance)
            race->OpenPauseView();
    });

    MusicManager* catalogue = MusicManager::Instance();
    if (Music* song = catalogue->currentSelectMusic(); song && _playMusicComponent)
        _playMusicComponent->SetMusicName(song->displayName());
    catalogue->Stop();

    const std::string layoutType = OperationManager::rc_view_layout_type_enum();
    for (UITypeControllerEX* controller : gameObject()->GetComponentsInChildren<UITypeControllerEX>(false))
        controller->ApplyLayoutName(layoutType);

    MusicDB* songs = DBManager::music();
    UserInfoDB* user = DBManager::userInfo();
    SetActive(vehicleSkinBtnFirstShowAnim, false);
    // Reaching the win threshold switches the button on. Below it the button keeps the state the
    // template gave it, and the branches further down can still hide it.
    if (songs->succTimes.value() >= OperationManager::rc_first_show_infinite())
        SetActive(_btnInfinite, true);
    SetActive(_btnMusicList, true);
    SetActive(_btnVehicleSkin, true);
    SetActive(_btnSign, true);
    SetActive(_btnBoxAnim, true);

    const int plays = songs->CumulativePlayTimes();
    // With fewer than two plays the lobby is stripped to its basics, undoing the activations just
    // above, so this check has to come after them. The three branches exclude each other, which
    // means at most one pop-up opens per OnInit.
    if (plays < 2) {
        for (Engine::Component* c : std::initializer_list<Engine::Component*>{
                 _btnMusicList, _btnVehicleSkin, _btnSign, _btnInfinite, _btnPVP, _btnBoxAnim})
            SetActive(c, false);
    } else if (!user->isNewUser.value() && user->firstLoginOfTheDay && user->signTimes.value() <= 4 &&
               plays >= OperationManager::rc_sign_lv_less_times()) {
        // The daily sign-in pops up once; no vehicle offer this time.
        user->firstLoginOfTheDay = false;
        UISystem::Instance()->Open<SignView>({}, {std::any(std::string("passive_pop_up"))});
    } else {
        const int wins = songs->succTimes.value();
        // An offer needs more than 3 wins, an odd play count and a win count that has not been
        // used for an offer yet. With 4 wins and 5 plays it goes ahead and stores 4; at 7 plays
        // and still 4 wins it is skipped, because the stored value equals the win count.
        if (wins > 3 && user->lastShowTimes.value() != wins && plays % 2 == 1) {
            user->lastShowTimes.setValue(wins);
            const int vehicleId = DBManager::vehicle()->GetRandomLockVehicleID();
            // An id of -1 means there is no vehicle to offer, so nothing opens. The win count has
            // already been stored by then, so the next attempt waits for a different count.
            if (vehicleId != -1)
                UISystem::Instance()->Open<RecommendVehicleView>({}, {std::any(vehicleId)});
        }
    }
    // Comes last because the pvp and infinite modes hide buttons that the code above may have
    // switched on.
    InitGameUI();
}

// Sets up the parts that depend on the charge switch and the game mode. It reads GameApp's
// gameMode once, so the mode must be chosen before this view is initialised.
void GameView::InitGameUI() {
    if (GameData::openCharge) {
        // The pool exists only when charging is on and its root was found. Other code therefore
        // tests the pointer, and ShowFlyRhythm also asks whether the pool has loaded.
        if (_trsRhythmRoot) {
            _flyRhythmPool =
                std::make_unique<NimbusFramework::ObjectPool>(_trsRhythmRoot, _rhythmFlyEffectTemplate, 5);
            _flyRhythmPool->InitPool();
        }
    } else {
        SetActive(chargeNode1, false);
        SetActive(chargeNode2, false);
    }
    // The slot count only grows inside UpdateLife, so it is cleared here to let it start from the
    // current number of lives.
    m_lifeSlots = 0;
    UpdateLife();

    const GameMode mode = GameApp::Instance()->gameMode;
    // A normal song keeps the lobby choices made in OnInit and needs only the PVP node hidden. The
    // other two modes go on to hide the song progress, stars, keys and the buttons that lead
    // elsewhere.
    if (mode == GameMode::default_song) {
        ViewControls::SetActive(_pvpNode, false);
        return;
    }
    ViewControls::SetActive(_pvpNode, mode == GameMode::pvp);
    for (Engine::Component* c : std::initializer_list<Engine::Component*>{
             _awardComponent, _playMusicComponent, _btnMusicList, _btnInfinite, _btnPVP,
             _trsNormalProgressRoot, _trsStarRoot, _trsKeyRoot})
        SetActive(c, false);
    // Infinite mode is finished here and keeps its life row. What follows fills in the two racers'
    // panel, where lives are not shown.
    if (mode != GameMode::pvp)
        return;
    SetActive(_lifeRoot, false);
    if (_imgPVPGameProgress)
        _imgPVPGameProgress->setFillAmount(0.0f);
    UpdatePlayerPVPScore();
    UpdateCompetitorPVPScore();
    // Both racers by name under their heads (the layout may leave the names out).
    if (auto* name = ViewControls::FindOptional<Engine::Text>(this, "Game/PVP/Player/TxtName"))
        name->setText(GameData::pvpData.playerName);
    if (auto* name = ViewControls::FindOptional<Engine::Text>(this, "Game/PVP/Competitor/TxtName"))
        name->setText(GameData::pvpData.competitorName);
    auto* assets = NimbusFramework::AssetService::Instance();
    if (_imgPlayerHead)
        assets->LoadSprite(AssetName::sprite_head, _imgPlayerHead, ViewControls::ShowArt);
    // The competitor's picture is addressed by the base sprite name with the head id appended, so
    // id 3 gives the base name followed by "3". The player's picture uses the base name alone.
    if (_imgCompetitorHead)
        assets->LoadSprite(AssetName::sprite_head + std::to_string(GameData::pvpData.competitorHeadId),
                           _imgCompetitorHead, ViewControls::ShowArt);
}

void GameView::OnShow(const NimbusFramework::ViewArgs& args) {
    ChangeFingerMoveState(true);
    // The HUD stays transparent while the lobby is up; StartGame fades it in.
    if (_gameCanvasGroup)
        _gameCanvasGroup->setAlpha(0.0f);
    UpdateKeyNumber();
    SDKExtension::ShowBanner();
}

void GameView::OnHide() {
    // The garage is opened over the lobby by OnClickVehicleSkin as a separate view, so it has to
    // be closed along with this one.
    UISystem::Instance()->Hide<VehicleEditView>();
}

void GameView::OnDispose() {
    // The pool is null when charging is off, see InitGameUI.
    if (_flyRhythmPool)
        _flyRhythmPool->Dispose();
}

void GameView::StartGame() {
    SetActive(_trsMenu, false);
    SetActive(_trsGame, true);
    if (_gameCanvasGroup) {
        // Alpha is put back to 0 before the fade, so the 0.5 s tween begins from transparent
        // whatever value was left behind.
        _gameCanvasGroup->setAlpha(0.0f);
        Engine::UITweens::Fade(_gameCanvasGroup, 1.0f, 0.5f);
    }
    // Also ends the state set up by NoviceGuide, which shows this tip and the finger hint.
    SetActive(_noviceGuideTip, false);
    ChangeFingerMoveState(false);
}

void GameView::UpdateMusicProgress(float progress) {
    switch (GameApp::Instance()->gameMode) {
        case GameMode::default_song:
            if (_imgGameProgress)
                _imgGameProgress->setFillAmount(progress);
            break;
        case GameMode::pvp:
            if (_imgPVPGameProgress)
                _imgPVPGameProgress->setFillAmount(progress);
            break;
        case GameMode::infinite:
            break;
    }
}

void GameView::UpdateStar() {
    // GameData::star is a count, so with 2 stars the entries 0 and 1 are on and the rest are off.
    // Stars can go out again as well as light up.
    for (size_t i = 0; i < objStars.size(); ++i)
        ViewControls::SetActive(objStars[i], static_cast<int>(i) < GameData::star);
}

void GameView::UpdatePlayerScore() {
    if (_txtScore)
        _txtScore->setText(RollCounter::Format(GameData::score));
}

void GameView::ShowPickUp(int type, int streak, int gained, float delaySeconds) {
    // The number is taken when the tip is asked for, not when it shows; that is what lets
    // ShowPickUpNow recognise a tip that has been overtaken.
    const int tip = ++m_tipsAsked;
    if (delaySeconds > 0.0f) {
        Engine::Ref<GameView> self(this);
        Engine::Tweens::DelayedCall(delaySeconds, [self, type, streak, gained, tip] {
            if (GameView* view = self.get())
                view->ShowPickUpNow(type, streak, gained, tip);
        });
        return;
    }
    ShowPickUpNow(type, streak, gained, tip);
}

// The score shown is GameData's total at this moment, while the "+N" is the amount passed in. Two
// pickups waiting at once can therefore both be in the total when the first one shows.
void GameView::ShowPickUpNow(int type, int streak, int gained, int tip) {
    UpdatePlayerScore();
    if (m_scorePop)
        m_scorePop->Play(gained);
    if (GameApp::Instance()->gameMode == GameMode::pvp)
        UpdatePlayerPVPScore();
    // Only the tip can be dropped; score and pop always go through. Say a pickup takes number 5
    // with a delay and a miss then calls ShowTips, which sets both counters to 6. When the pickup
    // fires, 5 > 6 is false and the miss stays on screen.
    if (tip > m_tipShown) {
        m_tipShown = tip;
        PlayTip(type, streak);
    }
}

void GameView::UpdateLife() {
    // The row holds as many hearts as the race has lives (the most it has had), so a full row means no
    // life lost; hearts past that are hidden.
    m_lifeSlots = std::max(m_lifeSlots, GameData::life);
    for (size_t i = 0; i < objLifes.size(); ++i) {
        const int index = static_cast<int>(i);
        // With 3 lives the row has 3 slots. After one is lost, max(3, 2) keeps it at 3, hearts 0
        // and 1 stay filled and slot 2 shows empty. The floor of 1 leaves one slot visible even
        // when there have been no lives.
        ViewControls::SetActive(objLifes[i], index < std::max(m_lifeSlots, 1));
        Engine::Transform* slot = objLifes[i]->transform();
        if (slot->childCount() > 0)
            ViewControls::SetActive(slot->GetChild(0)->gameObject(), index < GameData::life);
    }
}

void GameView::UpdateKeyNumber() {
    if (UserInfoDB* user = DBManager::userInfo())
        MarkSlots(_trsKeyRoot, user->KeyCount());
}

void GameView::HideAllTips() {
    for (Engine::GameObject* tip : objTips)
        ViewControls::SetActive(tip, false);
}

void GameView::ShowTips(int type, int value) {
    // Taking a new number and marking it shown in one step makes this tip the latest, so pickup
    // tips still waiting with lower numbers are discarded by ShowPickUpNow.
    m_tipShown = ++m_tipsAsked;
    PlayTip(type, value);
}

void GameView::PlayTip(int type, int value) {
    // The tips share one animator, so the previous one is switched off first; otherwise two would
    // be visible together.
    HideAllTips();
    // The range is tested while type is still signed, because a negative value cast to size_t
    // would become a huge index.
    if (type >= 0 && type < static_cast<int>(objTips.size()))
        ViewControls::SetActive(objTips[static_cast<size_t>(type)], true);
    else
        Engine::Log::Error("GameView.ShowTips: 没有类型为" + std::to_string(type) + "的提示");
    if (_tipAnimator)
        _tipAnimator->SetTrigger("Show");
    if (!txtTips.empty() && txtTips[0])
        txtTips[0]->setText(std::to_string(value));
}

// Builds start, a randomly shifted midpoint and end, so that successive effects do not follow the
// same line. Each offset is at most a quarter of the distance: for points 8 apart, x and y move by
// between -2 and 2. The middle z is a fixed value, not the average of the two ends.
std::vector<glm::vec3> GameView::CalcBezierPos(const glm::vec3& start, const glm::vec3& end) {
    const glm::vec3 mid = (start + end) * 0.5f;
    const float d = glm::distance(start, end);
    const float r1 = Engine::Random::Range(-0.25f * d, 0.25f * d);
    const float r2 = Engine::Random::Range(-0.25f * d, 0.25f * d);
    return {start, glm::vec3(mid.x + r1, mid.y + r2, 90.0f), end};
}

void GameView::ShowFlyRhythm(int type, const glm::vec3& rhythmWorldPosition) {
    if (!GameData::openCharge || !_trsRhythmRoot || !chargeNode2)
        return;
    GameManager* race = GameManager::Instance;
    // The race's own camera is preferred, as it is the one that views the pickup; the main camera
    // stands in when there is no race camera.
    Engine::Camera* camera = race && race->camera ? race->camera->gameCamera() : nullptr;
    if (!camera)
        camera = Engine::Camera::main();
    if (!camera)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(rhythmWorldPosition);
    glm::vec3 start;
    // A negative depth means the pickup lies behind the camera, where its projected point would be
    // misleading. Otherwise the screen point is converted to a world point on the rhythm root's
    // plane, where the effect starts.
    if (screen.z < 0.0f || !Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                               _trsRhythmRoot, glm::vec2(screen), start))
        return;
    if (!_flyRhythmPool || !_flyRhythmPool->loaded()) {
        // No effect to fly yet: the pickup still counts toward the boost.
        if (race)
            race->CheckChargeCondition();
        return;
    }
    Engine::GameObject* effect = _flyRhythmPool->Spawn();
    if (!effect)
        return;
    // Pooled effects are reused, so the effect is moved first and its trails are cleared
    // afterwards. In the other order a streak would be drawn from its old place to the new start.
    effect->transform()->setPosition(start);
    for (Engine::TrailRenderer* trail : effect->GetComponentsInChildren<Engine::TrailRenderer>(true))
        trail->Clear();
    const std::vector<glm::vec3> path = CalcBezierPos(start, chargeNode2->transform()->position());
    // Paired with the decrement in OnComplete, so flyingRhythmCount covers the effects between
    // take-off and landing.
    ++m_flying;
    Engine::Ref<GameView> self(this);
    Engine::Ref<Engine::GameObject> flying(effect);
    // The effect already stands at path[0], so only the middle and end points are passed on.
    Engine::Tweens::Path(effect->transform(), {path[1], path[2]}, 0.5f)
        ->SetEase(Engine::Ease::Linear)
        ->OnComplete([self, flying] {
            GameView* view = self.get();
            if (!view)
                return;
            // The count drops even if the effect object is gone, and only a living effect goes
            // back to the pool.
            --view->m_flying;
            if (Engine::GameObject* go = flying.get(); go && view->_flyRhythmPool)
                view->_flyRhythmPool->UnSpawn(go);
            // The boost advances on landing, half a second after take-off. The manager is looked
            // up again because the race may have ended during the flight.
            if (GameManager* manager = GameManager::Instance)
                manager->CheckChargeCondition();
        });
}

void GameView::ShowDarkField() {
    if (_viewAnimator)
        _viewAnimator->SetTrigger("DarkField");
}

void GameView::ShowChargeCompleted() {
    if (_viewAnimator)
        _viewAnimator->SetTrigger("ChargeCompleted");
}

// Hides both the menu and the HUD so that only the tip and the finger hint remain. The tip slides
// to x = 0 within a second, and OutBack carries it slightly past before it settles.
void GameView::NoviceGuide() {
    SetActive(_trsMenu, false);
    SetActive(_trsGame, false);
    SetActive(_noviceGuideTip, true);
    ChangeFingerMoveState(true);
    if (_noviceGuideTip)
        Engine::UITweens::AnchorPosX(_noviceGuideTip, 0.0f, 1.0f)->SetEase(Engine::Ease::OutBack);
}

void GameView::PlayVehicleSkinBtnFirstShowAnim() {
    // OnInit hides the vehicle button below 2 plays, so a count of exactly 2 is the first at which
    // it can be seen. Later counts skip the animation, as does the old layout.
    if (DBManager::music()->CumulativePlayTimes() != 2 ||
        OperationManager::rc_view_layout_type_enum() == "old_game_layout_type")
        return;
    // OnInit switched this object off, so it has to be active again before the clip is played.
    SetActive(vehicleSkinBtnFirstShowAnim, true);
    if (vehicleSkinBtnFirstShowAnim)
        vehicleSkinBtnFirstShowAnim->Play("VehicleSkinBtnFirstShow");
}

void GameView::PlayInfiniteTip(const std::string& musicName) {
    if (!_infiniteTipAnim)
        return;
    if (auto* label = ViewControls::Find<Engine::Text>(_infiniteTipAnim, "Image/TxtInfiniteMusicName"))
        label->setText(musicName);
    _infiniteTipAnim->Play("InfiniteTips");
}

// The handle is passed by reference so that each label keeps its own running punch, and a new
// score on one side does not cut off the other.
void GameView::PunchScore(Engine::Text* label, int value, Engine::TweenPtr& punch) {
    if (!label)
        return;
    label->setText(std::to_string(value));
    // Scores can arrive faster than the 0.1 s punch lasts. The old tween is killed and the scale
    // returned to 1 first, because a punch started from an enlarged label would build on that
    // size.
    if (punch)
        punch->Kill();
    label->transform()->setLocalScale(glm::vec3(1.0f));
    Engine::Ref<Engine::Transform> target(label->transform());
    // A killed tween may stop halfway, so OnKill restores the normal scale. It goes through a Ref
    // because the label may have been destroyed before the tween ends.
    punch =
        Engine::Tweens::PunchScale(label->transform(), glm::vec3(0.25f), 0.1f, 10, 1.0f)->OnKill([target] {
            if (Engine::Transform* t = target.get())
                t->setLocalScale(glm::vec3(1.0f));
        });
}

void GameView::UpdatePlayerPVPScore() {
    PunchScore(_txtPlayerScore, GameData::pvpData.playerScore, m_playerPunch);
}

void GameView::UpdateCompetitorPVPScore() {
    PunchScore(_txtCompetitorScore, GameData::pvpData.competitorScore, m_competitorPunch);
}

void GameView::ChangeFingerMoveState(bool isShow) {
    SetActive(_trsFingerMove, isShow);
}

void GameView::OnClickSetting() {
    UISystem::Instance()->Open<SettingView>();
}

void GameView::OnClickMusicList() {
    UISystem::Instance()->Open<MusicListView>();
    Hide();
    ReportLobbyClick(Tally_UE::game_songlist_click);
}

void GameView::OnClickVehicleSkin() {
    UISystem* ui = UISystem::Instance();
    VehicleEditView* garage = ui->Contains<VehicleEditView>() ? ui->Get<VehicleEditView>() : nullptr;
    // The button works as a toggle. A garage view that exists but is inactive counts as closed, so
    // it is opened again; the finger hint shows only while the garage is closed.
    if (garage && garage->gameObject()->activeSelf()) {
        ChangeFingerMoveState(true);
        ui->Hide<VehicleEditView>();
    } else {
        ChangeFingerMoveState(false);
        ui->Open<VehicleEditView>();
    }
    ReportLobbyClick(Tally_UE::game_skin_click);
}

void GameView::OnClickSign() {
    UISystem::Instance()->Open<SignView>({}, {std::any(std::string("active_pop_up"))});
}

void GameView::OnClickInfinite() {
    MusicManager::Instance()->Stop();
    // The mode is set before loading starts, since the InitGameUI of the next race view lays
    // itself out from it.
    GameApp::Instance()->gameMode = GameMode::infinite;
    UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::songMain)});
}

void GameView::OnClickPVP() {
    // Only reads the flag to choose between the trial dialog and matchmaking; it is not changed
    // here.
    if (DBManager::userInfo()->firstOpenTryPVPDialog.value())
        UISystem::Instance()->Open<TryPVPView>();
    else
        UISystem::Instance()->Open<PVPMatchView>();
}

void GameView::OnClickOpenBox() {
    if (_btnBoxAnim)
        _btnBoxAnim->Play("BtnBox_Open");
}

void GameView::OnClickCloseBox() {
    if (_btnBoxAnim)
        _btnBoxAnim->Play("BtnBox_Close");
}

}  // namespace TempoDrive
