#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine

namespace NimbusFramework {
class VirtualListComponent;
}

namespace TempoDrive {

class Music;

// The song list over the race lobby (which hides while it is up): all, new, collected and the player's own
// songs in one virtual list of song rows. Return stops the preview and brings the lobby back; the view is
// hidden, not closed, and the loading screen closes it when a race starts.
//
// The "My music" tab lists the imported songs and rescans "<data>/MyMusic/" on the catalogue's worker; its
// bar above the list shows the scan's progress and has a refresh button; with no song of their own yet the
// player is told where to put audio files. Songs that a scan adds join the list shown in the frame they
// join the catalogue.
//
// Template "UI/UIView/MusicListView.tpl": "Main/List" (scroll view with the list), "Main/BtnReturn",
// "Main/Tabs/TogAllMusic", "Main/Tabs/TogNewMusic", "Main/Tabs/TogFavoriteMusic", "Main/Tabs/TogMyMusic",
// "Main/MyMusicBar" with "TxtStatus", "Progress/ImgFill", "BtnRefresh"; "Main/TxtEmpty".
class MusicListView : public NimbusFramework::BaseView {
public:
    NimbusFramework::VirtualListComponent* virtualList = nullptr;
    Engine::Button* btnReturn = nullptr;
    Engine::Toggle* togAllMusic = nullptr;
    Engine::Toggle* togNewMusic = nullptr;
    Engine::Toggle* togFavoriteMusic = nullptr;
    Engine::Toggle* togMyMusic = nullptr;
    int _currentPageIndex = 1;  // 1 all, 2 new, 3 collected, 4 the player's own songs

    static constexpr int kMyMusicPage = 4;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void OnClickReturn();
    // A tab turned on: when it is not the current page, its list and report.
    void SelectPage(int pageIndex);
    // Rescans the MyMusic folder (nothing while a scan runs).
    void OnClickRefresh();
    void Update() override;

    // The imported songs in catalogue order.
    static std::vector<Music*> MyMusic();

private:
    void ShowSongs(const std::vector<Music*>& songs);
    void ShowMyMusicBar(bool on);
    void RefreshMyMusicBar();

    Engine::GameObject* m_myMusicBar = nullptr;
    Engine::Text* m_txtStatus = nullptr;
    Engine::Image* m_imgProgress = nullptr;
    Engine::Text* m_txtEmpty = nullptr;
    Engine::RectTransform* m_listRect = nullptr;
    glm::vec2 m_listPos{0.0f};
    glm::vec2 m_listSize{0.0f};
    glm::vec2 m_statusPos{0.0f};  // the status line's place in the template (over the progress track)
    // Catalogue size when the list was last filled: a scan that adds songs refills it.
    size_t m_shownCatalogueSize = 0;
};

}  // namespace TempoDrive
