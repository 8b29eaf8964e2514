#pragma once

#include <string>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace TempoDrive {

// The coin offer: `_coinCount` coins for a rewarded video. Argument 0: the analytics scene of the opener
// ("coin_initiative_show" from a coin counter, "coin_not_enough_song_show" from a song row,
// "coin_not_enough_skin_car_show", "coin_not_enough_skin_car_paint_show" or
// "coin_not_enough_skin_car_wheel_show" from the garage).
//
// Template "UI/UIView/GetCoinView.tpl", entry {"type": "View", "class": "GetCoinView", "coinCount": 200}.
// Controls: "BtnClose" (the dimmed backdrop, which closes), "Main/BtnClose", "Main/BtnGetCoin",
// "Main/TxtGetCoinCount".
class GetCoinView : public NimbusFramework::BaseView {
public:
    static constexpr const char* kVideoScene = "GetCoinDialog";

    Engine::Button* btnClose = nullptr;
    Engine::Button* btnGetCoin = nullptr;
    Engine::Text* txtGetCoinCount = nullptr;
    int _coinCount = 200;
    std::string _enterTypeStr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;

    void OnClickClose();
    void OnClickGetCoin();

    static void RegisterLayoutComponent();

private:
    void OnVideoWatched();
};

}  // namespace TempoDrive
