/*
 * Checks the treasure room and the weighted draw behind it. Keys limit how many chests open, a
 * video adds a second set of keys, and each opened chest pays a vehicle part or coins into the
 * databases. Tests that need a known prize replace the room's rows and their sum before clicking,
 * while the draw itself is tested apart from the view, both for its odds and for how it reads a
 * faulty table.
 */
#include "screens/reward/GetTreasureView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "screens/reward/TreasureDraw.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class GetTreasureViewTest : public ScreenFixture {
protected:
    UserInfoDB* user() { return DBManager::userInfo(); }
    // Takes an index from 0, while the cells in the view are numbered from 1: CellPath(0) is
    // Cell1.
    std::string CellPath(int i) { return "Main/Treasures/Cell" + std::to_string(i + 1); }
    // Each active mark adds 1 to the count. All six slots are looked at, so marks in the second
    // row of keys count as well.
    int MarkedKeys(GetTreasureView* room) {
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += ActiveAt(room, "Main/Keys/Slot" + std::to_string(i + 1) + "/Mark");
        return n;
    }
};

TEST_F(GetTreasureViewTest, ThreeKeysOpenThreeChestsThenTheVideoAddsThreeMoreOnce) {
    // More keys than a set holds: by the time the room is open, the 5 must have come down to 3.
    user()->SetKeyCount(5);
    GetTreasureView* room = OpenNow<GetTreasureView>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(user()->KeyCount(), 3);
    EXPECT_EQ(MarkedKeys(room), 3);
    EXPECT_FALSE(ActiveAt(room, "Main/Keys/Slot4"));
    // Both ways out stay hidden while there are keys left and appear after the third chest.
    EXPECT_FALSE(ActiveAt(room, "Main/BtnClose"));
    EXPECT_FALSE(ActiveAt(room, "Main/BtnNextLevel"));
    EXPECT_EQ(CountEvents("ue", "ue_action", "show"), 1);

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Click(room, CellPath(i) + "/ImgTreasure")) << i;
        EXPECT_FALSE(ActiveAt(room, CellPath(i) + "/ImgTreasure"));
        EXPECT_TRUE(ActiveAt(room, CellPath(i) + "/Effect"));  // mid-opening
        // Lets the opening effect finish, since the award or coin image is checked only after it.
        Frames(60);
        // The prize is drawn at random here, so either kind of image is accepted.
        EXPECT_TRUE(ActiveAt(room, CellPath(i) + "/ImgAward") || ActiveAt(room, CellPath(i) + "/ImgCoin"))
            << i;
        EXPECT_EQ(CountEvents("ue", "ue_action", "get_" + std::to_string(i + 1) + "_click"), 1);
    }
    EXPECT_EQ(user()->KeyCount(), 0);
    EXPECT_EQ(MarkedKeys(room), 0);
    EXPECT_TRUE(ActiveAt(room, "Main/BtnClose"));
    EXPECT_TRUE(ActiveAt(room, "Main/BtnNextLevel"));

    // No key left: a fourth chest stays shut.
    TestSupport::LogCapture log;
    // The click itself is still received and returns true; what must not happen is that the chest
    // opens.
    EXPECT_TRUE(Click(room, CellPath(3)));
    EXPECT_TRUE(ActiveAt(room, CellPath(3) + "/ImgTreasure"));
    EXPECT_EQ(room->m_OpenCount, 3);

    ASSERT_TRUE(Click(room, "Main/BtnGetThreeKey"));
    ASSERT_TRUE(FramesUntil([&] { return user()->KeyCount() == 3; }, 120));
    EXPECT_FALSE(ActiveAt(room, "Main/BtnGetThreeKey"));
    // The second set adds slots 4 to 6, but only the three new keys are marked.
    EXPECT_TRUE(ActiveAt(room, "Main/Keys/Slot6"));
    EXPECT_EQ(MarkedKeys(room), 3);
    // Tries all six chests that are still shut with only three keys, so the click results are
    // ignored and the total below decides: 3 + 3 = 6.
    for (int i = 3; i < 9; ++i)
        Click(room, CellPath(i));
    Frames(60);
    EXPECT_EQ(room->m_OpenCount, 6);  // at most six chests a visit
    ASSERT_TRUE(Click(room, "Main/BtnClose"));
    EXPECT_FALSE(IsOpen<GetTreasureView>());
    EXPECT_EQ(CountEvents("ue", "ue_action", "close_click"), 1);
}

