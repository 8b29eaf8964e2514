/*
 * Shows the song list with its four tabs and keeps the player's own songs current while a folder
 * scan runs. SelectPage refills one virtual list for the chosen tab, and the My music tab also
 * starts a scan and opens a status bar above the list. Update then compares the catalogue's size
 * with the one last shown, to pull in songs the scan has added, and redraws the bar. OnInit must
 * record the template's positions before the bar is first laid out, because later layouts are
 * worked out from them.
 */
#include "screens/home/MusicListView.h"

#include <any>

#include "data/localization/LocalizationManager.h"
#include "data/music/MusicManager.h"
#include "data/music/import/MyMusicScanner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Utf8.h"
#include "framework/audio/AudioSystem.h"
#include "framework/list/VirtualListComponent.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/ViewControls.h"
#include "screens/hud/GameView.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

// Each entry is stored as a plain Music*, the exact type a song row asks for when it unpacks its
// data.
std::vector<std::any> AsData(const std::vector<Music*>& songs) {
    std::vector<std::any> data;
    data.reserve(songs.size());
    for (Music* song : songs)
        data.emplace_back(song);
    return data;
}

// Height the My music bar takes from the top of the list while its page shows.
constexpr float kMyMusicBarHeight = 150.0f;

// The file name on the status line, cut with an ellipsis to about kNameWidth Latin letters (a wide CJK
// character counts two) so it stays on the one line beside the refresh button.
constexpr size_t kNameWidth = 24;
std::string ShortName(const std::string& name) {
    size_t width = 0;
    for (size_t i = 0; i < name.size();) {
        // The byte position before the character is decoded. Decode moves i past it, so cutting at
        // this point never splits a multi-byte character.
        const size_t at = i;
        const char32_t c = Engine::Utf8::Decode(name, i);
        // Code points from 0x2E80 up count as two. 24 Latin letters pass whole and a 25th cuts the
        // name to 24 and an ellipsis; of 13 CJK characters 12 are kept, since the 13th would bring
        // the width to 26.
        width += c >= 0x2E80 ? 2 : 1;
        if (width > kNameWidth)
            return name.substr(0, at) + "…";
    }
    return name;
}

std::string Label(const std::string& key, const std::vector<std::string>& contents = {}) {
    return LocalizationManager::Instance()->GetLabel(key, contents);
}

}  // namespace

// Filters the whole catalogue on each call and keeps its order. The pointers are the catalogue's
// own, so the caller must not delete them.
std::vector<Music*> MusicListView::MyMusic() {
    MusicManager* catalogue = MusicManager::Instance();
    std::vector<Music*> songs;
    for (Music* song : catalogue->GetAllMusic())
        if (catalogue->IsImported(song->id))
            songs.push_back(song);
    return songs;
}

