/*
 * Checks the result screen of a song race, for wins and failures. The tests put the result into
 * the shared race data, open the view and let its animation run, then read texts, marks, stored
 * records and reported events. They also cover the follow-up windows that may open over it and
 * where its buttons lead. The play count, win count, keys and remote parameters decide which
 * follow-ups come, so they must be set before the view opens.
 */
#include "screens/settlement/SettlementView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/track/Strategy.h"
#include "screens/common/RollCounter.h"
#include "screens/common/UIAnimation.h"
#include "screens/pvp/TryInfiniteView.h"
#include "screens/reward/GetTreasureView.h"
#include "screens/setting/RateView.h"
#include "screens/settlement/GetNewVehicleView.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class SettlementViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The loading screen's template is at hand, so opening it completes inside the click and no frame
        // has to run (no race scene is loaded by these tests).
        ui->PreLoad<LoadingView>({});
        Frames(2);
        // Remembered before any race is settled, since the next button changes the selection.
        // Later checks compare against this song to tell a retry from a step forward.
        song = MusicManager::Instance()->currentSelectMusic();
        ASSERT_NE(song, nullptr);
    }
    // The result of a race of the current song, opened and played through its whole open animation.
    SettlementView* Settle(bool win, int score, int frames = 90) {
        GameData::isWin = win;
        GameData::score = score;
        SettlementView* view = OpenNow<SettlementView>();
        Frames(frames);
        return view;
    }
    // Works out the coins with the game's own rule instead of a fixed number. It reads the score,
    // the picked-up coins and the current vehicle's buff at the moment of the call, so it has to
    // be called before any of them changes.
    static int ExpectedCoins() {
        return Strategy::GetCoin(GameData::score, GameData::coin,
                                 DBManager::vehicle()->GetCurrentVehicleTable().buff);
    }
    Music* song = nullptr;
};

TEST_F(SettlementViewTest, AWinRollsTheRaceUpAtTheStarMomentAndOffersTheNextSong) {
    // Two stars must light the first two slots and leave the third one dark.
    GameData::star = 2;
    GameData::pickUpRhythmCount = 57;
    GameData::coin = 6;
    // A single frame stops ahead of the star moment, so the score text can be caught at its
    // starting value of 0.
    SettlementView* view = Settle(true, 1234, /*frames=*/1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt(view, "Main/Score/TxtScore"), "0");  // before the star moment of the animation
    Frames(90);
    EXPECT_EQ(TextAt(view, "Main/Score/TxtScore"), "1,234");
    EXPECT_EQ(TextAt(view, "Main/Stats/Best/TxtBestScore"), "1,234");
    EXPECT_EQ(TextAt(view, "Main/Stats/Rhythm/TxtRhythmCount"), "57");
    EXPECT_EQ(TextAt(view, "Main/Stats/Coin/TxtCoinCount"), RollCounter::Format(ExpectedCoins()));
    EXPECT_EQ(DBManager::music()->GetMusicRecord(song->id), 1234);
    EXPECT_TRUE(ActiveAt(view, "Main/Score/ObjNewRecord"));
    EXPECT_TRUE(ActiveAt(view, "Main/Stars/Slot1/Star"));
    EXPECT_TRUE(ActiveAt(view, "Main/Stars/Slot2/Star"));
    EXPECT_FALSE(ActiveAt(view, "Main/Stars/Slot3/Star"));
    // A tutorial song is named by its label, never by its id.
    EXPECT_EQ(TextAt(view, "Main/Title/TxtCurrentMusicName"), "♬-First Drive");
    // Taken from the song that was raced, so the same object serves for the labels now and for the
    // selection after the click.
    Music* next = MusicManager::Instance()->GetNextMusic(song->id);
    EXPECT_EQ(TextAt(view, "Main/Next/TxtNextMusicName"), next->musicName);
    EXPECT_EQ(TextAt(view, "Main/Next/TxtNextMusicAuthorName"), next->singerName);
    EXPECT_EQ(TextAt(view, "Main/BtnNextMusic/TxtTitle"),
              LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::NextMusic));
    // The cached clip is the trace that the sound was requested; the failure test looks for the
    // other clip in the same way.
    EXPECT_NE(NimbusFramework::AudioSystem::Instance()->CachedClip(AssetName::sfx_win), nullptr);

    // No follow-up applies (no reward at one play): the plain panel events, then the interstitial request.
    EXPECT_EQ(CountEvents("panel_show_event", "scene", "win_next"), 1);
    EXPECT_EQ(CountEvents("ue", "scene", "win_normal_show"), 1);
    EXPECT_EQ(DBManager::userInfo()->callInterTimes.value(), 1);

    // Next song: through the loading screen, with the next song selected.
    ASSERT_TRUE(Click(view, "Main/BtnNextMusic"));
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::winnext);
    EXPECT_EQ(MusicManager::Instance()->currentSelectMusicId(), next->id);
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::default_song);
    EXPECT_EQ(CountEvents("ue", "ue_action", "next_click"), 1);
    // Opening the loading screen also closes the settlement view, so view must not be used after
    // the click.
    EXPECT_FALSE(IsOpen<SettlementView>());
}

