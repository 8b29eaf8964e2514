#pragma once

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace TempoDrive {

// "Check the network" pop-up of a song that could not be loaded. Argument 0 (int): 1 hides the extra tip,
// 0 shows it. Retry picks a random local song and loads the race again.
// Controls: "Main/BtnRetry", "Main/ObjTip".
class NetErrorView : public NimbusFramework::BaseView {
public:
    Engine::Button* btnRetry = nullptr;
    Engine::GameObject* objTip = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void OnClickRetry();

    // Opens the view with the argument (MusicManager::netErrorViewOpener).
    static void OpenWith(int argument);
};

}  // namespace TempoDrive
