#pragma once

#include "framework/view/BaseView.h"
#include "sdk/analytics/InitScene.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace TempoDrive {

class GameLoader;
class LoadingProgressBar;
class PlayMusicComponent;

// The loading screen between races: closes every other view but the toast line, loads the race scene
// through its GameLoader and closes itself when the race is ready (progress exactly 1). It lives on the
// view system's layer, so it stays up while the scene is replaced. Argument 0: the race's InitScene.
class LoadingView : public NimbusFramework::BaseView {
public:
    Engine::Image* _imgMusic = nullptr;
    Engine::GameObject* _normal = nullptr;
    Engine::GameObject* _infinite = nullptr;
    GameLoader* _gameLoader = nullptr;
    LoadingProgressBar* _loadingProgressBar = nullptr;
    PlayMusicComponent* _playMusicComponent = nullptr;
    InitScene initScene = InitScene::splashRecommend;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    // The loader's progress report.
    void OnProgress(float progress);

    // Argument 0 as an InitScene (also accepted as its int value); fallback when absent or mistyped.
    static InitScene ReadInitScene(const NimbusFramework::ViewArgs& args, InitScene fallback);
};

}  // namespace TempoDrive
