/*
 * Builds the home screen's song, vehicle and setting pages and keeps them in step with the music
 * catalogue and the garage. OnInit finds the controls by path, ties the page tabs to their pages,
 * fills the song list and the garage lists and starts listening for song changes; OnShow then sees
 * that a song plays and names it. Searches and filters replace the rows of one virtual list, while
 * the garage tabs broadcast the saved choice as the player moves between them. What OnInit takes,
 * the garage prefabs and the song listener, OnDispose gives back.
 */
#include "screens/home/HomeView.h"

#include <any>
#include <utility>

#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/list/VirtualListComponent.h"
#include "race/scenes/StageController.h"
#include "screens/common/ViewControls.h"
#include "screens/garage/GarageListBuilder.h"
#include "screens/home/SearchComponent.h"
#include "screens/setting/SettingView.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

using VC = ViewControls;

// Null when the scroll view or its content is absent, so SetUpVehiclePage can call it for a scroll
// view it did not find.
Engine::Transform* ContentOf(Engine::ScrollRect* scroll) {
    return scroll && scroll->content() ? static_cast<Engine::Transform*>(scroll->content()) : nullptr;
}

void ToTop(Engine::ScrollRect* scroll) {
    if (!scroll)
        return;
    // A vertical position of 1 is the top end of the content. StopMovement follows so that a fling
    // still under way does not carry the list off again.
    scroll->setNormalizedPosition({0.0f, 1.0f});
    scroll->StopMovement();
}

// "Img_Normal" while the tab is off, "Img_Light" while it is on.
void StyleTab(Engine::Toggle* tab, bool on) {
    if (!tab)
        return;
    if (Engine::Transform* normal = tab->transform()->Find("Img_Normal"))
        normal->gameObject()->SetActive(!on);
    if (Engine::Transform* light = tab->transform()->Find("Img_Light"))
        light->gameObject()->SetActive(on);
}

// Without a stage, or while the stage has no rt1, the image is disabled instead of being drawn
// without a picture. The texture is read once, at the call, so the stage needs to have it by the
// time OnInit sets up the pages.
void ShowStage(Engine::RawImage* image) {
    StageController* stage = StageController::instance.get();
    if (!image)
        return;
    image->setEnabled(stage && stage->rt1());
    if (stage && stage->rt1())
        image->setTexture(stage->rt1());
}

}  // namespace

void HomeView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    musicPage = VC::FindObject(this, "Pages/MusicPage");
    vehiclePage = VC::FindObject(this, "Pages/VehiclePage");
    settingPage = VC::FindObject(this, "Pages/SettingPage");
    musicPageToggle = VC::Find<Engine::Toggle>(this, "TabBar/MusicPageToggle");
    vehiclePageToggle = VC::Find<Engine::Toggle>(this, "TabBar/VehiclePageToggle");
    settingPageToggle = VC::Find<Engine::Toggle>(this, "TabBar/SettingPageToggle");
    // Each tab's page follows the toggle's state in the template, so the page seen first is the
    // one whose toggle starts on.
    BindPageTab(musicPageToggle, musicPage);
    BindPageTab(vehiclePageToggle, vehiclePage);
    BindPageTab(settingPageToggle, settingPage);
    SetUpMusicPage();
    SetUpVehiclePage();
    if (auto* version = VC::Find<Engine::Text>(this, "Pages/SettingPage/TxtVersion"))
        version->setText(SettingView::VersionText());
    m_txtNowPlaying = VC::Find<Engine::Text>(this, "Pages/MusicPage/TxtNowPlaying");
    // Held in a member because OnDispose must hand the same callback to RemoveListener.
    m_onChangeMusic = NimbusFramework::CallBack<std::string>(this, &HomeView::ShowNowPlaying);
    MusicManager::Instance()->onChangeMusic().AddListener(m_onChangeMusic);
    if (StageController* stage = StageController::instance.get())
        stage->SetMusicPageCamera();
    SDKExtension::HideBanner();
}

// Coming home with nothing playing starts the selected song; a song that already plays is left
// alone.
void HomeView::OnShow(const NimbusFramework::ViewArgs&) {
    MusicManager* catalogue = MusicManager::Instance();
    if (!catalogue->isPlaying())
        if (Music* song = catalogue->currentSelectMusic())
            catalogue->Play(song->id);
    // A song that began before this view listened for changes sends it no event, so the line is
    // also filled here.
    if (Music* playing = catalogue->currentPlayingMusic())
        ShowNowPlaying(playing->id);
    // Arriving home (after a race, say), the list starts at the song that plays, wherever it is listed.
    if (std::exchange(m_revealPlayingSong, false))
        RevealPlayingSong();
}

