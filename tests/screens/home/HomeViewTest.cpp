/*
 * Tests the home screen together with the turntable scene behind it. The fixture builds the scene
 * first and then opens HomeView, and the tests click through its tabs, list, search and filters
 * while reading results from the view, the StageController and the stores. Vehicles, songs and
 * rolling numbers take time, so checks on them wait for a condition or run a fixed number of
 * frames. A second fixture covers a vehicle template that cannot be loaded.
 */
#include "screens/home/HomeView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/list/IVirtualListItem.h"
#include "framework/list/VirtualListComponent.h"
#include "race/scenes/HomeScene.h"
#include "race/scenes/StageController.h"
#include "race/vehicle/BaseVehicleController.h"
#include "race/vehicle/CarController.h"
#include "race/vehicle/VehicleTemplates.h"
#include "screens/garage/DragHandler.h"
#include "screens/home/SearchComponent.h"
#include "screens/setting/MusicSettingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class HomeViewTest : public ScreenFixture {
protected:
    // Builds the scene before opening the view, so the StageController exists by the time HomeView
    // starts. A fatal assertion here makes gtest skip the test body, so tests can use stage and
    // home without checking them again.
    void SetUp() override {
        ScreenFixture::SetUp();
        HomeScene::Build(*Engine::Runtime::Instance().scenes().activeScene());
        stage = StageController::instance.get();
        ASSERT_NE(stage, nullptr);
        home = OpenNow<HomeView>();
        ASSERT_NE(home, nullptr);
        Frames(3);
    }
    // Reads the list's data, not its rows, so songs scrolled out of sight are included and the
    // order is the one shown. any_cast throws if an entry is anything but a Music pointer.
    std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        for (const std::any& data : home->m_VirtualListComponent->dataSources())
            ids.push_back(std::any_cast<Music*>(data)->id);
        return ids;
    }
    // Looks up a text by its path below the home view; null if the node is missing or has no Text
    // on it.
    Engine::Text* ViewControlsText(const std::string& path) {
        Engine::Transform* node = home->transform()->Find(path);
        return node ? node->gameObject()->GetComponent<Engine::Text>() : nullptr;
    }
    // Neither pointer owns its object. The test that closes and reopens the view has to assign
    // home again.
    StageController* stage = nullptr;
    HomeView* home = nullptr;
};

