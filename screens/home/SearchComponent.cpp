/*
 * Matches song names against typed text and lists songs by level, handing the results to whoever
 * listens to its two events. Awake looks up the controls and wires them. Typing passes the raw
 * text on through onSearch, and the listener can turn it into songs with the static Search. A
 * filter toggle instead builds its list here from the whole catalogue and sends it through
 * onFilter. The component stores neither the query nor the chosen level, so the two paths don't
 * combine.
 */
#include "screens/home/SearchComponent.h"

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/Utf8.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

namespace {

using VC = ViewControls;

// Lower-cases by fixed offsets between code points, so it needs no locale. In the first group the
// small letter lies 32 further on: 'A' (65) gives 'a' (97). 0xD7 is left out because it is the
// multiplication sign, which sits among the accented capitals.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 32;
    // These Cyrillic capitals lie 80 below their small letters: 0x401 gives 0x451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    // 0x130, the dotted capital I, is left out because the code point after it is the dotless
    // small i, a different letter.
    if (c >= 0x100 && c <= 0x17F && c % 2 == 0 && c != 0x130)
        return c + 1;  // Latin Extended-A pairs an upper case with the next code point
    return c;
}

std::u32string Folded(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    // Decode takes i by reference and moves it past the character it read, which is why the loop
    // has no step of its own.
    for (size_t i = 0; i < text.size();)
        out.push_back(Lower(Engine::Utf8::Decode(text, i)));
    return out;
}

}  // namespace

// Keeps the order of songs. A null entry is skipped when there is a query, while an empty query
// returns the list as it came.
std::vector<Music*> SearchComponent::Search(const std::vector<Music*>& songs, const std::string& query) {
    if (query.empty())
        return songs;
    const std::u32string needle = Folded(query);
    std::vector<Music*> found;
    for (Music* song : songs)
        if (song && Folded(song->musicName).find(needle) != std::u32string::npos)
            found.push_back(song);
    return found;
}

void SearchComponent::Awake() {
    objSearchSelect = VC::FindObject(this, "ObjSearchSelect");
    objSearch = VC::FindObject(this, "ObjSearch");
    allToggle = VC::Find<Engine::Toggle>(this, "ObjSearchSelect/AllToggle");
    hardToggle = VC::Find<Engine::Toggle>(this, "ObjSearchSelect/HardToggle");
    crazyToggle = VC::Find<Engine::Toggle>(this, "ObjSearchSelect/CrazyToggle");
    btnSearch = VC::Find<Engine::Button>(this, "ObjSearchSelect/BtnSearch");
    searchInputField = VC::Find<Engine::InputField>(this, "ObjSearch/SearchInputField");
    btnClearInput = VC::Find<Engine::Button>(this, "ObjSearch/BtnClearInput");
    btnCancelSearch = VC::Find<Engine::Button>(this, "ObjSearch/BtnCancelSearch");

    if (searchInputField)
        searchInputField->onValueChanged.AddListener(
            [this](const std::string& text) { onSearch.Invoke(text); });
    VC::OnClick(btnSearch, [this] {
        VC::SetActive(objSearchSelect, false);
        VC::SetActive(objSearch, true);
    });
    VC::OnClick(btnClearInput, [this] {
        if (searchInputField)
            searchInputField->setText("");
    });
    VC::OnClick(btnCancelSearch, [this] {
        if (searchInputField)
            searchInputField->setText("");
        VC::SetActive(objSearch, false);
        VC::SetActive(objSearchSelect, true);
    });
    // A negative level stands for no filtering; the others are compared with Music::level.
    const std::pair<Engine::Toggle*, int> filters[] = {{allToggle, -1}, {hardToggle, 1}, {crazyToggle, 2}};
    for (auto [toggle, level] : filters)
        if (toggle)
            toggle->onValueChanged.AddListener(
                [this, toggle = toggle, level = level](bool on) { OnFilterToggle(toggle, on, level); });
}

void SearchComponent::OnFilterToggle(Engine::Toggle* toggle, bool on, int level) {
    if (on)
        VC::PlayClickSound();
    if (auto* title = VC::FindOptional<Engine::Text>(toggle, "TxtTitle"))
        title->setColor(on ? glm::vec4(1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    const std::vector<Music*>& all = MusicManager::Instance()->GetAllMusic();
    if (level < 0) {
        onFilter.Invoke(all);
        return;
    }
    // The listeners get a reference to this local list, so one that keeps the songs after the call
    // must copy them.
    std::vector<Music*> songs;
    for (Music* song : all)
        if (song->level == level)
            songs.push_back(song);
    onFilter.Invoke(songs);
}

void SearchComponent::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "SearchComponent", [](Engine::GameObject* object, const Engine::UIJson&, Engine::UILayoutContext&) {
            object->AddComponent<SearchComponent>();
        });
}

}  // namespace TempoDrive