void MusicListView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    virtualList = ViewControls::Find<NimbusFramework::VirtualListComponent>(this, "Main/List");
    btnReturn = ViewControls::Find<Engine::Button>(this, "Main/BtnReturn");
    togAllMusic = ViewControls::Find<Engine::Toggle>(this, "Main/Tabs/TogAllMusic");
    togNewMusic = ViewControls::Find<Engine::Toggle>(this, "Main/Tabs/TogNewMusic");
    togFavoriteMusic = ViewControls::Find<Engine::Toggle>(this, "Main/Tabs/TogFavoriteMusic");
    togMyMusic = ViewControls::Find<Engine::Toggle>(this, "Main/Tabs/TogMyMusic");
    m_myMusicBar = ViewControls::FindObject(this, "Main/MyMusicBar");
    m_txtStatus = ViewControls::Find<Engine::Text>(this, "Main/MyMusicBar/TxtStatus");
    m_imgProgress = ViewControls::Find<Engine::Image>(this, "Main/MyMusicBar/Progress/ImgFill");
    m_txtEmpty = ViewControls::Find<Engine::Text>(this, "Main/TxtEmpty");
    // Taken before RefreshMyMusicBar can move the status line, which shifts between this place and
    // a centred one.
    if (m_txtStatus)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_txtStatus->transform()))
            m_statusPos = rect->anchoredPosition();
    // The list's full-size place, from which ShowMyMusicBar works out both layouts.
    if (virtualList)
        if ((m_listRect = dynamic_cast<Engine::RectTransform*>(virtualList->transform()))) {
            m_listPos = m_listRect->anchoredPosition();
            m_listSize = m_listRect->sizeDelta();
        }
    // OnClickReturn plays the click itself, after stopping the music, so the button's own sound is
    // off to avoid hearing it twice.
    ViewControls::OnClick(
        btnReturn, [this] { OnClickReturn(); }, /*clickSound=*/false);
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/MyMusicBar/BtnRefresh"),
                          [this] { OnClickRefresh(); });
    ShowMyMusicBar(false);
    const std::pair<Engine::Toggle*, int> tabs[] = {
        {togAllMusic, 1}, {togNewMusic, 2}, {togFavoriteMusic, 3}, {togMyMusic, kMyMusicPage}};
    // Only a tab turning on matters; the one being left reports off and is ignored. The page is
    // copied into the lambda under its own name because a structured binding cannot be captured
    // directly before C++20.
    for (auto [tab, page] : tabs)
        if (tab)
            tab->onValueChanged.AddListener([this, page = page](bool on) {
                if (on)
                    SelectPage(page);
            });
    // The list opens on all songs, in line with _currentPageIndex starting at 1. SelectPage is not
    // used for this, as it would return early for the current page.
    if (virtualList)
        virtualList->Init(AsData(MusicManager::Instance()->GetAllMusic()));
    // Without this the first Update would see a changed size and fill the list a second time.
    m_shownCatalogueSize = MusicManager::Instance()->GetAllMusic().size();
}

void MusicListView::OnShow(const NimbusFramework::ViewArgs&) {
    SDKExtension::HideBanner();
}

// Choosing the current page again does nothing: no refill, no rescan, no report and no click
// sound.
void MusicListView::SelectPage(int pageIndex) {
    if (pageIndex == _currentPageIndex)
        return;
    _currentPageIndex = pageIndex;
    const char* report = "songlist_all_music_show";
    MusicManager* catalogue = MusicManager::Instance();
    switch (pageIndex) {
        case 1:
            ShowSongs(catalogue->GetAllMusic());
            break;
        case 2:
            report = "songlist_new_music_show";
            ShowSongs({});
            break;
        case kMyMusicPage:
            report = "songlist_my_music_show";
            // Songs imported earlier are listed straight away; those the scan finds come in later
            // through Update.
            ShowSongs(MyMusic());
            // Opening the page looks for new files at once: the player just put some there.
            catalogue->RefreshMyMusic();
            break;
        // Page 3, and any index without a case of its own, shows the collected songs.
        default:
            report = "songlist_my_collect_show";
            ShowSongs(catalogue->GetAllCollectMusic());
            break;
    }
    // Comes after the list is filled, because the bar's song count is read from the rows.
    ShowMyMusicBar(pageIndex == kMyMusicPage);
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::scene, report), EventLevel::Level_10);
    ViewControls::PlayClickSound();
}

void MusicListView::ShowSongs(const std::vector<Music*>& songs) {
    // Records the size of the whole catalogue, not of the songs passed in, because that is what
    // Update compares against.
    m_shownCatalogueSize = MusicManager::Instance()->GetAllMusic().size();
    if (virtualList)
        virtualList->ResetSources(AsData(songs), true);
}

// Redraws the bar at once so the click shows an effect without waiting for the next Update.
void MusicListView::OnClickRefresh() {
    MusicManager::Instance()->RefreshMyMusic();
    RefreshMyMusicBar();
}

// Both layouts start from the saved template values, so repeated calls do not add up. With a saved
// y of -100 and height of 900, showing the bar gives -250 and 750, and hiding it gives -100 and
// 900 again.
void MusicListView::ShowMyMusicBar(bool on) {
    ViewControls::SetActive(m_myMusicBar, on);
    // The list gives the bar its top.
    if (m_listRect) {
        const float inset = on ? kMyMusicBarHeight : 0.0f;
        m_listRect->setAnchoredPosition({m_listPos.x, m_listPos.y - inset});
        m_listRect->setSizeDelta({m_listSize.x, m_listSize.y - inset});
    }
    if (on)
        RefreshMyMusicBar();
    else
        ViewControls::SetActive(m_txtEmpty, false);
}

