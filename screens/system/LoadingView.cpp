/*
 * Covers the change to another race while its GameLoader works. OnInit binds the controls and
 * starts the load, OnShow clears the other views away and shows the selected song, and each
 * progress report goes to the bar until the value 1 closes the view. Whoever opens it must have
 * set the game mode and the selected song first, since both are read here.
 */
#include "screens/system/LoadingView.h"

#include <any>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameLoader.h"
#include "screens/common/ViewControls.h"
#include "screens/hud/PlayMusicComponent.h"
#include "screens/system/LoadingProgressBar.h"

namespace TempoDrive {

InitScene LoadingView::ReadInitScene(const NimbusFramework::ViewArgs& args, InitScene fallback) {
    if (args.empty() || !args[0].has_value())
        return fallback;
    if (args[0].type() == typeid(InitScene))
        return std::any_cast<InitScene>(args[0]);
    if (args[0].type() == typeid(int)) {
        // An int is accepted only if it is not negative and EnumMemberName knows it, so -1 or a
        // number without a member gives the fallback and not a nameless InitScene.
        const int value = std::any_cast<int>(args[0]);
        if (value >= 0 && EnumMemberName(static_cast<InitScene>(value)))
            return static_cast<InitScene>(value);
    }
    return fallback;
}

void LoadingView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    _imgMusic = ViewControls::FindOptional<Engine::Image>(this, "Main/Music/ImgMusic");
    _normal = ViewControls::FindObject(this, "Main/Normal");
    _infinite = ViewControls::FindObject(this, "Main/Infinite");
    _loadingProgressBar = ViewControls::Find<LoadingProgressBar>(this, "Main/LoadingProgressBar");
    _playMusicComponent = ViewControls::Find<PlayMusicComponent>(this, "Main/PlayMusic");
    _gameLoader = gameObject()->GetComponent<GameLoader>();
    if (!_gameLoader)
        _gameLoader = gameObject()->AddComponent<GameLoader>();

    const bool infinite = GameApp::Instance()->gameMode == GameMode::infinite;
    ViewControls::SetActive(_normal, !infinite);
    ViewControls::SetActive(_infinite, infinite);

    initScene = ReadInitScene(args, InitScene::splashRecommend);
    // The load starts last, once the bar is bound, so that even an early report can be drawn. The
    // callback holds a Ref, and a report after the view is gone does nothing.
    Engine::Ref<LoadingView> self(this);
    _gameLoader->StartLoadGameScene(
        [self](float progress) {
            if (LoadingView* view = self.get())
                view->OnProgress(progress);
        },
        initScene);
}

void LoadingView::OnShow(const NimbusFramework::ViewArgs& args) {
    // Comes before the song check, so the other views close even when no song is selected.
    NimbusFramework::UISystem::Instance()->CloseExclude<LoadingView>();
    Music* song = MusicManager::Instance()->currentSelectMusic();
    if (!song)
        return;
    if (_imgMusic) {
        if (Engine::Sprite* icon = MusicManager::Instance()->GetIcon(song->id)) {
            _imgMusic->setSprite(icon);
            ViewControls::ShowArt(_imgMusic);
            NimbusFramework::ImageExtent::ScaleProportionalToHight(_imgMusic, 400.0f);
        }
    }
    if (_playMusicComponent)
        _playMusicComponent->SetMusicName(song->displayName());
}

void LoadingView::OnProgress(float progress) {
    if (_loadingProgressBar)
        _loadingProgressBar->SetFill(progress);
    // An exact comparison: 0.99 leaves the view open. Contains keeps a repeated 1 from closing a
    // view already removed.
    if (progress == 1.0f && NimbusFramework::UISystem::Instance()->Contains<LoadingView>())
        Close();
}

}  // namespace TempoDrive