// Looks for the playing song by pointer, which works because the rows hold the catalogue's own
// Music pointers. If a search or filter has left the song out, the list stays where it is.
void HomeView::RevealPlayingSong() {
    Music* playing = MusicManager::Instance()->currentPlayingMusic();
    if (!m_VirtualListComponent || !playing)
        return;
    const std::vector<std::any>& rows = m_VirtualListComponent->dataSources();
    // This form of any_cast throws std::bad_any_cast unless the row holds exactly a Music*, so
    // rows must be wrapped as that type and not, say, as const Music*.
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::any_cast<Music*>(rows[i]) == playing) {
            m_VirtualListComponent->ScrollIntoView(static_cast<int>(i));
            return;
        }
}

// Writes a note sign, the name and, when there is one, the singer: "Dawn" by "Mira" gives "♪ Dawn
// ·  Mira", and without a singer just "♪ Dawn". An id the catalogue does not know clears the line.
void HomeView::ShowNowPlaying(const std::string& musicID) {
    if (!m_txtNowPlaying)
        return;
    const Music* song = MusicManager::Instance()->FindMusic(musicID);
    std::string line;
    if (song) {
        line = "\u266A " + song->displayName();
        if (!song->singerName.empty())
            line += "  \u00B7  " + song->singerName;
    }
    m_txtNowPlaying->setText(line);
}

// The catalogue outlives this screen, so a listener left behind would call into a view that is
// gone.
void HomeView::OnDispose() {
    if (m_onChangeMusic)
        if (MusicManager* catalogue = MusicManager::Instance())
            catalogue->onChangeMusic().RemoveListener(m_onChangeMusic);
    for (Engine::Prefab* prefab :
         {objVehicleItemTemplate, objVehicleSkinItemTemplate, objVehicleTyreItemTemplate})
        if (prefab)
            Engine::AssetStore::Instance().Release(prefab);
    // Cleared after the release so that a second call finds nothing to release again.
    objVehicleItemTemplate = objVehicleSkinItemTemplate = objVehicleTyreItemTemplate = nullptr;
}

// Applies the toggle's present state first, since the listener hears only later changes. A missing
// tab leaves its page as the template has it.
void HomeView::BindPageTab(Engine::Toggle* tab, Engine::GameObject* page) {
    if (!tab)
        return;
    StyleTab(tab, tab->isOn());
    VC::SetActive(page, tab->isOn());
    tab->onValueChanged.AddListener([tab, page](bool on) {
        StyleTab(tab, on);
        VC::SetActive(page, on);
    });
}

// musics keeps the complete song list apart from the rows, as the set that OnSearch looks through.
void HomeView::SetUpMusicPage() {
    m_VirtualListComponent = VC::Find<NimbusFramework::VirtualListComponent>(this, "Pages/MusicPage/List");
    m_SearchComponent = VC::Find<SearchComponent>(this, "Pages/MusicPage/Search");
    _musicPageRowImage = VC::Find<Engine::RawImage>(this, "Pages/MusicPage/Stage");
    musics = MusicManager::Instance()->GetAllMusic();
    if (m_VirtualListComponent) {
        // The range constructor wraps each Music* in its own std::any, the type RevealPlayingSong
        // casts back to.
        std::vector<std::any> data(musics.begin(), musics.end());
        m_VirtualListComponent->Init(std::move(data));
    }
    if (m_SearchComponent) {
        m_SearchComponent->onSearch.AddListener([this](const std::string& query) { OnSearch(query); });
        m_SearchComponent->onFilter.AddListener(
            [this](const std::vector<Music*>& songs) { OnFilter(songs); });
    }
    ShowStage(_musicPageRowImage);
}

void HomeView::ShowSongs(const std::vector<Music*>& songs) {
    if (m_VirtualListComponent)
        m_VirtualListComponent->ResetSources(std::vector<std::any>(songs.begin(), songs.end()), true);
}

// Searches the complete list, not the rows now shown, so a new query is not narrowed by the one
// before it or by a filter.
void HomeView::OnSearch(const std::string& query) {
    ShowSongs(SearchComponent::Search(musics, query));
}

// The songs arrive already chosen by the search component and replace the rows as they are.
void HomeView::OnFilter(const std::vector<Music*>& songs) {
    ShowSongs(songs);
}

void HomeView::HideLoadingRing() {
    VC::SetActive(loadingRing, false);
}