TEST_F(SettlementViewTest, TheNewRecordMarkShowsForANewBestOrATieOnly) {
    struct Case {
        int score;
        bool mark;
        const char* best;
    };
    // Against a record of 500, a tie at 500 gets the mark, 499 does not and leaves the best at
    // 500, and 501 gets it and becomes the new best.
    for (const Case c : {Case{500, true, "500"}, Case{499, false, "500"}, Case{501, true, "501"}}) {
        // Written anew for each case, because settling a race updates the stored record and the
        // next case must again start from 500.
        DBManager::music()->SetMusicRecord(song->id, 500);
        SettlementView* view = Settle(true, c.score);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ActiveAt(view, "Main/Score/ObjNewRecord"), c.mark) << c.score;
        EXPECT_EQ(TextAt(view, "Main/Stats/Best/TxtBestScore"), c.best) << c.score;
        // The view is closed so that the next case opens it again and plays its animation from the
        // start.
        ui->CloseAll();
        Frames(1);
    }
}

TEST_F(SettlementViewTest, AFailureOffersARetryOfTheSameSong) {
    SettlementView* view = Settle(false, 300);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt(view, "Main/BtnNextMusic/TxtTitle"),
              LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::Retry));
    EXPECT_EQ(CountEvents("lose", "view_show", "1"), 1);
    EXPECT_EQ(CountEvents("panel_show_event", "scene", "fail_again"), 1);
    EXPECT_NE(NimbusFramework::AudioSystem::Instance()->CachedClip(AssetName::sfx_fail), nullptr);

    ASSERT_TRUE(Click(view, "Main/BtnNextMusic"));
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::failagain);
    // A retry keeps the selection, whereas the next button after a win moves it to the following
    // song.
    EXPECT_EQ(MusicManager::Instance()->currentSelectMusicId(), song->id);
    EXPECT_EQ(CountEvents("lose", "again_click", "1"), 1);
    // The vehicle reward was in play (rc_fail_no_reward 0), so no click event.
    EXPECT_EQ(CountEvents("click_event", "scene", "fail_again"), 0);
}

TEST_F(SettlementViewTest, WithRewardsForWinsOnlyAFailureOffersNoVehicleAndReportsTheRetryClick) {
    // The parameter has to be in force before the view opens, as it decides both whether a lost
    // race may give a vehicle and whether the retry click is reported.
    UseParameters(R"({"rc_fail_no_reward": "1"})");
    // Both counters stand at 5, the number at which the next test receives a vehicle. The gift
    // therefore stays away because the race was lost, not because a count is too low.
    SetPlays(5);
    DBManager::music()->succTimes.setValue(5);  // the count a win would reward
    SettlementView* view = Settle(false, 300);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(IsOpen<GetNewVehicleView>());
    ASSERT_TRUE(Click(view, "Main/BtnNextMusic"));
    // The plain failure test expects 0 of these events; here no vehicle reward was in play, so the
    // click is reported once.
    EXPECT_EQ(CountEvents("click_event", "scene", "fail_again"), 1);
}

