/*
 * Tests the garage: which vehicles, paints and tyres are owned, what is equipped, and how that is
 * saved. Two sources meet here, the read-only rows of the shipped catalogue and the player's saved
 * entries, each of which ties a vehicle to its paint and tyre. The equipped ID is a separate
 * value, so it can name a vehicle that has no entry. Tests that change the save compare its JSON
 * text or call Restart() and read the store again.
 */
#include "data/vehicle/VehicleDB.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "data/store/DBManager.h"
#include "framework/save/SaveKit.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;
using NimbusFramework::SaveKit;

class VehicleDBTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
    }
    VehicleDB& garage() { return *DBManager::vehicle(); }

    // Reduces the rows of any table with an id field to their IDs in the same order, so vehicle,
    // paint and tyre lists can be compared as plain vectors.
    template <class Row>
    static std::vector<int> Ids(const std::vector<Row>& rows) {
        std::vector<int> ids;
        for (const Row& row : rows)
            ids.push_back(row.id);
        return ids;
    }
};

// Runs a look-up that is expected to fail and returns the text of its out_of_range exception.
// Other exception types are not caught here and fail the calling test.
std::string MessageOf(const std::function<void()>& lookUp) {
    try {
        lookUp();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "";
}

TEST_F(VehicleDBTest, LookUpsOfRowsOutsideTheCatalogueFailWithThePlayerLogTexts) {
    EXPECT_EQ(garage().GetVehicleTable(2).name, "Bassline Coupe");
    // A new profile has vehicle 1 equipped, so the current row is the row with ID 1.
    EXPECT_EQ(garage().GetCurrentVehicleTable().id, 1);
    EXPECT_EQ(MessageOf([&] { garage().GetVehicleTable(99); }), "没有ID为99的载具.");
    // Row 20 exists in the file but is not valid: it is not in the catalogue at all.
    EXPECT_EQ(MessageOf([&] { garage().GetVehicleTable(20); }), "没有ID为20的载具.");
    EXPECT_EQ(MessageOf([&] { garage().GetVehicleSkinTable(99); }), "不存在id为99的载具皮肤");
    EXPECT_EQ(MessageOf([&] { garage().GetTyreSkinTable(99); }), "不存在id为99的轮胎皮肤.");

    const auto all = Ids(garage().GetAllVehicleTable(true));
    EXPECT_EQ(all.size(), 40u);
    EXPECT_EQ(std::count(all.begin(), all.end(), 20), 0);
}

TEST_F(VehicleDBTest, AnEquippedVehicleTheCatalogueDoesNotKnowIsRepairedOnceToTheStarter) {
    // setValue() stores the ID without a check; it is compared with the catalogue at the next
    // start.
    garage().equipedVehicleID.setValue(999);
    TestSupport::LogCapture log;
    Restart();
    EXPECT_EQ(garage().equipedVehicleID.value(), VehicleDB::kStarterVehicleId);
    EXPECT_EQ(garage().GetCurrentVehicleTable().id, 1);
    EXPECT_EQ(log.Count("装备的载具不存在，已改为载具 1：999"), 1);

    Restart();
    // The same capture has run through both restarts, so the count stays at 1 only if the second
    // start found the repaired ID in the save.
    EXPECT_EQ(log.Count("装备的载具不存在"), 1) << "repaired for good";
}

TEST_F(VehicleDBTest, UnlockingStoresEachVehicleOnceAndEquipsOnRequest) {
    TestSupport::LogCapture log;
    garage().UnlockVehicle(7, false);
    garage().UnlockVehicle(3, true);
    // Vehicle 7 is already owned, so this call only logs that. Its request to equip is dropped as
    // well, and vehicle 3 stays equipped.
    garage().UnlockVehicle(7, true);
    EXPECT_EQ(garage().equipedVehicleID.value(), 3);
    EXPECT_EQ(
        SaveKit::GetString("TempoDrive_allHasVehicle"),
        R"([{"vehicleID":1,"vehicleSkinID":0,"tyreSkinID":0},{"vehicleID":7,"vehicleSkinID":0,"tyreSkinID":0},)"
        R"({"vehicleID":3,"vehicleSkinID":0,"tyreSkinID":0}])");
    EXPECT_EQ(log.Count("解锁载具7."), 1);
    EXPECT_EQ(log.Count("已经拥有ID为7的载具."), 1);

    // Owned first, then the others, each in catalogue order.
    const auto sorted = Ids(garage().GetAllVehicleTable(false));
    EXPECT_EQ(std::vector<int>(sorted.begin(), sorted.begin() + 5), (std::vector<int>{1, 3, 7, 2, 4}));
}

TEST_F(VehicleDBTest, EachOwnedVehicleRemembersItsOwnPaintAndTyre) {
    TestSupport::LogCapture log;
    garage().UnlockVehicle(2, false);
    garage().UnlockVehicleSkin(5, true);  // on vehicle 1, the equipped one
    garage().UnlockTyreSkin(12, true);
    garage().UnlockVehicleSkin(5, true);
    EXPECT_EQ(log.Count("解锁载具皮肤:5"), 2);  // once as "解锁载具皮肤:5", once inside "已经解锁载具皮肤:5"
    EXPECT_EQ(log.Count("已经解锁载具皮肤:5"), 1);
    EXPECT_EQ(log.Count("解锁轮胎皮肤:12"), 1);
    EXPECT_EQ(SaveKit::GetString("TempoDrive_allHasVehicleSkinID"), "[0,5]");
    EXPECT_EQ(SaveKit::GetString("TempoDrive_allHasTyreSkinID"), "[0,12]");

    // Equipping wrote paint 5 and tyre 12 into the entry of vehicle 1 alone; vehicle 2, although
    // owned, keeps 0 and 0.
    EXPECT_EQ(garage().GetSaveVehicleTable(1), SaveVehicleTable(1, 5, 12));
    EXPECT_EQ(garage().GetSaveVehicleTable(2), SaveVehicleTable(2, 0, 0));

    garage().EquipVehicle(2, false);
    EXPECT_EQ(garage().GetCurrentSaveVehicleTable(), SaveVehicleTable(2, 0, 0));
    // Owned tyres are shared by all vehicles, so tyre 12 can go on vehicle 2 although it was
    // unlocked while vehicle 1 was equipped.
    garage().EquipTyreSkin(12);
    garage().EquipVehicleSkin(9);  // not owned: nothing
    garage().EquipVehicle(1, false);
    EXPECT_EQ(garage().GetCurrentSaveVehicleTable(), SaveVehicleTable(1, 5, 12));

    Restart();
    // Vehicle 2 comes back with tyre 12 and without paint 9, which was never owned.
    EXPECT_EQ(DBManager::vehicle()->GetSaveVehicleTable(2), SaveVehicleTable(2, 0, 12));
    EXPECT_EQ(DBManager::vehicle()->equipedVehicleID.value(), 1);
}

TEST_F(VehicleDBTest, AVehicleNotOwnedIsEquippedOnlyByForceAndThenHasAnUnsavedEntry) {
    garage().EquipVehicle(9, false);
    EXPECT_EQ(garage().equipedVehicleID.value(), 1);

    // Force changes the equipped ID and nothing else: vehicle 9 is still not owned and gets no
    // saved entry.
    garage().EquipVehicle(9, true);
    EXPECT_EQ(garage().equipedVehicleID.value(), 9);
    EXPECT_FALSE(garage().HasVehicle(9));
    // With no entry to return, the answer is a blank one whose vehicle ID is 0, not 9. The
    // catalogue row is still found by the equipped ID.
    EXPECT_EQ(garage().GetCurrentSaveVehicleTable(), SaveVehicleTable(0, 0, 0));
    EXPECT_EQ(garage().GetCurrentVehicleTable().id, 9);

    garage().UnlockVehicleSkin(4, true);  // owned now, but there is no entry to wear it
    EXPECT_EQ(garage().GetSaveVehicleTable(1), SaveVehicleTable(1, 0, 0));
    // Only the starter's entry exists, so neither the forced equip nor the paint unlock added one.
    EXPECT_EQ(garage().allHasVehicle.value().size(), 1u);
}

TEST_F(VehicleDBTest, SkinListsPutOwnedOnesFirstWhereTheFlagAsks) {
    garage().UnlockVehicleSkin(3, false);
    garage().UnlockTyreSkin(2, false);
    const auto paints = Ids(garage().GetAllVehicleSkinTable(true));
    EXPECT_EQ(std::vector<int>(paints.begin(), paints.begin() + 4), (std::vector<int>{0, 3, 1, 2}));
    const auto catalogue = Ids(garage().GetAllVehicleSkinTable(false));
    EXPECT_EQ(std::vector<int>(catalogue.begin(), catalogue.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    // The flag works the other way round from the paint list: here false puts the owned tyres 0
    // and 2 first, while for paints true does.
    const auto tyres = Ids(garage().GetAllTyreSkinTables(false));
    EXPECT_EQ(std::vector<int>(tyres.begin(), tyres.begin() + 4), (std::vector<int>{0, 2, 1, 3}));
}

TEST_F(VehicleDBTest, TheRandomLockedVehicleIsNeverOwnedNorInvalidAndIsMinusOneWhenAllAreOwned) {
    garage().UnlockVehicle(2, false);
    std::set<int> drawn;
    // If all 38 candidates are equally likely, one given ID is missed in 400 draws with a chance
    // of about 0.00002, so a complete set fails to appear less than once in a thousand runs.
    for (int i = 0; i < 400; ++i)
        drawn.insert(garage().GetRandomLockVehicleID());
    EXPECT_EQ(drawn.size(), 38u);  // 40 valid vehicles, two owned: every one of the rest comes up
    EXPECT_EQ(drawn.count(1) + drawn.count(2) + drawn.count(20) + drawn.count(-1), 0u);

    for (const VehicleTable& row : garage().GetAllVehicleTable(true))
        garage().UnlockVehicle(row.id, false);
    // Callers must check for -1 before they use the result as a vehicle ID.
    EXPECT_EQ(garage().GetRandomLockVehicleID(), -1);
}

// Guards the shipped catalogue against edits: if one of these rows were removed or made invalid,
// its look-up would throw out_of_range.
TEST_F(VehicleDBTest, TheRowsTheGameNamesByIdExist) {
    // Vehicle 1 (owned from the start), 11 and tyre 12 (sign-in rewards), 31 (rating reward).
    for (int id : {1, 11, 31})
        EXPECT_NO_THROW(garage().GetVehicleTable(id)) << id;
    EXPECT_NO_THROW(garage().GetTyreSkinTable(12));
    EXPECT_NO_THROW(garage().GetVehicleSkinTable(0));
}

}  // namespace
