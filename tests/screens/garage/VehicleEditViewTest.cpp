/*
 * Drives the garage screen through its rows and tabs, then checks the result in the vehicle and
 * user stores, in the rows' child nodes and in the reported events. Each test reads or changes
 * DBManager state, opens the view, finds rows by id under a content node and clicks them. Buying
 * or unlocking a vehicle also equips it, while selecting a paint only broadcasts a preview and
 * leaves the saved one alone. The view may need some frames before its rows exist, so Open runs
 * them before any lookup.
 */
#include "screens/garage/VehicleEditView.h"

#include <gtest/gtest.h>

#include <type_traits>
#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "screens/garage/ObjSelectVehicleItem.h"
#include "screens/garage/ObjSelectVehicleSkinItem.h"
#include "screens/hud/GameView.h"
#include "screens/reward/GetCoinView.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class VehicleEditViewTest : public ScreenFixture {
protected:
    VehicleEditView* Open() {
        VehicleEditView* view = OpenNow<VehicleEditView>();
        Frames(3);  // the icon atlases arrive and the rows are made
        return view;
    }
    // Scans the direct children of a content node for the row with the given id. The two row types
    // expose their id differently, vehicleTable().id against skinId(), so the branch is picked at
    // compile time and only the matching accessor has to exist. Children without a Row component
    // are skipped.
    template <class Row>
    Row* RowOf(Engine::Transform* content, int id) {
        for (int i = 0; i < content->childCount(); ++i) {
            auto* row = content->GetChild(i)->gameObject()->template GetComponent<Row>();
            if constexpr (std::is_same_v<Row, ObjSelectVehicleItem>) {
                if (row && row->vehicleTable().id == id)
                    return row;
            } else if (row && row->skinId() == id) {
                return row;
            }
        }
        // Null means no child carries the id, so callers assert on the result before using it.
        return nullptr;
    }
};

TEST_F(VehicleEditViewTest, RowsListOwnedVehiclesFirstAndACoinPurchaseEquipsAtOnce) {
    VehicleDB* garage = DBManager::vehicle();
    VehicleEditView* view = Open();
    ASSERT_NE(view, nullptr);
    // The row count is compared with the store's own table, so adding a vehicle to the data does
    // not break the test.
    const auto all = garage->GetAllVehicleTable(true);
    ASSERT_EQ(view->m_selectVehicleItems.size(), all.size());
    EXPECT_EQ(view->m_selectVehicleItems.front()->vehicleTable().id, 1);  // the one owned
    EXPECT_FLOAT_EQ(view->m_selectVehicleItems.front()->transform()->localScale().x, 0.8f);
    EXPECT_TRUE(ActiveAt(view->m_selectVehicleItems.front(), "ObjEquiped"));

    ObjSelectVehicleItem* row = RowOf<ObjSelectVehicleItem>(view->trsVehicleContent, 2);  // 600 coins
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextAt(row, "BtnUnlockByCoin/TxtPrice"), "600");
    EXPECT_EQ(TextAt(row, "TxtBuffValue"), "+5%");

    // One coin below the price of 600 is the tightest refusal: nothing may be bought and the
    // balance must stay at 599.
    DBManager::userInfo()->coin.setValue(599);
    ASSERT_TRUE(Click(row, "BtnUnlockByCoin"));
    EXPECT_FALSE(garage->HasVehicle(2));
    EXPECT_EQ(DBManager::userInfo()->coin.value(), 599);
    EXPECT_EQ(CountEvents("consume", "scene", "buy_skin_car"), 1);
    // The coin view is looked for only after a few frames, while the refusal itself is checked
    // right after the click.
    Frames(3);
    ASSERT_TRUE(IsOpen<GetCoinView>());
    EXPECT_EQ(ui->Get<GetCoinView>()->_enterTypeStr, "coin_not_enough_skin_car_show");
    ui->Close<GetCoinView>();

    // Exactly the price is enough, which shows the comparison admits equality: 600 - 600 leaves 0.
    DBManager::userInfo()->coin.setValue(600);
    ASSERT_TRUE(Click(row, "BtnUnlockByCoin"));
    EXPECT_EQ(DBManager::userInfo()->coin.value(), 0);
    EXPECT_TRUE(garage->HasVehicle(2));
    // Nothing equips the vehicle separately; the purchase alone moves the equipped id from 1 to 2.
    EXPECT_EQ(garage->equipedVehicleID.value(), 2);
    EXPECT_TRUE(ActiveAt(row, "ObjEquiped"));
    EXPECT_TRUE(ActiveAt(row, "ObjSelect"));
    EXPECT_FALSE(ActiveAt(view->m_selectVehicleItems.front(), "ObjEquiped"));  // every row follows
    EXPECT_TRUE(ActiveAt(view->m_selectVehicleItems.front(), "BtnEquip"));
    EXPECT_EQ(CountEvents("obtain", "scene", "sideshop"), 1);
    EXPECT_EQ(CountEvents("click_event", "scene", "skin_car_2"), 1);
}

