#pragma once

#include "engine/core/Component.h"
#include "framework/events/CallBack.h"
#include "race/scenes/LaunchScene.h"

namespace Engine {
class Text;
}

namespace TempoDrive {

class GameLoader;
class LoadingProgressBar;

// The first scene's splash (not a view of the view system): shows the version and the loading bar and,
// when start-up broadcasts LoadingToGame, loads the first race (the tutorial song for a new player, a
// recommended song otherwise). Destroys its object 0.1 s after the load reached 1.
//
// Template "UI/UIView/SplashView.tpl": its own canvas, drawn below the view system's layers so that the
// pop-ups of a first load that fails (the network error) and the toasts show over it. The GameLoader is
// added to the same object when the template has none. Controls: "TxtVersion", "LoadingProgressBar".
class SplashView : public Engine::Component {
public:
    Engine::Text* txtVersion = nullptr;
    LoadingProgressBar* loadingProgressBar = nullptr;
    GameLoader* gameLoader = nullptr;

    static constexpr const char* kTemplate = LaunchScene::kSplashTemplate;

    void Awake() override;
    void OnDestroy() override;

    void OnLoadingToGame();
    void OnProgress(float progress);

    static void RegisterLayoutComponent();

private:
    NimbusFramework::CallBack<> m_onLoadingToGame;
    bool m_finished = false;
};

}  // namespace TempoDrive
