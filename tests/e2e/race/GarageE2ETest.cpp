#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

// Evening of the day the history was played: the sign-in does not cover the lobby.
const char* kEvening = "2026-03-06T18:00:00Z";

// Two autoplayed races on the morning of 2026-03-06 (the lobby shows its garage button from the third
// race on), then the given coin balance.
void ReturningPlayerWithCoins(const E2E::TempDir& dir, int coins) {
    const E2E::RunResult history =
        E2E::Run(dir, {"--autoplay", "--races", "2", "--clock", "2026-03-06T09:00:00Z"}, "history.json");
    ASSERT_EQ(history.status, 0) << history.err;
    Engine::PreferenceStore prefs(dir.File("data/prefs.sqlite"));
    prefs.SetInt("TempoDrive_coin", coins);
    ASSERT_TRUE(prefs.Save());
}

// The lobby's garage button, then the given actions in the side garage.
std::string InSideGarage(const std::string& actions) {
    return std::string(R"({"actions": [
        {"state": "GameReadyState", "after": 1, "click": "Menu/BtnVehicleSkin", "in": "GameView"},)") +
           actions + "]}";
}

int CountEvents(const json& report, const std::string& name, const std::string& key,
                const std::string& value) {
    int n = 0;
    for (const json& event : report.at("analytics"))
        if (event.at("eventName") == name && event.at("data").value(key, std::string()) == value)
            ++n;
    return n;
}

const std::string kVehicles = "Main/PageVehicle/Viewport/Content/";
const std::string kPaints = "Main/PagePaint/Viewport/Content/";