// Runs each frame, so the list is rebuilt only when the catalogue's size has changed. The pages
// for all songs and for the player's own are refilled; on the other two the rows stay.
void MusicListView::Update() {
    MusicManager* catalogue = MusicManager::Instance();
    if (!catalogue)
        return;
    if (catalogue->GetAllMusic().size() != m_shownCatalogueSize) {
        if (_currentPageIndex == 1)
            ShowSongs(catalogue->GetAllMusic());
        else if (_currentPageIndex == kMyMusicPage)
            ShowSongs(MyMusic());
        // Needed for the pages that are not refilled, or the comparison above would succeed on
        // every following frame.
        m_shownCatalogueSize = catalogue->GetAllMusic().size();
    }
    if (_currentPageIndex == kMyMusicPage)
        RefreshMyMusicBar();
}

void MusicListView::RefreshMyMusicBar() {
    MusicManager* catalogue = MusicManager::Instance();
    const MyMusicScanner::Progress progress = catalogue->myMusicProgress();
    // Counts the rows shown, which on this page are the imported songs; without a list they are
    // counted from the catalogue.
    const size_t songs = virtualList ? virtualList->dataSources().size() : MyMusic().size();
    if (m_imgProgress) {
        m_imgProgress->setFillAmount(progress.running ? progress.Overall() : 0.0f);
        // The whole bar, track included, shows only while a scan runs.
        ViewControls::SetActive(m_imgProgress->transform()->parent()->gameObject(), progress.running);
    }
    if (m_txtStatus) {
        // Over the progress track while a scan runs, else centred on the refresh button.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_txtStatus->transform())) {
            // Centring takes half the height left over, downwards from the top: a bar 150 high and
            // a text 50 high give -50. If the bar has no rectangle, the template's height is kept.
            auto* bar =
                dynamic_cast<Engine::RectTransform*>(m_myMusicBar ? m_myMusicBar->transform() : nullptr);
            const float centred = bar ? -(bar->sizeDelta().y - rect->sizeDelta().y) / 2.0f : m_statusPos.y;
            rect->setAnchoredPosition({m_statusPos.x, progress.running ? m_statusPos.y : centred});
        }
        // Done counts finished files, so the one in work is done + 1, held at the total for the
        // moment after the last: with 5 files, done 4 and done 5 both read 5. A running scan with
        // a total of 0 is still looking for files.
        std::string status;
        if (progress.running && progress.total > 0)
            status =
                Label("mymusic.scan.progress", {std::to_string(std::min(progress.done + 1, progress.total)),
                                                std::to_string(progress.total)}) +
                "  " + ShortName(progress.file);
        else if (progress.running)
            status = Label("mymusic.scan.looking");
        else if (catalogue->myMusicFailures() > 0)
            status = Label("mymusic.scan.songs", {std::to_string(songs)}) + "  " +
                     Label("mymusic.scan.failed", {std::to_string(catalogue->myMusicFailures())});
        else
            status = Label("mymusic.scan.songs", {std::to_string(songs)});
        // This runs every frame on the My music page, so the text is set only when it differs.
        if (m_txtStatus->text() != status)
            m_txtStatus->setText(status);
    }
    // While a scan runs the list may still fill, so the hint on where to put files waits until it
    // has ended with no songs.
    const bool empty = songs == 0 && !progress.running;
    ViewControls::SetActive(m_txtEmpty, empty);
    if (empty && m_txtEmpty) {
        const std::string folder = MyMusicScanner::FolderFor(Engine::Paths::persistentDataPath());
        const std::string hint = Label("mymusic.empty", {folder});
        if (m_txtEmpty->text() != hint)
            m_txtEmpty->setText(hint);
    }
}

// Stops the preview first, then brings the lobby back if the UI system still holds it, and hides
// this view last.
void MusicListView::OnClickReturn() {
    MusicManager::Instance()->Stop();
    ViewControls::PlayClickSound();
    NimbusFramework::UISystem* ui = NimbusFramework::UISystem::Instance();
    if (ui->Contains<GameView>())
        ui->Show<GameView>();
    Hide();
}

}  // namespace TempoDrive
