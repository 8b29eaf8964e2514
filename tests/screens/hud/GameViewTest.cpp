/*
 * Runs the main game view through its two faces, the lobby and the race HUD, in the normal,
 * infinite and PVP modes. Tests first set the saved counters, GameData and the game mode, then
 * open the view, call its update methods or press its buttons, and run frames where an animation
 * or another screen needs time. Those stores and the time scale are shared with the view, so the
 * order of setting, opening and updating matters. Timed checks count on 60 frames a second.
 */
#include "screens/hud/GameView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "screens/common/UIAnimation.h"
#include "screens/garage/VehicleEditView.h"
#include "screens/home/MusicListView.h"
#include "screens/hud/ChargeComponent.h"
#include "screens/pvp/PVPMatchView.h"
#include "screens/pvp/TryPVPView.h"
#include "screens/recommend/RecommendVehicleView.h"
#include "screens/reward/SignView.h"
#include "screens/setting/SettingView.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class GameViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Keeps the daily sign-in from popping up over the lobby; the test about the sign-in turns
        // the flag on itself.
        user()->firstLoginOfTheDay = false;
    }
    // The mode is set before the view opens, because the view is expected to have the right parts
    // hidden as soon as it is open.
    GameView* OpenGame(GameMode mode = GameMode::default_song) {
        GameApp::Instance()->gameMode = mode;
        return OpenNow<GameView>();
    }
    // Tests that try several play or win counts close the view and open it again, so that each
    // check sees a lobby built from the new counts.
    void CloseGame() {
        ui->Close<GameView>();
        Frames(1);
    }
    static UserInfoDB* user() { return DBManager::userInfo(); }
    static MusicDB* songs() { return DBManager::music(); }
    float Fill(GameView* view, const std::string& path) {
        return Child(view, path)->GetComponent<Engine::Image>()->fillAmount();
    }
};

// These come and go together with the play count. BtnInfinite is left out because it also depends
// on wins.
const char* const kLobbyButtons[] = {"Menu/BtnMusicList", "Menu/BtnVehicleSkin", "Menu/BoxTray",
                                     "Menu/BoxTray/Tray/BtnSign", "Menu/BoxTray/Tray/BtnPVP"};

TEST_F(GameViewTest, LobbyButtonsAppearFromTheSecondRaceAndInfiniteAfterTheFirstWins) {
    struct Case {
        int plays;
        int wins;
        bool lobby;
        bool infinite;
    };
    // The last two cases both have 2 plays and differ only in wins, 1 against 2, so the infinite
    // button must follow the wins while the other buttons follow the plays.
    for (const Case c : {Case{0, 0, false, false}, Case{1, 1, false, false}, Case{2, 1, true, false},
                         Case{2, 2, true, true}}) {
        SetPlays(c.plays);
        songs()->succTimes.setValue(c.wins);
        GameView* view = OpenGame();
        ASSERT_NE(view, nullptr);
        for (const char* button : kLobbyButtons)
            EXPECT_EQ(ActiveAt(view, button), c.lobby) << button << " after " << c.plays << " plays";
        EXPECT_EQ(ActiveAt(view, "Menu/BtnInfinite"), c.infinite)
            << c.plays << " plays, " << c.wins << " wins";
        EXPECT_TRUE(ActiveAt(view, "Menu/TopBar/BtnSetting"));
        EXPECT_TRUE(ActiveAt(view, "FingerMove"));
        EXPECT_FALSE(ActiveAt(view, "Game"));
        CloseGame();
    }
}

