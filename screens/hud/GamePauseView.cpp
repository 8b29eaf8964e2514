/*
 * Offers the ways out of a paused race: restart, continue or go home. OnInit binds the buttons
 * once to their handlers, and OnShow plays the opening animation. Restart and home both leave the
 * current run, so they set the time scale back to 1 themselves before handing over; continue
 * leaves resuming to the race manager.
 */
#include "screens/hud/GamePauseView.h"

#include <any>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/LoadHomeSceneCommand.h"
#include "race/manager/GameManager.h"
#include "screens/common/ViewControls.h"
#include "screens/system/LoadingView.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

void ReportAction(const char* action) {
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::ue_action, action), EventLevel::Level_10);
}

}  // namespace

void GamePauseView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnRestart = ViewControls::Find<Engine::Button>(this, "Main/BtnRestart");
    btnContinue = ViewControls::Find<Engine::Button>(this, "Main/BtnContinue");
    ViewControls::OnClick(btnRestart, [this] { OnRestart(); });
    ViewControls::OnClick(btnContinue, [this] { OnContinue(); });
    // Looked up as optional, so a layout may leave this button out.
    ViewControls::OnClick(ViewControls::FindOptional<Engine::Button>(this, "Main/BtnHome"),
                          [this] { OnReturnHome(); });
}

void GamePauseView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void GamePauseView::OnRestart() {
    // Comes before the loading view opens, so that nothing there running on scaled time is held by
    // the pause.
    Engine::Time::setTimeScale(1.0f);
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::again)});
    ReportAction(Tally_UE::restart_click);
}

void GamePauseView::OnContinue() {
    Close();
    // Without a race manager the view just closes and the click is still reported.
    if (GameManager* race = GameManager::Instance)
        race->Play();
    ReportAction(Tally_UE::continue_click);
}

void GamePauseView::OnReturnHome() {
    // The paused race holds the time scale at 0; the home screen must not start frozen.
    Engine::Time::setTimeScale(1.0f);
    LoadHomeSceneCommand().Excute({});
}

}  // namespace TempoDrive
