#include "screens/home/MusicListView.h"

#include <any>

#include "data/music/MusicManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioSystem.h"
#include "framework/list/VirtualListComponent.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/ViewControls.h"
#include "screens/hud/GameView.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

std::vector<std::any> AsData(const std::vector<Music*>& songs) {
    std::vector<std::any> data;
    data.reserve(songs.size());
    for (Music* song : songs)
        data.emplace_back(song);
    return data;
}

}  // namespace

void MusicListView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    virtualList = ViewControls::Find<NimbusFramework::VirtualListComponent>(this, "Main/List");
    btnReturn = ViewControls::Find<Engine::Button>(this, "Main/BtnReturn");
    togAllMusic = ViewControls::Find<Engine::Toggle>(this, "Main/Tabs/TogAllMusic");
    togNewMusic = ViewControls::Find<Engine::Toggle>(this, "Main/Tabs/TogNewMusic");
    togFavoriteMusic = ViewControls::Find<Engine::Toggle>(this, "Main/Tabs/TogFavoriteMusic");
    ViewControls::OnClick(
        btnReturn, [this] { OnClickReturn(); }, /*clickSound=*/false);
    const std::pair<Engine::Toggle*, int> tabs[] = {
        {togAllMusic, 1}, {togNewMusic, 2}, {togFavoriteMusic, 3}};
    for (auto [tab, page] : tabs)
        if (tab)
            tab->onValueChanged.AddListener([this, page = page](bool on) {
                if (on)
                    SelectPage(page);
            });
    if (virtualList)
        virtualList->Init(AsData(MusicManager::Instance()->GetAllMusic()));
}

void MusicListView::OnShow(const NimbusFramework::ViewArgs&) {
    SDKExtension::HideBanner();
}

void MusicListView::SelectPage(int pageIndex) {
    if (pageIndex == _currentPageIndex)
        return;
    _currentPageIndex = pageIndex;
    const char* report = "songlist_all_music_show";
    MusicManager* catalogue = MusicManager::Instance();
    switch (pageIndex) {
        case 1:
            ShowSongs(catalogue->GetAllMusic());
            break;
        case 2:
            report = "songlist_new_music_show";
            ShowSongs({});
            break;
        default:
            report = "songlist_my_collect_show";
            ShowSongs(catalogue->GetAllCollectMusic());
            break;
    }
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::scene, report), EventLevel::Level_10);
    ViewControls::PlayClickSound();
}

void MusicListView::ShowSongs(const std::vector<Music*>& songs) {
    if (virtualList)
        virtualList->ResetSources(AsData(songs), true);
}

void MusicListView::OnClickReturn() {
    MusicManager::Instance()->Stop();
    ViewControls::PlayClickSound();
    NimbusFramework::UISystem* ui = NimbusFramework::UISystem::Instance();
    if (ui->Contains<GameView>())
        ui->Show<GameView>();
    Hide();
}

}  // namespace TempoDrive
