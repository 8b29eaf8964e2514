/*
 * Gives the player a limited time to choose between watching a video to go on and ending the race.
 * OnInit starts the countdown and reports the offer. Confirming leads through ShowVideo to
 * OnVideoSuccess, while cancelling or letting the time run out leads to Decline. These two endings
 * share m_finished, so whichever comes first settles the race and the other does nothing.
 */
#include "screens/settlement/ReviveView.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "engine/ui/UITweens.h"
#include "framework/audio/AudioSystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameSettlementState.h"
#include "race/vehicle/BaseVehicleController.h"
#include "screens/common/ViewControls.h"
#include "screens/hud/GameView.h"
#include "sdk/analytics/SS_ClickEventAttr.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_PanelShowEventAttr.h"
#include "sdk/analytics/SS_Revive_Attr.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_Level.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

void ReportUe(const char* action) {
    // A null action reports only that the offer was shown, as OnInit does; the click handlers add
    // their own action.
    KVItems items;
    items.Set(Tally_UE::scene, Tally_UE::revive_show);
    if (action)
        items.Set(Tally_UE::ue_action, action);
    SDKExtension::Report(Tally_Event::ue, items, EventLevel::Level_10);
}

}  // namespace

void ReviveView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnConfirm = ViewControls::Find<Engine::Button>(this, "Main/BtnConfirm");
    btnCancel = ViewControls::Find<Engine::Button>(this, "Main/BtnCancel");
    imgFill = ViewControls::Find<Engine::Image>(this, "Main/Ring/ImgFill");

    // The race is paused: the ring runs on unscaled time, linearly, and its end declines.
    m_countDown = Engine::Sequence::Create();
    if (imgFill) {
        imgFill->setFillAmount(1.0f);
        m_countDown->Append(
            Engine::UITweens::FillAmount(imgFill, 0.0f, countDownValue)->SetEase(Engine::Ease::Linear));
    } else {
        // Without the ring image a plain wait of the same length keeps the time limit.
        m_countDown->AppendInterval(countDownValue);
    }
    // The callback holds a raw this, so the sequence must not outlive the view; the target ties it
    // to the view and OnDispose kills it.
    m_countDown->SetUnscaledTime()->SetTarget(Engine::Ref<Engine::Object>(this))->OnComplete([this] {
        Decline();
    });

    // Each button answers its first click only.
    if (btnConfirm)
        btnConfirm->onClick.AddListener([this] {
            // The flags are separate so that cancel still works after confirm. By then the
            // countdown is stopped and only success has a callback, so cancel is what remains if
            // the video does not succeed.
            if (m_confirmClicked)
                return;
            m_confirmClicked = true;
            ViewControls::PlayClickSound();
            OnConfirm();
        });
    if (btnCancel)
        btnCancel->onClick.AddListener([this] {
            if (m_cancelClicked)
                return;
            m_cancelClicked = true;
            ViewControls::PlayClickSound();
            OnCancel();
        });

    // Set before the report, which sends songLevel with its current phase.
    GameData::songLevel.level_phase = LevelPhase::revive_phase;
    SDKExtension::Report(GameData::songLevel, EventLevel::Level_10);
    ReportUe(nullptr);
    SDKExtension::Report(SS_Event::revive, KVItems().Set(SS_Revive_Attr::view_show, 1), EventLevel::Level_10);
    SDKExtension::Report(SS_Event::panel_show_event,
                         KVItems().Set(SS_PanelShowEventAttr::scene, "video_revive"), EventLevel::Level_10);
}

void ReviveView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void ReviveView::OnDispose() {
    if (m_countDown)
        m_countDown->Kill();
}

bool ReviveView::countingDown() const {
    return m_countDown && m_countDown->IsPlaying();
}

void ReviveView::OnConfirm() {
    // Stopped before the video starts; otherwise the ring could run out and decline the race while
    // the player is watching.
    if (m_countDown)
        m_countDown->Kill();
    SDKExtension::Report(SS_Event::click_event, KVItems().Set(SS_ClickEventAttr::scene, "video_revive"),
                         EventLevel::Level_10);
    SDKExtension::Report(SS_Event::revive, KVItems().Set(SS_Revive_Attr::review_adclick, 1),
                         EventLevel::Level_10);
    ++m_videoRequests;
    // The video may finish after this view is gone, so the callback tests a Ref. If the view still
    // exists but has already declined, m_finished stops the late success.
    Engine::Ref<ReviveView> self(this);
    SDKExtension::ShowVideo(
        "ReviveView",
        [self] {
            if (ReviveView* view = self.get())
                view->OnVideoSuccess();
        },
        nullptr);
    ReportUe(Tally_UE::video_click);
}

void ReviveView::OnVideoSuccess() {
    if (m_finished)
        return;
    // Set before anything else, so nothing called below can bring about a second ending.
    m_finished = true;
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_revive);
    // Life is set to 1, not increased, and before UpdateLife is asked to refresh.
    GameData::life = 1;
    if (GameManager* race = GameManager::Instance) {
        // Called ahead of Play(), so it is already in force when the race moves again.
        race->Invincible();
        race->Play();
        if (race->vehicle)
            race->vehicle->OnRevive();
        RaceViews::Get().UpdateLife();
    }
    Tally_Level::Report(Tally_Level::Level_status::revive);
    Close();
}

void ReviveView::OnCancel() {
    if (m_countDown)
        m_countDown->Kill();
    ReportUe(Tally_UE::close_click);
    // Reported before this call because Decline closes the view.
    Decline();
}

void ReviveView::Decline() {
    if (m_finished)
        return;
    m_finished = true;
    // Undoes the pause's time scale before the settlement takes over.
    Engine::Time::setTimeScale(1.0f);
    GameData::songLevel.is_exception = 1;
    // The result has to be in place before the state changes: PVPSettlementView, for one, picks
    // its sound from isWin when it opens. Without a race or a state machine the view just closes.
    GameData::isWin = false;
    if (GameManager* race = GameManager::Instance)
        if (race->fsm)
            race->fsm->ChangeStatus<GameSettlementState>();
    Close();
}

void ReviveView::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "ReviveView",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            auto* view = object->AddComponent<ReviveView>();
            view->layer = ReadLayer(json, context);
            // A layout without this key keeps the class default. The value has to be set before
            // OnInit, which builds the countdown from it: 5 makes the ring empty in five seconds.
            view->countDownValue = json.getFloat("countDownValue", view->countDownValue);
        });
}

}  // namespace TempoDrive