// The lobby is opened four times: the sign-in takes the first opening, a vehicle offer the second,
// and the last two must stay quiet, first for a win count already used and then for an even play
// count.
TEST_F(GameViewTest, TheFirstLaunchOfTheDayPopsTheSignInOnceAndVehicleOffersComeOncePerWinCount) {
    user()->isNewUser.setValue(false);
    user()->firstLoginOfTheDay = true;
    user()->signTimes.setValue(4);
    SetPlays(3);
    songs()->succTimes.setValue(5);

    ASSERT_NE(OpenGame(), nullptr);
    // The pop-up is opened by the lobby itself and may need a few frames to appear. The later
    // openings wait just as long, so that a missing pop-up is not merely a late one.
    Frames(3);
    ASSERT_TRUE(IsOpen<SignView>());
    EXPECT_EQ(ui->Get<SignView>()->openFrom, "passive_pop_up");
    EXPECT_FALSE(user()->firstLoginOfTheDay);
    EXPECT_FALSE(IsOpen<RecommendVehicleView>());  // not on the sign-in's launch
    ui->Close<SignView>();
    CloseGame();

    // Reopened: no second sign-in; 5 wins and an odd play count offer a locked vehicle, once.
    ASSERT_NE(OpenGame(), nullptr);
    Frames(3);
    EXPECT_FALSE(IsOpen<SignView>());
    ASSERT_TRUE(IsOpen<RecommendVehicleView>());
    const int offered = ui->Get<RecommendVehicleView>()->m_VehicleID;
    EXPECT_FALSE(DBManager::vehicle()->HasVehicle(offered));
    // The win count of the offer is remembered, and that is what blocks a second offer while the
    // count is still 5.
    EXPECT_EQ(user()->lastShowTimes.value(), 5);
    ui->Close<RecommendVehicleView>();
    CloseGame();
    ASSERT_NE(OpenGame(), nullptr);
    Frames(3);
    EXPECT_FALSE(IsOpen<RecommendVehicleView>());
    CloseGame();

    // A new win count on an even play count offers nothing either.
    songs()->succTimes.setValue(6);
    SetPlays(4);
    ASSERT_NE(OpenGame(), nullptr);
    Frames(3);
    EXPECT_FALSE(IsOpen<RecommendVehicleView>());
}

