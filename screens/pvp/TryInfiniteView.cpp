/*
 * Wires the two buttons and plays the opening animation. Accepting stops the music, switches the
 * shared game mode to infinite and opens the loading screen with the main song scene as its
 * argument; closing changes none of these.
 */
#include "screens/pvp/TryInfiniteView.h"

#include <any>

#include "data/music/MusicManager.h"
#include "engine/ui/Button.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameApp.h"
#include "screens/common/ViewControls.h"
#include "screens/system/LoadingView.h"
#include "sdk/analytics/InitScene.h"

namespace TempoDrive {

void TryInfiniteView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    m_BtnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    m_BtnTryInfinite = ViewControls::Find<Engine::Button>(this, "Main/BtnTryInfinite");
    ViewControls::OnClick(
        m_BtnClose, [this] { Close(); }, /*clickSound=*/false);
    ViewControls::OnClick(m_BtnTryInfinite, [this] { OnClickTryInfinite(); });
}

void TryInfiniteView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void TryInfiniteView::OnClickTryInfinite() {
    MusicManager::Instance()->Stop();
    // Written before LoadingView opens, so the mode of an earlier race is not carried into this
    // run.
    GameApp::Instance()->gameMode = GameMode::infinite;
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::songMain)});
}

}  // namespace TempoDrive