TEST_F(VehicleEditViewTest, AVideoVehicleUnlocksWhenWatchedAndAFreeOneAlsoOffersTheVideo) {
    VehicleDB* garage = DBManager::vehicle();
    VehicleEditView* view = Open();
    ObjSelectVehicleItem* video = RowOf<ObjSelectVehicleItem>(view->trsVehicleContent, 4);  // unlock by video
    ObjSelectVehicleItem* free = RowOf<ObjSelectVehicleItem>(view->trsVehicleContent, 7);   // free, not owned
    ASSERT_TRUE(video && free);
    // A free vehicle that is not owned gets the video button instead of a coin button, the same
    // way in as the video vehicle.
    EXPECT_TRUE(ActiveAt(free, "BtnUnlockByAD"));
    EXPECT_FALSE(ActiveAt(free, "BtnUnlockByCoin"));
    ASSERT_TRUE(ActiveAt(video, "BtnUnlockByAD"));
    video->OnClickUnlockByAD();  // the row sits past the panel's right edge until scrolled
    // The unlock comes some frames after the click, once the video has run, so the test waits for
    // ownership instead of checking at once. By then the vehicle is equipped too.
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return garage->HasVehicle(4); }, 120));
    EXPECT_EQ(garage->equipedVehicleID.value(), 4);
    EXPECT_EQ(host().CallCount("showVideo"), 1);
}

TEST_F(VehicleEditViewTest, APaintIsPreviewedAndTheSavedPaintComesBackWhenTheTabCloses) {
    VehicleDB* garage = DBManager::vehicle();
    VehicleEditView* view = Open();
    // Starts at -1 because 0 is a real paint id, so the first expectation can tell a broadcast of
    // 0 from no broadcast.
    int previewed = -1;
    // The callback writes to a local by reference, so it has to be removed from the event centre
    // before this test returns.
    NimbusFramework::CallBack<int> spy([&](int id) { previewed = id; });
    NimbusFramework::EventCenter::AddListener(EventName::SelectVehicleSkin, spy);

    // Switching the toggle on is enough to open the paint page and broadcast the saved paint; no
    // row has been clicked yet.
    view->selectVehicleSkin->setIsOn(true);
    Frames(1);
    EXPECT_EQ(previewed, 0);  // the saved paint
    EXPECT_TRUE(view->selectVehicleSkinPage->activeSelf());
    auto* paint = RowOf<ObjSelectVehicleSkinItem>(view->trsVehicleSkinContent, 3);
    ASSERT_NE(paint, nullptr);
    // Made while its page was hidden, the row still shows its price and buy button.
    EXPECT_EQ(TextAt(paint, "BtnUnlockByCoin/TxtPrice"),
              std::to_string(garage->GetVehicleSkinTable(3).price));
    EXPECT_TRUE(ActiveAt(paint, "BtnUnlockByCoin"));
    EXPECT_NE(paint->image->sprite(), nullptr);
    ASSERT_TRUE(Click(paint, "BtnSelect"));
    EXPECT_EQ(previewed, 3);
    EXPECT_TRUE(ActiveAt(paint, "ObjSelect"));
    EXPECT_EQ(garage->GetCurrentSaveVehicleTable().vehicleSkinID, 0);  // previewed, not equipped

    // The two tabs exclude each other: turning the vehicle toggle on hides the paint page, and the
    // stored paint is still 0.
    view->selectVehicle->setIsOn(true);  // the paint tab closes
    EXPECT_FALSE(view->selectVehicleSkinPage->activeSelf());
    EXPECT_EQ(garage->GetCurrentSaveVehicleTable().vehicleSkinID, 0);
    NimbusFramework::EventCenter::RemoveListener(EventName::SelectVehicleSkin, spy);
}

TEST_F(VehicleEditViewTest, WithAMotorbikeEquippedThePaintAndTyreTabsNeverOpen) {
    VehicleDB* garage = DBManager::vehicle();
    // The bike is made the current vehicle before the view opens; the assertion below confirms
    // that the unlock call also equipped it.
    garage->UnlockVehicle(5, true);  // a motorbike
    ASSERT_EQ(garage->GetCurrentVehicleTable().vehicleType, VehicleType::Moto);
    VehicleEditView* view = Open();
    // Capturing starts after the view is open, so the count at the end covers the two tab clicks:
    // one refusal message each, 2 in all.
    TestSupport::LogCapture log;
    ASSERT_TRUE(Click(view, "Main/Tabs/TogPaint"));
    // A refused tab must hand the selection back, so the vehicle toggle and its page stay on.
    EXPECT_TRUE(view->selectVehicle->isOn());
    EXPECT_FALSE(view->selectVehicleSkin->isOn());
    EXPECT_FALSE(view->selectVehicleSkinPage->activeSelf());
    EXPECT_TRUE(view->selectVehiclePage->activeSelf());
    ASSERT_TRUE(Click(view, "Main/Tabs/TogTyre"));
    EXPECT_FALSE(view->selectTyprSkinPage->activeSelf());
    EXPECT_TRUE(view->selectVehicle->isOn());
    EXPECT_EQ(
        log.Count(LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::Not_supported_yet)),
        2);
}

TEST_F(VehicleEditViewTest, CloseHidesTheViewAndBringsTheLobbyDragHintBack) {
    GameView* lobby = OpenNow<GameView>();
    ASSERT_NE(lobby, nullptr);
    // The view is opened through the lobby's own button, because closing it has to restore
    // something in the lobby.
    lobby->OnClickVehicleSkin();
    Frames(3);
    ASSERT_TRUE(IsOpen<VehicleEditView>());
    VehicleEditView* view = ui->Get<VehicleEditView>();
    ASSERT_TRUE(Click(view, "Main/BtnClose"));
    // Closing deactivates the game object but keeps the view registered as open, so IsOpen alone
    // cannot tell whether it is visible.
    EXPECT_TRUE(IsOpen<VehicleEditView>());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(lobby->_trsFingerMove->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ScreenTests