TEST_F(GameViewTest, StartGameSwapsTheLobbyForTheHudThatFadesInOverHalfASecond) {
    GameView* view = OpenGame();
    ASSERT_NE(view, nullptr);
    view->StartGame();
    EXPECT_FALSE(ActiveAt(view, "Menu"));
    EXPECT_TRUE(ActiveAt(view, "Game"));
    EXPECT_FALSE(ActiveAt(view, "FingerMove"));
    EXPECT_FALSE(ActiveAt(view, "NoviceGuideTip"));
    auto* group = Child(view, "Game")->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Frames(15);  // 0.25 s
    // The bounds are wide on purpose: halfway through the fade only a value clearly between hidden
    // and full is required, whatever the easing. After 15 + 20 = 35 frames, about 0.58 s, the fade
    // must be complete.
    EXPECT_GT(group->alpha(), 0.1f);
    EXPECT_LT(group->alpha(), 0.99f);
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

// GameData and the user store hold the numbers, and the view is told to redraw by the matching
// Update call, so each block sets a value first and then calls its update.
TEST_F(GameViewTest, TheHudShowsScoreProgressStarsLivesAndKeys) {
    GameView* view = OpenGame();
    ASSERT_NE(view, nullptr);
    view->StartGame();

    GameData::score = 190;
    view->UpdatePlayerScore();
    EXPECT_EQ(TextAt(view, "Game/TopBar/TxtScore"), "190");

    view->UpdateMusicProgress(0.45f);
    EXPECT_FLOAT_EQ(Fill(view, "Game/TopBar/NormalProgress/Bar/ImgFill"), 0.45f);

    const std::string stars = "Game/TopBar/NormalProgress/Stars/Slot";
    // All four star counts run on the same view, so each step checks both the lit slots and the
    // dark ones: with 2 stars, slots 1 and 2 are lit and slot 3 is not.
    for (int star = 0; star <= 3; ++star) {
        GameData::star = star;
        view->UpdateStar();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(ActiveAt(view, stars + std::to_string(i) + "/Star"), i <= star) << star << " stars";
    }

    GameData::life = 1;
    view->UpdateLife();
    EXPECT_TRUE(ActiveAt(view, "Game/Lifes/Life1/On"));
    EXPECT_FALSE(ActiveAt(view, "Game/Lifes/Life2/On"));

    user()->SetKeyCount(2);
    view->UpdateKeyNumber();
    EXPECT_TRUE(ActiveAt(view, "Game/TopBar/Keys/Key1/On"));
    EXPECT_TRUE(ActiveAt(view, "Game/TopBar/Keys/Key2/On"));
    EXPECT_FALSE(ActiveAt(view, "Game/TopBar/Keys/Key3/On"));
}

TEST_F(GameViewTest, AScoredPickupPopsTheScoreAndShowsItsTipWhenItsBeatIsHeard) {
    GameView* view = OpenGame();
    ASSERT_NE(view, nullptr);
    view->StartGame();
    Engine::Transform* score = Child(view, "Game/TopBar/TxtScore")->transform();
    auto* gain = Child(view, "Game/TopBar/TxtScoreGain")->GetComponent<Engine::Text>();
    // Gives the label a known "0", which has to stay there until the pickup's beat is heard.
    GameData::score = 0;
    view->UpdatePlayerScore();
    EXPECT_FLOAT_EQ(gain->color().a, 0.0f) << "no +N between pops";

    // Heard 0.1 s from now: nothing shows before.
    GameData::score = 1230;
    view->ShowPickUp(1, 7, 12, 0.1f);
    // The delay of 0.1 s is 6 frames. After 3 frames the pickup is still unheard, and after 3 + 5
    // = 8 it has been heard for about two frames, early enough to catch the +N bright and the
    // number swollen.
    Frames(3);  // 0.05 s
    EXPECT_EQ(TextAt(view, "Game/TopBar/TxtScore"), "0");
    EXPECT_FLOAT_EQ(gain->color().a, 0.0f);
    EXPECT_FALSE(ActiveAt(view, "Game/Tips/Tip1"));
    Frames(5);  // the beat is heard: the number, its swell and the +N, and the centred hit's tip
    EXPECT_EQ(TextAt(view, "Game/TopBar/TxtScore"), "1,230");
    EXPECT_EQ(gain->text(), "+12");
    EXPECT_TRUE(ActiveAt(view, "Game/Tips/Tip1"));
    EXPECT_EQ(TextAt(view, "Game/Tips/TxtCombo"), "7");
    EXPECT_GT(gain->color().a, 0.9f);
    EXPECT_GT(score->localScale().x, 1.05f);
    Frames(40);  // done: at rest, the +N gone
    EXPECT_FLOAT_EQ(score->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(gain->color().a, 0.0f);

    // A paused race holds the pop where it is.
    view->ShowPickUp(0, 8, 14, 0.0f);
    Frames(3);
    // The time scale is global and has to go back to 1 below, or the pop would never finish in the
    // frames that follow.
    Engine::Time::setTimeScale(0.0f);
    const float held = score->localScale().x;
    Frames(30);
    EXPECT_FLOAT_EQ(score->localScale().x, held);
    Engine::Time::setTimeScale(1.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(score->localScale().x, 1.0f);
}

TEST_F(GameViewTest, HitTipsShowTheirKindWithTheStreakAndAMissShowsZero) {
    GameView* view = OpenGame();
    ASSERT_NE(view, nullptr);
    view->StartGame();
    view->ShowTips(1, 12);
    EXPECT_TRUE(ActiveAt(view, "Game/Tips/Tip1"));
    EXPECT_FALSE(ActiveAt(view, "Game/Tips/Tip0"));
    EXPECT_FALSE(ActiveAt(view, "Game/Tips/Tip2"));
    EXPECT_EQ(TextAt(view, "Game/Tips/TxtCombo"), "12");
    EXPECT_TRUE(view->_tipAnimator->IsPlaying("Show"));

    // Kind 2 is the miss. It replaces the tip already on screen rather than joining it, and the
    // streak falls to 0.
    view->ShowTips(2, 0);
    EXPECT_TRUE(ActiveAt(view, "Game/Tips/Tip2"));
    EXPECT_FALSE(ActiveAt(view, "Game/Tips/Tip1"));
    EXPECT_EQ(TextAt(view, "Game/Tips/TxtCombo"), "0");
    // The animation has to start anew for each tip, even when the one before has only just begun.
    EXPECT_EQ(view->_tipAnimator->PlayCount("Show"), 2);
}

TEST_F(GameViewTest, InfiniteModeHidesTheSongProgressAndIgnoresProgressUpdates) {
    // With 3 plays the song list and PVP buttons would show in the normal mode, so it is the
    // infinite mode that hides them here.
    SetPlays(3);
    GameView* view = OpenGame(GameMode::infinite);
    ASSERT_NE(view, nullptr);
    for (const char* hidden :
         {"Game/TopBar/NormalProgress", "Game/TopBar/Keys", "Game/PVP", "Menu/Award", "Menu/PlayMusic",
          "Menu/BtnMusicList", "Menu/BtnInfinite", "Menu/BoxTray/Tray/BtnPVP"})
        EXPECT_FALSE(Child(view, hidden)->activeSelf()) << hidden;
    // The race has not started and the Game node is still hidden, so the node's own flag is read
    // instead of whether it can be seen.
    EXPECT_TRUE(Child(view, "Game/Lifes")->activeSelf());
    view->UpdateMusicProgress(0.7f);
    EXPECT_FLOAT_EQ(Fill(view, "Game/TopBar/NormalProgress/Bar/ImgFill"), 0.0f);

    view->PlayInfiniteTip("Neon Skyline");
    EXPECT_EQ(TextAt(view, "Game/InfiniteTip/Image/TxtInfiniteMusicName"), "Neon Skyline");
    EXPECT_TRUE(view->_infiniteTipAnim->IsPlaying("InfiniteTips"));
}

TEST_F(GameViewTest, PvpModeShowsBothRacersAndPunchesTheScoreThatChanged) {
    // The names and scores are in place before the view opens, and the labels must show them after
    // StartGame without any update call.
    GameData::pvpData.playerScore = 10;
    GameData::pvpData.competitorScore = 24;
    GameData::pvpData.competitorHeadId = 3;
    GameData::pvpData.playerName = "Me";
    GameData::pvpData.competitorName = "player4096";
    GameView* view = OpenGame(GameMode::pvp);
    ASSERT_NE(view, nullptr);
    view->StartGame();
    EXPECT_TRUE(ActiveAt(view, "Game/PVP"));
    EXPECT_FALSE(Child(view, "Game/Lifes")->activeSelf());
    EXPECT_FALSE(Child(view, "Game/TopBar/NormalProgress")->activeSelf());
    EXPECT_EQ(TextAt(view, "Game/PVP/Player/TxtScore"), "10");
    EXPECT_EQ(TextAt(view, "Game/PVP/Competitor/TxtScore"), "24");
    EXPECT_EQ(TextAt(view, "Game/PVP/Player/TxtName"), "Me");
    EXPECT_EQ(TextAt(view, "Game/PVP/Competitor/TxtName"), "player4096");
    EXPECT_FLOAT_EQ(Fill(view, "Game/PVP/Bar/ImgFill"), 0.0f);
    view->UpdateMusicProgress(0.5f);
    EXPECT_FLOAT_EQ(Fill(view, "Game/PVP/Bar/ImgFill"), 0.5f);

    GameData::pvpData.playerScore = 18;
    view->UpdatePlayerPVPScore();
    Engine::Transform* label = Child(view, "Game/PVP/Player/TxtScore")->transform();
    EXPECT_EQ(TextAt(view, "Game/PVP/Player/TxtScore"), "18");
    // Three frames land in the middle of the punch, and ten more bring it to its end. Only the
    // label whose score changed may move, so the competitor's must still be at scale 1.
    Frames(3);
    EXPECT_NE(label->localScale(), glm::vec3(1.0f));  // punching
    Frames(10);
    EXPECT_EQ(label->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Child(view, "Game/PVP/Competitor/TxtScore")->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(GameViewTest, PvpShowsThePlayersScoreAndTipWhenThePickupsBeatIsHeardAndAMissMeanwhileStays) {
    GameData::pvpData.playerScore = 10;
    GameView* view = OpenGame(GameMode::pvp);
    ASSERT_NE(view, nullptr);
    view->StartGame();
    Frames(15);  // the opening punch is over
    Engine::Transform* label = Child(view, "Game/PVP/Player/TxtScore")->transform();
    GameData::pvpData.playerScore = 18;
    // Again 0.1 s is 6 frames, so the checks after 3 frames see the old score of 10 and those
    // after 8 frames see 18.
    view->ShowPickUp(0, 3, 8, 0.1f);
    Frames(3);  // 0.05 s: not heard yet
    EXPECT_EQ(TextAt(view, "Game/PVP/Player/TxtScore"), "10");
    EXPECT_EQ(label->localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(ActiveAt(view, "Game/Tips/Tip0"));
    Frames(5);  // heard
    EXPECT_EQ(TextAt(view, "Game/PVP/Player/TxtScore"), "18");
    EXPECT_NE(label->localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(ActiveAt(view, "Game/Tips/Tip0"));
    EXPECT_EQ(TextAt(view, "Game/Tips/TxtCombo"), "3");
    Frames(20);

    // The next pickup's beat is still to come when a miss ends the streak: the score comes, the miss stays.
    GameData::pvpData.playerScore = 27;
    view->ShowPickUp(1, 4, 9, 0.1f);
    // The miss comes while the pickup still waits for its beat. When the beat is heard the score
    // must rise to 27, but the pickup's tip has to be dropped, or it would put Tip1 and a streak
    // of 4 over the miss and its 0.
    view->ShowTips(2, 0);
    Frames(8);
    EXPECT_EQ(TextAt(view, "Game/PVP/Player/TxtScore"), "27");
    EXPECT_TRUE(ActiveAt(view, "Game/Tips/Tip2"));
    EXPECT_FALSE(ActiveAt(view, "Game/Tips/Tip1"));
    EXPECT_EQ(TextAt(view, "Game/Tips/TxtCombo"), "0");
}

TEST_F(GameViewTest, LobbyButtonsOpenTheirScreensThroughTheTouchPath) {
    // Two plays are enough for the lobby buttons to be shown, and so to be pressed.
    SetPlays(2);
    GameView* view = OpenGame();
    ASSERT_NE(view, nullptr);

    ASSERT_TRUE(Click(view, "Menu/TopBar/BtnSetting"));
    Frames(3);
    EXPECT_TRUE(IsOpen<SettingView>());
    ui->Close<SettingView>();

    // The garage sits beside the vehicle, below the lobby buttons: the button toggles it.
    ASSERT_TRUE(Click(view, "Menu/BtnVehicleSkin"));
    Frames(3);
    ASSERT_TRUE(IsOpen<VehicleEditView>());
    EXPECT_FALSE(ActiveAt(view, "FingerMove"));
    ASSERT_TRUE(Click(view, "Menu/BtnVehicleSkin"));
    // The second press only hides the garage: the view stays registered and can still be fetched,
    // and the third press shows it again. That makes three click events for one opened view.
    EXPECT_FALSE(ui->Get<VehicleEditView>()->gameObject()->activeSelf());
    EXPECT_TRUE(ActiveAt(view, "FingerMove"));
    ASSERT_TRUE(Click(view, "Menu/BtnVehicleSkin"));
    EXPECT_TRUE(ui->Get<VehicleEditView>()->gameObject()->activeSelf());
    EXPECT_EQ(CountEvents("ue", "ue_action", "game_skin_click"), 3);
    ui->Close<VehicleEditView>();  // closing it brings the drag hint back
    EXPECT_TRUE(ActiveAt(view, "FingerMove"));

    // The tray slides open, its sign-in and PVP buttons work, and it closes again.
    ASSERT_TRUE(Click(view, "Menu/BoxTray/BtnOpenBox"));
    EXPECT_TRUE(view->_btnBoxAnim->IsPlaying("BtnBox_Open"));
    // Lets the tray finish sliding before its buttons are pressed; the open button gives way once
    // the tray is out.
    Frames(30);
    EXPECT_FALSE(ActiveAt(view, "Menu/BoxTray/BtnOpenBox"));
    ASSERT_TRUE(Click(view, "Menu/BoxTray/Tray/BtnSign"));
    Frames(3);
    ASSERT_TRUE(IsOpen<SignView>());
    EXPECT_EQ(ui->Get<SignView>()->openFrom, "active_pop_up");
    ui->Close<SignView>();
    ASSERT_TRUE(Click(view, "Menu/BoxTray/Tray/BtnPVP"));
    Frames(3);
    EXPECT_TRUE(IsOpen<TryPVPView>());  // the first time
    ui->Close<TryPVPView>();
    // Clears the first-time flag by hand, so that the same button now leads to the match instead
    // of the introduction.
    user()->firstOpenTryPVPDialog.setValue(false);
    ASSERT_TRUE(Click(view, "Menu/BoxTray/Tray/BtnPVP"));
    Frames(3);
    EXPECT_TRUE(IsOpen<PVPMatchView>());
    ui->Close<PVPMatchView>();
    ASSERT_TRUE(Click(view, "Menu/BoxTray/BtnCloseBox"));
    Frames(30);
    EXPECT_TRUE(ActiveAt(view, "Menu/BoxTray/BtnOpenBox"));

    // The song list takes the lobby's place.
    ASSERT_TRUE(Click(view, "Menu/BtnMusicList"));
    Frames(3);
    EXPECT_TRUE(IsOpen<MusicListView>());
    // The lobby is hidden but not closed, so it still counts as open while the song list covers
    // for it.
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(IsOpen<GameView>());
    EXPECT_EQ(CountEvents("ue", "ue_action", "game_songlist_click"), 1);
}

TEST_F(GameViewTest, TheInfiniteButtonStartsAnInfiniteRaceThroughTheLoadingScreen) {
    SetPlays(2);
    songs()->succTimes.setValue(2);
    bool preloaded = false;
    ui->PreLoad<LoadingView>([&](Engine::Prefab*) { preloaded = true; });
    GameView* view = OpenGame();
    ASSERT_NE(view, nullptr);
    // The press below relies on the cached template, so the test stops here if the preload has not
    // called back yet.
    ASSERT_TRUE(preloaded);
    ASSERT_TRUE(Click(view, "Menu/BtnInfinite"));
    // The template is cached, so the loading screen is up within the click; no frame runs after it, so
    // the race scene is never loaded here.
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::infinite);
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::songMain);
    EXPECT_FALSE(IsOpen<GameView>());  // the loading screen closed it
}

TEST_F(GameViewTest, NoviceGuideAndGarageHintFollowThePlayersHistory) {
    GameView* view = OpenGame();
    ASSERT_NE(view, nullptr);
    view->NoviceGuide();
    EXPECT_FALSE(ActiveAt(view, "Menu"));
    EXPECT_TRUE(ActiveAt(view, "NoviceGuideTip"));
    EXPECT_TRUE(ActiveAt(view, "FingerMove"));
    auto* tip = dynamic_cast<Engine::RectTransform*>(Child(view, "NoviceGuideTip")->transform());
    // The tip starts far off to the left and slides to the centre. The 70 frames that follow,
    // about 1.2 s, must be enough for it to arrive.
    EXPECT_LT(tip->anchoredPosition().x, -500.0f);
    Frames(70);
    EXPECT_NEAR(tip->anchoredPosition().x, 0.0f, 0.5f);
    CloseGame();

    // The hint belongs to the second play only, the same count at which the garage button first
    // appears in the lobby. One play is too early and three are too late.
    for (int plays : {1, 2, 3}) {
        SetPlays(plays);
        view = OpenGame();
        view->PlayVehicleSkinBtnFirstShowAnim();
        EXPECT_EQ(ActiveAt(view, "Menu/BtnVehicleSkin/FirstShow"), plays == 2) << plays;
        CloseGame();
    }
}

}  // namespace
}  // namespace ScreenTests