// Finds the controls, loads the row prefabs, and only then fills the lists, because the builders
// need both the content nodes and the prefabs. The vehicle list is the one shown at the start.
void HomeView::SetUpVehiclePage() {
    const std::string page = "Pages/VehiclePage/";
    vehicleToggle = VC::Find<Engine::Toggle>(this, page + "Tabs/VehicleToggle");
    vehicleSkinToggle = VC::Find<Engine::Toggle>(this, page + "Tabs/VehicleSkinToggle");
    vehicleTyreToggle = VC::Find<Engine::Toggle>(this, page + "Tabs/VehicleTyreToggle");
    vehicleScroll = VC::Find<Engine::ScrollRect>(this, page + "VehicleScroll");
    vehicleSkinScroll = VC::Find<Engine::ScrollRect>(this, page + "VehicleSkinScroll");
    vehicleTyreScroll = VC::Find<Engine::ScrollRect>(this, page + "VehicleTyreScroll");
    trsVehicleContent = ContentOf(vehicleScroll);
    trsVehicleSkinContent = ContentOf(vehicleSkinScroll);
    trsVehicleTyreContent = ContentOf(vehicleTyreScroll);
    loadingRing = VC::FindObject(this, page + "LoadingRing");
    _vehiclePageRowImage = VC::Find<Engine::RawImage>(this, page + "Stage");
    ShowStage(_vehiclePageRowImage);
    // These three loads are matched by the releases in OnDispose; a prefab added here needs its
    // release there.
    auto& store = Engine::AssetStore::Instance();
    objVehicleItemTemplate = store.LoadAsset<Engine::Prefab>("UI/UIView/Item/ObjSelectVehicleItem");
    objVehicleSkinItemTemplate = store.LoadAsset<Engine::Prefab>("UI/UIView/Item/ObjSelectVehicleSkinItem");
    objVehicleTyreItemTemplate = store.LoadAsset<Engine::Prefab>("UI/UIView/Item/ObjSelectTyreSkinItem");

    if (vehicleToggle)
        vehicleToggle->onValueChanged.AddListener([this](bool on) { OnVehicleTab(on); });
    if (vehicleSkinToggle)
        vehicleSkinToggle->onValueChanged.AddListener([this](bool on) { OnVehicleSkinTab(on); });
    if (vehicleTyreToggle)
        vehicleTyreToggle->onValueChanged.AddListener([this](bool on) { OnVehicleTyreTab(on); });
    // Sets only the look of the tabs and does not touch the toggles' own state. It matches the
    // list visibility set at the end of this method: vehicles on, skins and tyres off.
    StyleTab(vehicleToggle, true);
    StyleTab(vehicleSkinToggle, false);
    StyleTab(vehicleTyreToggle, false);

    GarageListBuilder::FillVehicles(trsVehicleContent, objVehicleItemTemplate, 1.0f, true, {});
    GarageListBuilder::FillPaints(trsVehicleSkinContent, objVehicleSkinItemTemplate, 1.0f, true, {});
    GarageListBuilder::FillTyres(trsVehicleTyreContent, objVehicleTyreItemTemplate, 1.0f, true, {});
    // The templates may finish loading after the view is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    Engine::Ref<HomeView> self(this);
    // With no stage there is no load to wait for, so the ring goes at once.
    if (StageController* stage = StageController::instance.get())
        stage->LoadAllVehicleTemplates([self] {
            if (HomeView* view = self.get())
                view->HideLoadingRing();
        });
    else
        HideLoadingRing();
    VC::SetActive(vehicleScroll, true);
    VC::SetActive(vehicleSkinScroll, false);
    VC::SetActive(vehicleTyreScroll, false);
}

// Turning the tab on scrolls its list to the top. Turning it off can be refused: the early return
// skips the restyling and the hiding below, so the vehicle list stays up.
void HomeView::OnVehicleTab(bool on) {
    VehicleDB* garage = DBManager::vehicle();
    if (on) {
        VC::PlayClickSound();
        ToTop(vehicleScroll);
    } else {
        // Leaving the tab puts the equipped vehicle back in place of one that was only being
        // looked at. This is sent before the vehicle type is checked, so it happens even when the
        // change of tab is refused.
        NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, garage->equipedVehicleID.value());
        // A motorcycle has no skin or tyre lists to go to yet: the player gets a tip and the
        // vehicle tab is switched back on.
        if (garage->GetCurrentVehicleTable().vehicleType == VehicleType::Moto) {
            LocalizationManager::Instance()->Tip(LocalizationKey::Not_supported_yet);
            if (vehicleToggle)
                vehicleToggle->setIsOn(true);
            return;
        }
    }
    StyleTab(vehicleToggle, on);
    VC::SetActive(vehicleScroll, on);
}

// On, the tab's list starts at the top with the saved skin selected; off, the turntable drops a previewed
// skin for the saved one (the same broadcast both ways).
void HomeView::OnVehicleSkinTab(bool on) {
    if (on) {
        VC::PlayClickSound();
        ToTop(vehicleSkinScroll);
    }
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicleSkin,
                                            DBManager::vehicle()->GetCurrentSaveVehicleTable().vehicleSkinID);
    StyleTab(vehicleSkinToggle, on);
    VC::SetActive(vehicleSkinScroll, on);
}

// Works as the skin tab does, for tyres: the saved tyre skin is broadcast on entering and on
// leaving, so a previewed one does not outlast the tab.
void HomeView::OnVehicleTyreTab(bool on) {
    if (on) {
        VC::PlayClickSound();
        ToTop(vehicleTyreScroll);
    }
    NimbusFramework::EventCenter::Broadcast(EventName::SelectTyreSkin,
                                            DBManager::vehicle()->GetCurrentSaveVehicleTable().tyreSkinID);
    StyleTab(vehicleTyreToggle, on);
    VC::SetActive(vehicleTyreScroll, on);
}

}  // namespace TempoDrive
