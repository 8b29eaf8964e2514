#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Toggle;
}  // namespace Engine

namespace TempoDrive {

class Music;

// The home song page's bar: a search field that searches as the player types, and the all / hard / crazy
// filters. Controls: "ObjSearchSelect" (the filter bar with "AllToggle", "HardToggle", "CrazyToggle",
// each with a child text "TxtTitle", and "BtnSearch"), "ObjSearch" (the search bar with
// "SearchInputField", "BtnClearInput", "BtnCancelSearch").
class SearchComponent : public Engine::Component {
public:
    Engine::GameObject* objSearchSelect = nullptr;
    Engine::GameObject* objSearch = nullptr;
    Engine::Toggle* allToggle = nullptr;
    Engine::Toggle* hardToggle = nullptr;
    Engine::Toggle* crazyToggle = nullptr;
    Engine::Button* btnSearch = nullptr;
    Engine::InputField* searchInputField = nullptr;
    Engine::Button* btnClearInput = nullptr;
    Engine::Button* btnCancelSearch = nullptr;

    Engine::UIEvent<const std::string&> onSearch;
    Engine::UIEvent<const std::vector<Music*>&> onFilter;

    // The songs of a query: those whose lower-cased name contains the lower-cased query (ASCII letters
    // and the other scripts' cases the catalogue uses); an empty query keeps every song.
    static std::vector<Music*> Search(const std::vector<Music*>& songs, const std::string& query);

    static void RegisterLayoutComponent();

protected:
    void Awake() override;

private:
    void OnFilterToggle(Engine::Toggle* toggle, bool on, int level);
};

}  // namespace TempoDrive
