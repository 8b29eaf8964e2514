#pragma once

#include "framework/view/BaseView.h"
#include "screens/recommend/RecommendMusicPackageData.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TempoDrive {

// A gift package: vehicle 12 (or a random locked one when 12 is owned), 2000 coins and a random local
// song, each claimable alone, or all three after a rewarded video. Empty argument list.
// Template "UI/UIView/RecommendMusicView.tpl": "Main/ImgVehicle", "Main/ImgMusicIcon", "Main/TxtCoinCount",
// "Main/TxtMusicName", "Main/BtnGetVehicle", "Main/BtnGetCoin", "Main/BtnGetMusic", "Main/BtnGetAll",
// "Main/BtnCancel".
class RecommendMusicView : public NimbusFramework::BaseView {
public:
    static constexpr int kVehicle = 12;
    static constexpr int kCoins = 2000;

    Engine::Image* imgVehicle = nullptr;
    Engine::Image* imgMusicIcon = nullptr;
    Engine::Text* txtCoinCount = nullptr;
    Engine::Text* txtMusicName = nullptr;
    Engine::Button* btnGetVehicle = nullptr;
    Engine::Button* btnGetCoin = nullptr;
    Engine::Button* btnGetMusic = nullptr;
    Engine::Button* btnGetAll = nullptr;
    Engine::Button* btnCancel = nullptr;
    RecommendMusicPackageData _recommendMusicPackageData;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void GetVehicle();
    void GetCoin();
    void GetMusic();
    void OnClickGetAll();

private:
    void ReportGift(bool click);
};

}  // namespace TempoDrive