TEST_F(HomeViewTest, SearchIgnoresLetterCaseAndFiltersShowHardAndCrazySongs) {
    const auto& all = MusicManager::Instance()->GetAllMusic();
    Music* song = all[3];
    std::string shouted = song->musicName;
    // The cast through unsigned char is needed because toupper is undefined for negative values,
    // which bytes of UTF-8 names can be where char is signed.
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_TRUE(Click(home, "Pages/MusicPage/Search/ObjSearchSelect/BtnSearch"));
    auto* field = ui->Get<HomeView>()->m_SearchComponent->searchInputField;
    // Five characters starting from the second one, in capitals: a hit shows that the search
    // ignores case and also matches inside a name, not just at its start.
    field->setText(shouted.substr(1, 5));
    const std::vector<std::string> found = ListedIds();
    EXPECT_NE(std::find(found.begin(), found.end(), song->id), found.end());
    // Fewer results than songs proves that the text really filtered the list.
    EXPECT_LT(found.size(), all.size());
    field->setText(std::string(4000, 'x') + "\xE6\xAD\x8C\xF0\x9F\x8E\xB5");  // long, Chinese, emoji
    EXPECT_TRUE(ListedIds().empty());
    ASSERT_TRUE(Click(home, "Pages/MusicPage/Search/ObjSearch/BtnCancelSearch"));
    EXPECT_EQ(ListedIds().size(), all.size());  // the cleared text lists every song

    // The second pass starts with the hard filter still on, so it also shows that one filter
    // replaces the other instead of adding to it.
    for (auto [path, level] : {std::pair{"HardToggle", 1}, std::pair{"CrazyToggle", 2}}) {
        ASSERT_TRUE(Click(home, std::string("Pages/MusicPage/Search/ObjSearchSelect/") + path));
        const auto ids = ListedIds();
        ASSERT_FALSE(ids.empty()) << path;
        for (const std::string& id : ids)
            EXPECT_EQ(MusicManager::Instance()->GetMusicByID(id)->level, level) << path;
        auto* title =
            ViewControlsText(std::string("Pages/MusicPage/Search/ObjSearchSelect/") + path + "/TxtTitle");
        // The selected filter's title is white; after the loop the unselected All title must be
        // half grey.
        EXPECT_EQ(title->color(), glm::vec4(1.0f));
    }
    EXPECT_EQ(ViewControlsText("Pages/MusicPage/Search/ObjSearchSelect/AllToggle/TxtTitle")->color(),
              glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(HomeViewTest, TheTurntableShowsTheEquippedVehicleTurnsAndFollowsTheDrag) {
    // The vehicle appears on the stage some frames after the scene is built, so everything below
    // waits for a valid controller.
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return stage->m_VehicleController.valid(); }, 30));
    EXPECT_EQ(stage->currentVehicleId, 1);
    EXPECT_TRUE(stage->m_VehicleController->onlyShow);
    EXPECT_FALSE(ActiveAt(home, "Pages/VehiclePage/LoadingRing"));
    ASSERT_NE(stage->rt1(), nullptr);
    EXPECT_EQ(stage->rt1()->size(), glm::ivec2(1024, 512));
    // The view shows the very texture the stage renders into, not a copy of it.
    EXPECT_EQ(home->_musicPageRowImage->texture(), stage->rt1());

    const float before = stage->_trsStage->localEulerAngles().y;
    Frames(60);  // one second
    // The angle wraps at 360, so a turn from 355 to 5 degrees reads as -350; adding 360 gives the
    // real 10.
    float turned = stage->_trsStage->localEulerAngles().y - before;
    if (turned < 0.0f)
        turned += 360.0f;
    EXPECT_NEAR(turned, 10.0f, 0.5f);

    // A drag stops the slow turn and turns the stage one degree per pixel, the negative way to the right.
    auto* drag =
        home->transform()->Find("Pages/VehiclePage/DragSurface")->gameObject()->GetComponent<DragHandler>();
    ASSERT_NE(drag, nullptr);
    Engine::PointerEventData event;
    event.position = {500.0f, 900.0f};
    // The handler is called directly with a made-up pointer event, so the distance dragged is
    // exact.
    drag->OnBeginDrag(event);
    // Taken after the drag begins, when the slow turn has already stopped, so the difference
    // measured below comes from the drag alone.
    const glm::quat start = stage->_trsStage->localRotation();
    // From 500 to 530 is 30 pixels, hence the 30 degrees expected below.
    event.position.x = 530.0f;
    drag->OnDrag(event);
    Frames(30);  // no slow turn while dragging
    // The rotation from start to now as a single quaternion, which avoids the wrapping of Euler
    // angles. Its angle gives the size of the turn, and the sign of the axis gives the direction.
    const glm::quat turnedBy = glm::inverse(start) * stage->_trsStage->localRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turnedBy)), 30.0f, 0.1f);
    EXPECT_LT(glm::axis(turnedBy).y, 0.0f);
    drag->OnEndDrag(event);
    EXPECT_FALSE(stage->isDrag);

    // Another vehicle selected anywhere appears on the turntable.
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicle, 3);
    // No frame runs in between: the stage takes over the new id during the broadcast itself.
    EXPECT_EQ(stage->currentVehicleId, 3);
}

