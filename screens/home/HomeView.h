#pragma once

#include <string>
#include <vector>

#include "framework/events/CallBack.h"

#include "framework/view/BaseView.h"

namespace Engine {
class GameObject;
class Prefab;
class RawImage;
class ScrollRect;
class Text;
class Toggle;
class Transform;
}  // namespace Engine

namespace NimbusFramework {
class VirtualListComponent;
}

namespace TempoDrive {

class Music;
class SearchComponent;

// The screen of the home scene: the song page (search and filters over the turntable's picture, and the
// virtual list of every song), the vehicle page (the main garage, its turntable turned by dragging) and
// the setting page (the node "Pages/SettingPage/SettingPage" holds the shared page of setting buttons,
// "Pages/SettingPage/TxtVersion" the version line).
//
// Template "UI/UIView/HomeView.tpl": tabs "TabBar/MusicPageToggle", "TabBar/VehiclePageToggle",
// "TabBar/SettingPageToggle" (each with "Img_Normal" and "Img_Light"); pages "Pages/MusicPage",
// "Pages/VehiclePage", "Pages/SettingPage". Song page: "Pages/MusicPage/Stage" (raw image),
// "Pages/MusicPage/Search", "Pages/MusicPage/List". Vehicle page: "Pages/VehiclePage/Stage",
// "Pages/VehiclePage/LoadingRing", tabs "Pages/VehiclePage/Tabs/VehicleToggle", ".../VehicleSkinToggle",
// ".../VehicleTyreToggle", scroll views "Pages/VehiclePage/VehicleScroll", ".../VehicleSkinScroll",
// ".../VehicleTyreScroll" with their rows under "Viewport/Content". "Pages/MusicPage/TxtNowPlaying" names the
// song that plays and its singer.
class HomeView : public NimbusFramework::BaseView {
public:
    Engine::GameObject* musicPage = nullptr;
    Engine::GameObject* vehiclePage = nullptr;
    Engine::GameObject* settingPage = nullptr;
    Engine::Toggle* musicPageToggle = nullptr;
    Engine::Toggle* vehiclePageToggle = nullptr;
    Engine::Toggle* settingPageToggle = nullptr;
    NimbusFramework::VirtualListComponent* m_VirtualListComponent = nullptr;
    SearchComponent* m_SearchComponent = nullptr;
    Engine::RawImage* _musicPageRowImage = nullptr;
    Engine::RawImage* _vehiclePageRowImage = nullptr;
    std::vector<Music*> musics;

    Engine::Toggle* vehicleToggle = nullptr;
    Engine::Toggle* vehicleSkinToggle = nullptr;
    Engine::Toggle* vehicleTyreToggle = nullptr;
    Engine::Prefab* objVehicleItemTemplate = nullptr;
    Engine::Prefab* objVehicleSkinItemTemplate = nullptr;
    Engine::Prefab* objVehicleTyreItemTemplate = nullptr;
    Engine::ScrollRect* vehicleScroll = nullptr;
    Engine::ScrollRect* vehicleSkinScroll = nullptr;
    Engine::ScrollRect* vehicleTyreScroll = nullptr;
    Engine::Transform* trsVehicleContent = nullptr;
    Engine::Transform* trsVehicleSkinContent = nullptr;
    Engine::Transform* trsVehicleTyreContent = nullptr;
    Engine::GameObject* loadingRing = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnDispose() override;

    void HideLoadingRing();
    void OnSearch(const std::string& query);
    void OnFilter(const std::vector<Music*>& songs);

    void OnVehicleTab(bool on);
    void OnVehicleSkinTab(bool on);
    void OnVehicleTyreTab(bool on);

private:
    void BindPageTab(Engine::Toggle* tab, Engine::GameObject* page);
    void SetUpMusicPage();
    void SetUpVehiclePage();
    void ShowSongs(const std::vector<Music*>& songs);
    // Scrolls the song list to the song that plays or loads, when it is listed.
    void RevealPlayingSong();

    bool m_revealPlayingSong = true;  // until the first show
    Engine::Text* m_txtNowPlaying = nullptr;
    NimbusFramework::CallBack<std::string> m_onChangeMusic;
    void ShowNowPlaying(const std::string& musicID);
};

}  // namespace TempoDrive
