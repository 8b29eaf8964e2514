/*
 * Lets the player retry after a failed load, with a local song. OnClickRetry changes the selection
 * first, then opens a new LoadingView, whose OnInit starts the load; OpenWith packs its int as
 * argument 0, which OnInit here reads back.
 */
#include "screens/system/NetErrorView.h"

#include <any>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "engine/ui/Button.h"
#include "framework/view/UISystem.h"
#include "screens/common/ViewControls.h"
#include "screens/system/LoadingView.h"

namespace TempoDrive {

void NetErrorView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnRetry = ViewControls::Find<Engine::Button>(this, "Main/BtnRetry");
    objTip = ViewControls::FindObject(this, "Main/ObjTip");
    // A missing or non-int argument counts as 1 and hides the tip. An empty std::any reports
    // typeid(void), so the type test covers it too.
    int argument = 1;
    if (!args.empty() && args[0].type() == typeid(int))
        argument = std::any_cast<int>(args[0]);
    ViewControls::SetActive(objTip, argument != 1);
    ViewControls::OnClick(btnRetry, [this] { OnClickRetry(); });
}

void NetErrorView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void NetErrorView::OnClickRetry() {
    if (MusicManager* catalogue = MusicManager::Instance()) {
        // If no local song is found, the selection stays as it was and the retry goes on with it.
        Music* song = nullptr;
        if (catalogue->GetRandomLocalMusic(song) && song)
            catalogue->setCurrentSelectMusicId(song->id);
    }
    auto* ui = NimbusFramework::UISystem::Instance();
    if (ui->Contains<LoadingView>())
        ui->Close<LoadingView>();
    ui->Open<LoadingView>({}, {std::any(InitScene::error)});
    // The loading screen closes every other view as it shows; close this one unless it did.
    if (ui->Contains<NetErrorView>())
        Close();
}

void NetErrorView::OpenWith(int argument) {
    if (auto* ui = NimbusFramework::UISystem::Instance())
        ui->Open<NetErrorView>({}, {std::any(argument)});
}

}  // namespace TempoDrive