TEST_F(HomeViewTest, ArrivingHomeTheListStartsAtTheSongThatPlaysAndMarksIt) {
    // Home again after a race on a song far down the list.
    ui->Close<HomeView>();
    Frames(2);
    MusicManager* catalogue = MusicManager::Instance();
    // Silences whatever the first opening started, so that playback seen later comes from the
    // second one.
    catalogue->Stop();
    const auto& all = catalogue->GetAllMusic();
    ASSERT_GT(all.size(), 12u);
    Music* song = all[12];
    // Index 12 is far enough down that the list has to scroll to show it. The size check above
    // guarantees that it exists.
    catalogue->setCurrentSelectMusicId(song->id);
    home = OpenNow<HomeView>();
    ASSERT_NE(home, nullptr);
    // Nothing in the test calls Play; opening the home view has to start the selected song by
    // itself.
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return catalogue->isPlaying(); }, 600));
    Frames(2);

    NimbusFramework::VirtualListComponent* list = home->m_VirtualListComponent;
    const float offset = list->content->anchoredPosition().y;
    const float viewHeight =
        Child(home, "Pages/MusicPage/List")->GetComponent<Engine::RectTransform>()->rect().height;
    // Counts the marked rows. Only some songs have a row at a time, so if song 12 had none the
    // loop would pass without checking it, and the count of 1 catches that.
    int marked = 0;
    for (NimbusFramework::IVirtualListItem* item : list->items()) {
        const bool isSong = item->sortIndex == 12;
        auto* row = static_cast<Engine::Component*>(item);
        EXPECT_EQ(ActiveAt(row, "ObjPlaying"), isSong) << item->sortIndex;
        marked += ActiveAt(row, "ObjPlaying");
        if (!isSong)
            continue;
        EXPECT_EQ(TextAt(row, "TxtSongName"), song->musicName);
        // Distance of the row from the top of the visible area. Rows hang below the content's top
        // at negative y, and scrolling down raises the offset: a row at -1200 with an offset of
        // 900 sits 300 below the edge.
        const float top =
            -item->transform()->GetComponent<Engine::RectTransform>()->anchoredPosition().y - offset;
        EXPECT_GE(top, 0.0f);
        // The lower edge must fit as well, so a row that is cut off at the bottom does not pass.
        EXPECT_LE(top + list->itemSize.y, viewHeight);
    }
    EXPECT_EQ(marked, 1);
}

TEST_F(HomeViewTest, TheSongPageNamesTheSongThatPlaysAndFollowsAChange) {
    MusicManager* catalogue = MusicManager::Instance();
    const auto& all = catalogue->GetAllMusic();
    ASSERT_GT(all.size(), 3u);
    Engine::Text* line = ViewControlsText("Pages/MusicPage/TxtNowPlaying");
    ASSERT_NE(line, nullptr);
    // Two songs in turn, so the line has to replace its text and not just fill it once.
    for (Music* song : {all[3], all[1]}) {
        catalogue->Play(song->id);
        // Waits for this particular song rather than for any playback, since on the second pass
        // the first song may still be playing.
        ASSERT_TRUE(Engine::Runtime::Instance().RunUntil(
            [&] { return catalogue->currentPlayingMusic() == song; }, 600));
        Frames(1);
        EXPECT_NE(line->text().find(song->musicName), std::string::npos) << line->text();
        EXPECT_NE(line->text().find(song->singerName), std::string::npos) << line->text();
    }
}

TEST_F(HomeViewTest, TheSettingTabShowsTheSettingRowsAndTheCoinCounterFollowsTheCoins) {
    const std::string rows = "Pages/SettingPage/SettingPage/SettingPage/Rows/";
    EXPECT_FALSE(ActiveAt(home, "Pages/SettingPage"));
    ASSERT_TRUE(Click(home, "TabBar/SettingPageToggle"));
    EXPECT_TRUE(ActiveAt(home, "Pages/SettingPage"));
    EXPECT_FALSE(ActiveAt(home, "Pages/MusicPage"));
    // Collecting the rows in a loop and adding the name to the message shows which one is missing
    // when the check fails.
    for (const char* row : {"BtnMusic", "BtnSensitivity", "BtnVibrate", "BtnLanguage", "BtnRate"})
        EXPECT_TRUE(ActiveAt(home, rows + row)) << row;
    ASSERT_TRUE(Click(home, rows + "BtnMusic"));
    Frames(2);
    EXPECT_TRUE(IsOpen<MusicSettingView>());
    ui->Close<MusicSettingView>();

    // The top bar's counter is on every page; it rolls to a new balance within a second, and the next
    // change rolls on from the shown number.
    ASSERT_TRUE(Click(home, "TabBar/VehiclePageToggle"));
    EXPECT_TRUE(ActiveAt(home, "TopBar/Coin"));
    EXPECT_EQ(TextAt(home, "TopBar/Coin/TxtCoinCount"), "0");
    DBManager::userInfo()->coin.setValue(1250);
    // 70 frames at 60 a second are a little over the one second that the roll takes.
    Frames(70);
    EXPECT_EQ(TextAt(home, "TopBar/Coin/TxtCoinCount"), "1,250");
    DBManager::userInfo()->coin.setValue(1300);
    Frames(30);
    // Half a second into the roll from 1,250 to 1,300 the text must still begin with "1,2". A roll
    // that restarted from zero, or a jump straight to 1,300, would not.
    EXPECT_EQ(TextAt(home, "TopBar/Coin/TxtCoinCount").rfind("1,2", 0), 0u)
        << TextAt(home, "TopBar/Coin/TxtCoinCount");
    Frames(40);
    EXPECT_EQ(TextAt(home, "TopBar/Coin/TxtCoinCount"), "1,300");
}