TEST_F(SettlementViewTest, TheFifthPlayGivesVehicle12AndConfirmingGoesStraightToTheNextSong) {
    // The play count alone makes the difference to the plain win, where one play brings no reward.
    SetPlays(5);
    SettlementView* view = Settle(true, 800);
    ASSERT_NE(view, nullptr);
    Frames(3);
    ASSERT_TRUE(IsOpen<GetNewVehicleView>());
    GetNewVehicleView* gift = ui->Get<GetNewVehicleView>();
    EXPECT_EQ(gift->_vehicleId, 12);
    // The vehicle is owned and equipped as soon as the gift is shown, before it is confirmed. The
    // infinite rewards differ in this: they are granted but not equipped.
    EXPECT_TRUE(DBManager::vehicle()->HasVehicle(12));
    EXPECT_EQ(DBManager::vehicle()->equipedVehicleID.value(), 12);
    EXPECT_EQ(DBManager::userInfo()->receiveRewardTimes.value(), 1);
    EXPECT_EQ(CountEvents("panel_show_event", "scene", "gift01"), 1);
    EXPECT_TRUE(ActiveAt(view, "Main/Award"));
    EXPECT_EQ(CountEvents("panel_show_event", "scene", "win_next"), 0);  // not a plain panel

    // Worked out from the song that was raced, not from the current selection, so the click cannot
    // shift the expected value.
    const std::string next = MusicManager::Instance()->GetNextMusic(song->id)->id;
    ASSERT_TRUE(Click(gift, "Main/BtnConfirm"));
    EXPECT_EQ(CountEvents("click_event", "scene", "gift01"), 1);
    EXPECT_FALSE(IsOpen<GetNewVehicleView>());
    // Confirming the gift leads on by itself; the button of the settlement view is never pressed
    // in this test.
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::winnext);
    EXPECT_EQ(MusicManager::Instance()->currentSelectMusicId(), next);
    EXPECT_EQ(CountEvents("click_event", "scene", "win_next"), 0);  // the reward took its place
}

TEST_F(SettlementViewTest, SeveralFollowUpsOpenTogetherAndTheInterstitialIsStillRequested) {
    // Prepares four follow-ups for one opening: the parameters with three keys for the treasure,
    // two wins for the rating and the infinite offer, and five plays for the vehicle. All must be
    // set before Settle, and none may hold back another.
    UseParameters(R"({"rc_pupop_keyrewardview": "1", "rc_rate_level": "2"})");
    DBManager::music()->succTimes.setValue(2);  // rc_first_show_infinite and the rate level
    DBManager::userInfo()->SetKeyCount(3);
    SetPlays(5);
    SettlementView* view = Settle(true, 100);
    ASSERT_NE(view, nullptr);
    Frames(3);
    EXPECT_TRUE(IsOpen<TryInfiniteView>());
    EXPECT_TRUE(DBManager::userInfo()->isShowedTryInfiniteDialog.value());
    EXPECT_TRUE(IsOpen<GetNewVehicleView>());
    EXPECT_TRUE(IsOpen<GetTreasureView>());
    EXPECT_TRUE(IsOpen<RateView>());
    // One settlement makes one request, however many windows opened with it.
    EXPECT_EQ(DBManager::userInfo()->callInterTimes.value(), 1);
    EXPECT_EQ(CountEvents("panel_show_event", "scene", "win_next"), 0);
}

TEST_F(SettlementViewTest, HomeReturnsToTheSongModeAndReportsTheBackClick) {
    // Starts from another mode, so that the return to the song mode is visible as a change.
    GameApp::Instance()->gameMode = GameMode::pvp;
    SettlementView* view = Settle(true, 100);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Click(view, "Main/BtnClose"));
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::default_song);
    EXPECT_EQ(CountEvents("ue", "ue_action", "back_click"), 1);
}

TEST_F(SettlementViewTest, ThePreviewButtonSwapsItsIconsAndSpinsTheRecord) {
    SettlementView* view = Settle(true, 100);
    ASSERT_NE(view, nullptr);
    // ObjPlaying is the icon shown before the press and ObjPause the one shown after it, so the
    // names do not tell whether the preview is running.
    EXPECT_TRUE(ActiveAt(view, "Main/Next/BtnPlayNextMusic/ObjPlaying"));
    ASSERT_TRUE(Click(view, "Main/Next/BtnPlayNextMusic"));
    EXPECT_TRUE(ActiveAt(view, "Main/Next/BtnPlayNextMusic/ObjPause"));
    EXPECT_FALSE(ActiveAt(view, "Main/Next/BtnPlayNextMusic/ObjPlaying"));
    EXPECT_TRUE(view->diskAnimation->IsPlaying("Spin"));
}

}  // namespace
}  // namespace ScreenTests
