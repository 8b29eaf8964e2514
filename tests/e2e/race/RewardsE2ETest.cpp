/*
 * Drives the lobby's reward views and its PVP button with scripted clicks and checks what they pay
 * or open. Each test calls History to build a returning player's save in a temporary directory,
 * writes a JSON script there and starts the game again on the same directory. Where pay is
 * checked, the figures saved by the history are the baseline for those of the later run. The
 * simulated clock decides what the lobby shows: a start on a later day brings up the sign-in,
 * while a later hour of 6 March leaves the lobby uncovered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

// Three autoplayed races on 2026-03-06: a returning player whose lobby shows the sign-in, the tray and
// the coin counter, and whom the sign-in greets on the first start of each later day.
json History(const E2E::TempDir& dir) {
    const E2E::RunResult run =
        E2E::Run(dir, {"--autoplay", "--races", "3", "--clock", "2026-03-06T09:00:00Z"}, "history.json");
    // An ASSERT macro does not compile in a function that returns a value, so a failed run is
    // recorded here and the caller still goes on with its report.
    EXPECT_EQ(run.status, 0) << run.err;
    return run.report;
}

// A saved figure; 0 for one never written (the store's default).
int Saved(const json& report, const std::string& key) {
    // The key prefix is added here, so callers pass the bare name, such as "coin" for
    // TempoDrive_coin.
    return report.at("saved").value("TempoDrive_" + key, 0);
}

// Counts the "ue" events whose data holds the given text under the key. An event without the key
// compares as an empty string and so does not match a non-empty value; a field that is not text
// makes value() throw.
int CountUe(const json& report, const std::string& key, const std::string& value) {
    int n = 0;
    for (const json& event : report.at("analytics"))
        if (event.at("eventName") == "ue" && event.at("data").value(key, std::string()) == value)
            ++n;
    return n;
}

// Pads the day to two digits as the timestamp form needs: 7 gives 2026-03-07T09:00:00Z. The month
// is fixed, so the day must lie between 1 and 31.
std::string Day(int day) {
    return "2026-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "T09:00:00Z";
}

TEST(RewardsE2E, TheSignInOfThreeDaysPaysAHundredThenTyreTwelveThenThreeHundredAndOnceADay) {
    E2E::TempDir dir;
    const int before = Saved(History(dir), "coin");
    dir.Write("claim.json", R"({"actions": [{"view": "SignView", "after": 0.5, "click": "Main/BtnClaim"},
                                            {"at": 8, "quit": true}]})");
    // The second day adds no coins because its reward is the tyre looked for below.
    const int expected[] = {100, 0, 300};
    int coins = before;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        // Every turn of the loop starts the game anew on the same directory one day later, so the
        // coins and the sign-in count have to survive in the saved data for the next turn to pass.
        const E2E::RunResult run =
            E2E::Run(dir, {"--script", dir.File("claim.json"), "--clock", Day(7 + i)}, "day.json");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.report.at("exitReason"), "script-quit");
        // The expected balance is a running total: 100 above the history after the first day,
        // still 100 after the second and 400 after the third.
        coins += expected[i];
        EXPECT_EQ(Saved(run.report, "coin"), coins);
        EXPECT_EQ(Saved(run.report, "signTimes"), i + 1);
        // The day is counted from 1 within the year: 31 for January, 28 for February and 7 make
        // 66.
        EXPECT_EQ(Saved(run.report, "lastSignDay"), 66 + i);               // 7 March is day 66
        EXPECT_EQ(CountUe(run.report, "open_from", "passive_pop_up"), 2);  // show, click_claim
        EXPECT_EQ(CountUe(run.report, "ue_action", "click_claim"), 1);
        if (i == 1) {
            const json& tyres = run.report.at("saved").at("TempoDrive_allHasTyreSkinID");
            EXPECT_NE(std::find(tyres.begin(), tyres.end(), 12), tyres.end()) << tyres;
        }
        EXPECT_TRUE(E2E::UnexpectedErrors(run.report).empty()) << run.report.at("errorLines");
    }

    // Later on the third day the sign-in opens only from its button, and its claim is gone.
    dir.Write("again.json", R"({"actions": [
        {"state": "GameReadyState", "after": 1, "click": "Menu/BoxTray/BtnOpenBox", "in": "GameView"},
        {"state": "GameReadyState", "after": 2, "click": "Menu/BoxTray/Tray/BtnSign", "in": "GameView"},
        {"view": "SignView", "after": 0.5, "click": "Main/BtnClaim"}]})");
    const E2E::RunResult again =
        E2E::Run(dir, {"--script", dir.File("again.json"), "--clock", "2026-03-09T20:00:00Z"});
    // A script click that finds no usable control ends the run with status 3, so the failed last
    // action is itself the proof that a second claim is impossible. The script therefore needs no
    // quit action.
    EXPECT_EQ(again.status, 3);  // the claim button is hidden
    EXPECT_NE(again.err.find("BtnClaim"), std::string::npos) << again.err;
    // An opening from the button is logged as active_pop_up, unlike the automatic passive_pop_up
    // above. The count is one and not two because no claim follows the show.
    EXPECT_EQ(CountUe(again.report, "open_from", "active_pop_up"), 1);
    EXPECT_EQ(Saved(again.report, "coin"), coins);
    EXPECT_EQ(Saved(again.report, "signTimes"), 3);
}

TEST(RewardsE2E, TheDoubledFirstClaimPaysTwoHundredOnlyForAWatchedVideo) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "not watched");
        // Both cases need their own directory: a claim left in the save by the watched case would
        // spoil the unwatched one.
        E2E::TempDir dir;
        const int before = Saved(History(dir), "coin");
        dir.Write("double.json",
                  R"({"actions": [{"view": "SignView", "after": 0.5, "click": "Main/BtnDoubleClaim"},
                                                 {"at": 8, "quit": true}]})");
        std::vector<std::string> args = {"--script", dir.File("double.json"), "--clock", Day(7)};
        if (!watched)
            args.insert(args.end(), {"--sdk", "videoWatched=false"});
        const E2E::RunResult run = E2E::Run(dir, args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Saved(run.report, "coin"), before + (watched ? 200 : 0));
        EXPECT_EQ(Saved(run.report, "signTimes"), watched ? 1 : 0);
        // The press is logged whether or not the video is watched, so this event says nothing
        // about payment; the coins and signTimes above do.
        EXPECT_EQ(CountUe(run.report, "ue_action", "click_double_claim"), 1);
        // The view closes after a paid claim and stays open after an unwatched video, so SignView
        // must be among the open views exactly when watched is false.
        EXPECT_EQ(run.report.at("openViewsAtExit").dump().find("SignView") != std::string::npos, !watched);
    }
}

TEST(RewardsE2E,
     AWonRaceWithThreeKeysOpensTheChestRoomWhereThreeKeysOpenThreeChestsAndTheVideoAddsThreeOnce) {
    E2E::TempDir dir;
    const json history = History(dir);
    {
        // Three keys before the race (the road may add one; the room sets exactly three).
        Engine::PreferenceStore prefs(dir.File("data/prefs.sqlite"));
        prefs.SetInt("TempoDrive_keyCount", 3);
        // The keys must be on disk before the game starts on this directory, and the enclosing
        // braces destroy the store before that run begins.
        ASSERT_TRUE(prefs.Save());
    }
    // The touch starts the race, and the repeating cancel declines the revive offers that may come
    // up on the way. Cells 1, 5 and 9 use up the three keys, the video button brings three more,
    // and cell 2 spends one of those.
    dir.Write("chest.json", R"({"actions": [
        {"state": "GameReadyState", "after": 1, "touch": [0.5, 0.72]},
        {"view": "ReviveView", "after": 0.5, "repeat": true, "click": "Main/BtnCancel"},
        {"view": "GetTreasureView", "after": 0.5, "click": "Main/Treasures/Cell1"},
        {"view": "GetTreasureView", "after": 1.5, "click": "Main/Treasures/Cell5"},
        {"view": "GetTreasureView", "after": 2.5, "click": "Main/Treasures/Cell9"},
        {"view": "GetTreasureView", "after": 3.5, "click": "Main/BtnGetThreeKey"},
        {"view": "GetTreasureView", "after": 5.5, "click": "Main/Treasures/Cell2"},
        {"view": "GetTreasureView", "after": 7, "quit": true}]})");
    const E2E::RunResult run =
        E2E::Run(dir, {"--script", dir.File("chest.json"), "--clock", "2026-03-06T18:00:00Z", "--sdk",
                       R"(remoteConfig={"rc_pupop_keyrewardview":"1"})", "--max-seconds", "400"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.report.at("exitReason"), "script-quit");
    EXPECT_EQ(E2E::ViewCount(run.report.at("races").at(0), "GetTreasureView"), 1);
    // The actions are kept in the order they were logged, so the comparison below checks their
    // sequence as well as their number. It also fails if the video is offered and clicked a second
    // time.
    std::vector<std::string> actions;
    int paid = 0;
    for (const json& event : run.report.at("analytics")) {
        const json& data = event.at("data");
        if (event.at("eventName") == "ue" && data.value("scene", "") == "keyreward")
            actions.push_back(data.value("ue_action", ""));
        // Coins paid by the chests are summed from the events, since the test does not fix what a
        // chest holds. An event without "num" adds 0.
        if (event.at("eventName") == "obtain" && data.value("scene", "") == "sideshop")
            paid += data.value("num", 0);
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"show", "get_1_click", "get_2_click", "get_3_click",
                                                 "video_click", "get_4_click"}));
    EXPECT_EQ(Saved(run.report, "keyCount"), 2);  // 3 - 3 + 3 - 1
    const json& race = run.report.at("races").at(0);
    // The race's pay plus what the chests paid (coins, or 100 for a skin already owned).
    EXPECT_EQ(Saved(run.report, "getCoinFromGame"),
              Saved(history, "getCoinFromGame") + race.at("coins").get<int>() + paid);
    EXPECT_TRUE(E2E::UnexpectedErrors(run.report).empty()) << run.report.at("errorLines");
}

TEST(RewardsE2E, TheLobbyCoinCounterOpensTheOfferThatPaysTwoHundredFromAdverts) {
    E2E::TempDir dir;
    const json history = History(dir);
    dir.Write("coin.json", R"({"actions": [
        {"state": "GameReadyState", "after": 1, "click": "Menu/TopBar/Coin/BtnBuyCoin", "in": "GameView"},
        {"view": "GetCoinView", "after": 0.5, "click": "Main/BtnGetCoin"},
        {"at": 6, "quit": true}]})");
    // Not the first start of a day: no sign-in covers the lobby.
    const E2E::RunResult run =
        E2E::Run(dir, {"--script", dir.File("coin.json"), "--clock", "2026-03-06T18:00:00Z"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The balance and the advert counter both rise by 200, while getCoinFromGame must stay where
    // the history left it, so advert coins do not pass for race earnings.
    EXPECT_EQ(Saved(run.report, "coin"), Saved(history, "coin") + 200);
    EXPECT_EQ(Saved(run.report, "getCoinFromAd"), 200);
    EXPECT_EQ(Saved(run.report, "getCoinFromGame"), Saved(history, "getCoinFromGame"));
    EXPECT_EQ(CountUe(run.report, "scene", "coin_initiative_show"), 2);  // show, video_click
    // Counts the matching events instead of stopping at the first, so a payment logged twice fails
    // the test too.
    int obtained = 0;
    for (const json& event : run.report.at("analytics"))
        if (event.at("eventName") == "obtain" && event.at("data").value("scene", "") == "coinshop" &&
            event.at("data").value("num", 0) == 200)
            ++obtained;
    EXPECT_EQ(obtained, 1);
    bool property = false;
    for (const json& set : run.report.at("userProperties"))
        property |= set.dump().find("usercoin_num_buy") != std::string::npos;
    EXPECT_TRUE(property) << run.report.at("userProperties");
}

TEST(RewardsE2E, TheLobbyPvpButtonGoesThroughTheIntroOnceAndMatchingIntoAPvpRaceAndItsResult) {
    E2E::TempDir dir;
    // The returned report is not needed here; the call is made for the save it leaves in the
    // directory.
    History(dir);
    dir.Write("pvp.json", R"({"actions": [
        {"state": "GameReadyState", "after": 1, "click": "Menu/BoxTray/BtnOpenBox", "in": "GameView"},
        {"state": "GameReadyState", "after": 2, "click": "Menu/BoxTray/Tray/BtnPVP", "in": "GameView"},
        {"view": "TryPVPView", "after": 0.5, "click": "Main/BtnTry"},
        {"view": "PVPMatchView", "after": 7, "touch": [0.5, 0.72]},
        {"view": "ReviveView", "after": 0.5, "repeat": true, "click": "Main/BtnCancel"},
        {"view": "PVPSettlementView", "after": 2, "quit": true}]})");
    const E2E::RunResult run = E2E::Run(
        dir, {"--script", dir.File("pvp.json"), "--clock", "2026-03-06T18:00:00Z", "--max-seconds", "400"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.report.at("exitReason"), "script-quit");
    const json& races = run.report.at("races");
    // The first entry is the lobby race that was left for matching, and the second is the PVP race
    // itself. That is why the matching views are looked up in entry 0 and the result in entry 1.
    ASSERT_EQ(races.size(), 2u);
    // The value -1 stands for a view that was not seen. If LoadingView is missing, the difference
    // below is negative and fails the lower bound.
    double matchOpened = -1, loading = -1;
    for (const json& v : races.at(0).at("views")) {
        if (v.at("view") == "PVPMatchView")
            matchOpened = v.at("time");
        if (v.at("view") == "LoadingView")
            loading = v.at("time");
    }
    ASSERT_GE(matchOpened, 0);
    // Matching must last 3 to 5 seconds, with 0.05 of slack at both ends: opened at 10.0, it may
    // give way to loading from 12.95 to 15.05.
    EXPECT_GE(loading - matchOpened, 3.0 - 0.05);
    EXPECT_LE(loading - matchOpened, 5.0 + 0.05);
    const json& race = races.at(1);
    EXPECT_EQ(race.at("mode"), "pvp");
    EXPECT_EQ(E2E::ViewCount(race, "PVPSettlementView"), 1);
    EXPECT_EQ(race.at("pvp").at("playerName"), "Me");
    const std::string rival = race.at("pvp").at("competitorName");
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(rival.rfind("player", 0), 0u) << rival;
    EXPECT_GE(race.at("pvp").at("competitorHead").get<int>(), 1);
    EXPECT_LE(race.at("pvp").at("competitorHead").get<int>(), 4);
    // A win and a loss both pass, as the test asks only that the race came to an end.
    EXPECT_NE(race.at("outcome"), "unfinished");
    EXPECT_TRUE(E2E::UnexpectedErrors(run.report).empty()) << run.report.at("errorLines");
    // This saved flag must be off before the second run, which starts on the same directory and
    // expects no introduction.
    EXPECT_FALSE(run.report.at("saved").at("TempoDrive_firstOpenTryPVPDialog").get<bool>());

    // The introduction is shown once: the next press goes straight to matching.
    dir.Write("again.json", R"({"actions": [
        {"state": "GameReadyState", "after": 1, "click": "Menu/BoxTray/BtnOpenBox", "in": "GameView"},
        {"state": "GameReadyState", "after": 2, "click": "Menu/BoxTray/Tray/BtnPVP", "in": "GameView"},
        {"view": "PVPMatchView", "after": 1, "click": "Main/BtnExit"},
        {"at": 12, "quit": true}]})");
    const E2E::RunResult again =
        E2E::Run(dir, {"--script", dir.File("again.json"), "--clock", "2026-03-06T19:00:00Z"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(E2E::ViewCount(again.report.at("races").at(0), "TryPVPView"), 0);
    EXPECT_EQ(E2E::ViewCount(again.report.at("races").at(0), "PVPMatchView"), 1);
    EXPECT_EQ(again.report.at("races").size(), 1u);  // leaving matching started no race
}

}  // namespace
