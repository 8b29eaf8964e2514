#pragma once

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace TempoDrive {

// The home screen of the "Home" scene. Until the full screen with its song list is built it shows the
// selected song and "Main/BtnPlay", which starts a race of it through the loading screen.
class HomeView : public NimbusFramework::BaseView {
public:
    Engine::Button* btnPlay = nullptr;
    Engine::Text* txtMusicName = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClickPlay();
};

}  // namespace TempoDrive
