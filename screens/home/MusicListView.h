#pragma once

#include <vector>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace NimbusFramework {
class VirtualListComponent;
}

namespace TempoDrive {

class Music;

// The song list over the race lobby (which hides while it is up): all, new and collected songs in one
// virtual list of song rows. Return stops the preview and brings the lobby back; the view is hidden, not
// closed, and the loading screen closes it when a race starts.
//
// Template "UI/UIView/MusicListView.tpl": "Main/List" (scroll view with the list), "Main/BtnReturn",
// "Main/Tabs/TogAllMusic", "Main/Tabs/TogNewMusic", "Main/Tabs/TogFavoriteMusic".
class MusicListView : public NimbusFramework::BaseView {
public:
    NimbusFramework::VirtualListComponent* virtualList = nullptr;
    Engine::Button* btnReturn = nullptr;
    Engine::Toggle* togAllMusic = nullptr;
    Engine::Toggle* togNewMusic = nullptr;
    Engine::Toggle* togFavoriteMusic = nullptr;
    int _currentPageIndex = 1;  // 1 all, 2 new, 3 collected

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void OnClickReturn();
    // A tab turned on: when it is not the current page, its list and report.
    void SelectPage(int pageIndex);

private:
    void ShowSongs(const std::vector<Music*>& songs);
};

}  // namespace TempoDrive
