#include "screens/home/HomeView.h"

#include <any>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameApp.h"
#include "screens/common/ViewControls.h"
#include "screens/system/LoadingView.h"
#include "sdk/analytics/Tally_UE.h"

namespace TempoDrive {

void HomeView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnPlay = ViewControls::Find<Engine::Button>(this, "Main/BtnPlay");
    txtMusicName = ViewControls::Find<Engine::Text>(this, "Main/TxtMusicName");
    ViewControls::OnClick(btnPlay, [this] { OnClickPlay(); });
}

void HomeView::OnShow(const NimbusFramework::ViewArgs& args) {
    if (Music* song = MusicManager::Instance()->currentSelectMusic(); song && txtMusicName)
        txtMusicName->setText("♬-" + song->displayName());
}

void HomeView::OnClickPlay() {
    GameApp::Instance()->gameMode = GameMode::default_song;
    Tally_UE::startup_scene = E_Startup_Scene::songList;
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::songMain)});
}

}  // namespace TempoDrive