TEST(GarageE2E, ACarBoughtInTheSideGarageIsEquippedAtOnceAndRacesNextAndAPaintPreviewEndsWithItsTab) {
    E2E::TempDir dir;
    ReturningPlayerWithCoins(dir, 600);  // exactly the price of vehicle 2

    // Buy: the lobby vehicle is the new car at once; a paint row then previews its colour on it.
    dir.Write("buy.json", InSideGarage(R"(
        {"view": "VehicleEditView", "after": 1, "click": ")" +
                                       kVehicles + R"(Vehicle2/BtnUnlockByCoin"},
        {"view": "VehicleEditView", "after": 2, "click": "Main/Tabs/TogPaint"},
        {"view": "VehicleEditView", "after": 3, "click": ")" +
                                       kPaints + R"(Paint3/BtnSelect"},
        {"view": "VehicleEditView", "after": 4, "quit": true})"));
    const E2E::RunResult buy = E2E::Run(dir, {"--script", dir.File("buy.json"), "--clock", kEvening});
    ASSERT_EQ(buy.status, 0) << buy.err;
    ASSERT_EQ(buy.report.at("exitReason"), "script-quit") << buy.report.at("failures");
    EXPECT_EQ(buy.report.at("saved").at("TempoDrive_equipedVehicleID"), 2);
    EXPECT_EQ(buy.report.at("saved").at("TempoDrive_coin"), 0);
    EXPECT_EQ(buy.report.at("lobbyVehicle"), json({{"vehicle", 2}, {"paint", 3}, {"tyre", 0}}));
    EXPECT_EQ(CountEvents(buy.report, "consume", "scene", "buy_skin_car"), 1);
    EXPECT_EQ(CountEvents(buy.report, "obtain", "scene", "sideshop"), 1);

    // The same preview, then the vehicle tab: the saved paint is back on the car.
    dir.Write("preview.json", InSideGarage(R"(
        {"view": "VehicleEditView", "after": 1, "click": "Main/Tabs/TogPaint"},
        {"view": "VehicleEditView", "after": 2, "click": ")" +
                                           kPaints + R"(Paint3/BtnSelect"},
        {"view": "VehicleEditView", "after": 3, "click": "Main/Tabs/TogVehicle"},
        {"view": "VehicleEditView", "after": 4, "click": "Main/BtnClose"},
        {"view": "VehicleEditView", "after": 5, "quit": true})"));
    const E2E::RunResult preview = E2E::Run(dir, {"--script", dir.File("preview.json"), "--clock", kEvening});
    ASSERT_EQ(preview.status, 0) << preview.err;
    ASSERT_EQ(preview.report.at("exitReason"), "script-quit") << preview.report.at("failures");
    EXPECT_EQ(preview.report.at("lobbyVehicle"), json({{"vehicle", 2}, {"paint", 0}, {"tyre", 0}}));
    EXPECT_EQ(preview.report.at("saved").at("TempoDrive_coin"), 0) << "a preview buys nothing";

    // The next race is driven in the bought car.
    const E2E::RunResult race =
        E2E::Run(dir, {"--autoplay", "--races", "1", "--clock", kEvening, "--max-seconds", "600"});
    ASSERT_EQ(race.status, 0) << race.err;
    ASSERT_EQ(race.report.at("races").size(), 1u);
    EXPECT_EQ(race.report.at("races")[0].at("vehicle"), 2);
    EXPECT_TRUE(E2E::UnexpectedErrors(race.report).empty()) << race.report.at("errorLines");
}

TEST(GarageE2E, WithAMotorbikeEquippedThePaintTabNeverOpensAndTheToastSaysSo) {
    E2E::TempDir dir;
    ReturningPlayerWithCoins(dir, 1200);  // vehicle 5, a motorbike
    // Its row is the sixth (owned vehicles 1 and 7 first): the list is swiped left to it. After the
    // refused tab the paint rows are out of reach: the click on one stops the script.
    dir.Write("moto.json", InSideGarage(R"(
        {"view": "VehicleEditView", "after": 0.5, "drag": {"from": [0.9, 0.9], "by": [-0.6, 0], "seconds": 0.6}},
        {"view": "VehicleEditView", "after": 2, "click": ")" +
                                        kVehicles + R"(Vehicle5/BtnUnlockByCoin"},
        {"view": "VehicleEditView", "after": 3, "click": "Main/Tabs/TogPaint"},
        {"view": "VehicleEditView", "after": 4, "click": ")" +
                                        kPaints + R"(Paint3/BtnSelect"},
        {"view": "VehicleEditView", "after": 5, "quit": true})"));
    const E2E::RunResult run = E2E::Run(dir, {"--script", dir.File("moto.json"), "--clock", kEvening});
    EXPECT_EQ(run.report.at("saved").at("TempoDrive_equipedVehicleID"), 5);
    EXPECT_EQ(run.report.at("lobbyVehicle").at("vehicle"), 5);
    EXPECT_EQ(run.report.at("exitReason"), "script-failed");
    EXPECT_NE(run.report.at("failures").dump().find("Paint3"), std::string::npos)
        << run.report.at("failures");
    EXPECT_EQ(CountEvents(run.report, "ue", "scene", "side_skin_car_paint_show"), 0);
    const std::vector<std::string> tips = run.report.at("tips").get<std::vector<std::string>>();
    ASSERT_EQ(tips.size(), 1u) << run.report.at("tips");
    const std::vector<std::string> notSupported = {"Not supported yet", "该功能暂不支持", "此功能暫不支援"};
    EXPECT_NE(std::find(notSupported.begin(), notSupported.end(), tips[0]), notSupported.end()) << tips[0];
}

TEST(GarageE2E, AVehicleTriedFromTheOfferDrivesTheNextRaceAndTheGarageKeepsTheEquippedOne) {
    E2E::TempDir dir;
    // Five won races: the sixth lobby offers a locked vehicle to try.
    const E2E::RunResult history =
        E2E::Run(dir, {"--autoplay", "--races", "5", "--clock", "2026-03-06T09:00:00Z"}, "history.json");
    ASSERT_EQ(history.status, 0) << history.err;
    const int equipped = history.report.at("saved").at("TempoDrive_equipedVehicleID").get<int>();
    dir.Write("try.json", R"({"actions": [
        {"view": "RecommendVehicleView", "after": 1, "click": "Main/BtnTryVehicle"},
        {"state": "GameReadyState", "after": 4, "touch": [0.5, 0.72]},
        {"view": "ReviveView", "after": 0.5, "repeat": true, "click": "Main/BtnCancel"},
        {"view": "SettlementView", "after": 1, "quit": true}]})");
    const E2E::RunResult run =
        E2E::Run(dir, {"--script", dir.File("try.json"), "--clock", kEvening, "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.report.at("exitReason"), "script-quit") << run.report.at("failures");
    const json& race = run.report.at("races").at(0);
    EXPECT_EQ(E2E::States(race).back(), "GameSettlementState");
    EXPECT_EQ(E2E::ViewCount(race, "RecommendVehicleView"), 1);
    const int tried = run.report.at("lobbyVehicle").at("vehicle").get<int>();
    EXPECT_NE(tried, equipped);
    for (const json& owned : run.report.at("saved").at("TempoDrive_allHasVehicle"))
        EXPECT_NE(owned.at("vehicleID").get<int>(), tried) << "a trial gives nothing away";
    EXPECT_EQ(run.report.at("saved").at("TempoDrive_equipedVehicleID"), equipped);
}

}  // namespace