TEST_F(HomeViewTest, APaintPreviewedOnTheTurntableGivesWayToTheSavedPaintWhenItsTabCloses) {
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return stage->m_VehicleController.valid(); }, 30));
    // The turntable rebuilds its vehicle on every vehicle selection: ask for the one shown each time.
    auto shownPaint = [&] {
        // Only a car has a paint, so the cast fails for other vehicles. The -1 then cannot be
        // mistaken for paint 0, the saved one.
        auto* car = dynamic_cast<CarController*>(stage->m_VehicleController.get());
        return car ? car->currentVehicleSkinId() : -1;
    };
    const std::string page = "Pages/VehiclePage/";
    ASSERT_TRUE(Click(home, "TabBar/VehiclePageToggle"));
    ASSERT_TRUE(Click(home, page + "Tabs/VehicleSkinToggle"));
    // The paint rows are made after the tab opens, so the click has to wait until this one exists.
    ASSERT_TRUE(
        FramesUntil([&] { return Child(home, page + "VehicleSkinScroll/Viewport/Content/Paint3"); }, 30));
    Frames(2);  // laid out
    ASSERT_TRUE(Click(home, page + "VehicleSkinScroll/Viewport/Content/Paint3/BtnSelect"));
    EXPECT_EQ(shownPaint(), 3);
    // Opening the tyre tab closes the paint tab, which is what puts the saved paint back on the
    // turntable.
    ASSERT_TRUE(Click(home, page + "Tabs/VehicleTyreToggle"));
    EXPECT_EQ(shownPaint(), 0);
    // The preview never reached the store: the saved paint is 0 before and after.
    EXPECT_EQ(DBManager::vehicle()->GetCurrentSaveVehicleTable().vehicleSkinID, 0);
}

// The equipped vehicle's template is gone: the turntable stays empty, the failure is logged and the
// loading ring still goes away.
class HomeTurntableFailureTest : public ScreenFixture {
protected:
    // Runs even when an assertion ends the test early. The sink goes first, because it writes to a
    // vector local to the test body that no longer exists by now. Registering the templates again
    // puts back the one the test removed, so later tests find it.
    void TearDown() override {
        Engine::Log::RemoveSink(m_sink);
        VehicleTemplates::RegisterAll();
        ScreenFixture::TearDown();
    }
    // Stays -1 until the test adds its sink; kept as a member so TearDown can reach it.
    int m_sink = -1;
};

TEST_F(HomeTurntableFailureTest, AVehicleTemplateThatFailsLeavesTheTurntableEmptyAndHidesTheRing) {
    std::vector<std::string> errors;
    // Added before the scene is built, so an error from any later step is collected.
    m_sink = Engine::Log::AddSink([&errors](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error)
            errors.push_back(line);
    });
    HomeScene::Build(*Engine::Runtime::Instance().scenes().activeScene());
    // Vehicle 1 is the one equipped at the start. Its template is taken away after the scene is
    // built but before the view opens and any wait for the vehicle begins.
    Engine::AssetStore::Unregister(VehicleTemplates::VehicleAddress(1));
    StageController* stage = StageController::instance.get();
    ASSERT_NE(stage, nullptr);
    HomeView* home = OpenNow<HomeView>();
    ASSERT_NE(home, nullptr);
    Engine::GameObject* ring = Child(home, "Pages/VehiclePage/LoadingRing");
    ASSERT_NE(ring, nullptr);
    // The ring has to be seen first; otherwise its being hidden later would prove nothing.
    EXPECT_TRUE(ring->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return !ring->activeSelf(); }, 60));
    EXPECT_FALSE(stage->m_VehicleController.valid());
    // Besides the empty controller handle, no half-built vehicle may be left hanging under the
    // stage.
    EXPECT_EQ(stage->_trsStage->gameObject()->GetComponentInChildren<BaseVehicleController>(true), nullptr);
    EXPECT_NE(std::find_if(
                  errors.begin(), errors.end(),
                  [](const std::string& e) { return e.find("转台载具模板加载失败") != std::string::npos; }),
              errors.end());
}

}  // namespace
}  // namespace ScreenTests