TEST_F(GetTreasureViewTest, AnOwnedPaintPaysAHundredCoins) {
    GetTreasureView* room = OpenNow<GetTreasureView>();
    ASSERT_NE(room, nullptr);
    const int paint = 2;
    DBManager::vehicle()->UnlockVehicleSkin(paint, true);
    ASSERT_TRUE(DBManager::vehicle()->HasVehicleSkin(paint));
    // With a single row the draw can give nothing but this paint.
    room->m_TreasureTables = {TreasureTable{1, TreasureTable::TreasureType::Paint, paint, 1.0f}};
    // The draw scales its random number by this sum, so it has to match the weights of the rows
    // put in above.
    room->m_Sum = 1.0f;
    ASSERT_TRUE(Click(room, CellPath(4)));
    Frames(60);
    EXPECT_EQ(user()->coin.value(), 100);
    EXPECT_EQ(user()->getCoinFromGame.value(), 100);
    // An owned paint shows its coin value in the cell in place of the award image.
    EXPECT_EQ(TextAt(room, CellPath(4) + "/ImgCoin/TxtCoinCount"), "100");
    EXPECT_FALSE(ActiveAt(room, CellPath(4) + "/ImgAward"));
    EXPECT_EQ(CountEvents("obtain", "scene", "sideshop"), 1);

    // A new tyre is unlocked and equipped instead.
    room->m_TreasureTables = {TreasureTable{1, TreasureTable::TreasureType::Tyre, 9, 1.0f}};
    // Checked before the click, so that owning the tyre afterwards can only come from this chest.
    // m_Sum stays at 1 because the new row has the same weight.
    ASSERT_FALSE(DBManager::vehicle()->HasTyreSkin(9));
    ASSERT_TRUE(Click(room, CellPath(5)));
    Frames(60);
    EXPECT_TRUE(DBManager::vehicle()->HasTyreSkin(9));
    EXPECT_EQ(DBManager::vehicle()->GetCurrentSaveVehicleTable().tyreSkinID, 9);
    EXPECT_TRUE(ActiveAt(room, CellPath(5) + "/ImgAward"));
    // Still the 100 from the paint: a new part brings no coins on top.
    EXPECT_EQ(user()->coin.value(), 100);
}

TEST_F(GetTreasureViewTest, TheDrawHitsEachRowInProportionToItsWeight) {
    const TreasureDraw draw = TreasureDraw::Load();
    ASSERT_FALSE(draw.rows().empty());
    // A fixed seed gives the same draws on every run, so the result does not vary by chance.
    Engine::Random::Seed(20261225);
    std::map<int, int> hits;
    // At this count the standard deviation of a row's share is at most about 0.0016, so the
    // tolerance of 0.01 leaves more than six of them.
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const TreasureTable* row = draw.Pick(Engine::Random::value());
        ASSERT_NE(row, nullptr);
        // A row that is never drawn has no entry, and reading it below then yields 0, which fails
        // for any row with a weight share above 0.01.
        ++hits[row->id];
    }
    for (const TreasureTable& row : draw.rows())
        EXPECT_NEAR(static_cast<double>(hits[row.id]) / kDraws, row.radio / draw.sum(), 0.01) << row.id;

    // A running total that never reaches r x sum awards nothing.
    EXPECT_EQ(TreasureDraw::Pick(draw.rows(), draw.sum() * 1.001f, 1.0f), nullptr);
    // With no rows the target is 0 x 0.5 = 0, and the answer must still be null instead of a row
    // that does not exist.
    EXPECT_EQ(TreasureDraw::Pick({}, 0.0f, 0.5f), nullptr);
}

TEST_F(GetTreasureViewTest, BadRowsAreLoggedWithFileAndRowAndSkipped) {
    TestSupport::LogCapture log;
    const TreasureDraw draw = TreasureDraw::Parse("Config/TreasureTable.json", R"([
        {"id": 1, "type": 2, "value": 20, "radio": 3},
        {"id": 2, "type": 2, "value": 50, "radio": -1},
        {"id": 3, "type": 2, "value": 50, "radio": "heavy"},
        {"id": 4, "type": 7, "value": 1, "radio": 1},
        {"id": 5, "type": 0, "value": 3},
        {"id": 1, "type": 0, "value": 3, "radio": 1},
        {"id": 6, "type": 1, "value": 5, "radio": 1.5}
    ])");
    // Only the first and last rows survive. The others fail through a negative weight, a weight
    // given as text, a type of 7, a missing weight and an id that is already taken.
    ASSERT_EQ(draw.rows().size(), 2u);
    EXPECT_EQ(draw.rows()[0].id, 1);
    EXPECT_EQ(draw.rows()[1].id, 6);
    // 3 + 1.5: skipped rows must not add to the sum, or the odds of the good ones would shift.
    EXPECT_FLOAT_EQ(draw.sum(), 4.5f);
    // Rows are numbered by their place in the file, counted from 1, not by id: the sixth row is
    // the one that repeats id 1.
    for (int row : {2, 3, 4, 5, 6})
        EXPECT_TRUE(log.Contains("配置表 Config/TreasureTable.json 第" + std::to_string(row) + "条")) << row;

    // An empty array, an object where an array is expected and text that is not JSON all end as a
    // draw with no rows, and picking from it gives null.
    for (const char* empty : {"[]", "{\"rows\": 1}", "not json"}) {
        const TreasureDraw none = TreasureDraw::Parse("Config/TreasureTable.json", empty);
        EXPECT_TRUE(none.rows().empty()) << empty;
        EXPECT_EQ(none.Pick(0.5f), nullptr) << empty;
    }
}

}  // namespace
}  // namespace ScreenTests
