/*
 * Carries the steps that garage purchases have in common. TryPay just moves the coins; the caller
 * unlocks the item and then sends the consume and obtain reports, or on false calls ShowShortage.
 * The class holds no state: the balance lives in the user store, and the reports are built from
 * the arguments.
 */
#include "screens/garage/GarageShop.h"

#include <any>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "framework/audio/AudioSystem.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/reward/GetCoinView.h"
#include "sdk/analytics/SS_ClickEventAttr.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/Tally_Consume.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_Obtain.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

bool GarageShop::TryPay(int price) {
    UserInfoDB* user = DBManager::userInfo();
    // The balance may reach zero but not go below: 100 coins pay a price of 100 and leave 0, while
    // 99 give false and stay untouched.
    if (user->coin.value() < price)
        return false;
    user->coin.setValue(user->coin.value() - price);
    return true;
}

void GarageShop::ShowShortage(const std::string& coinViewScene) {
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_coinLock);
    NimbusFramework::UISystem::Instance()->Open<GetCoinView>({}, {std::any(coinViewScene)});
}

void GarageShop::ReportConsume(int num, const std::string& scene, int typeId) {
    KVItems items;
    items.Set(Tally_Consume::name, Tally_Consume::coin)
        .Set(Tally_Consume::num, num)
        .Set(Tally_Consume::scene, scene);
    // The default -1 leaves the type out, while 0 still counts as an id. An id of 7 is sent as
    // "7_1".
    if (typeId >= 0)
        items.Set(Tally_Consume::typename_, std::to_string(typeId) + "_1");
    SDKExtension::Report(Tally_Event::consume, items, EventLevel::Level_10);
}

void GarageShop::ReportObtain(const std::string& name, bool isMainShop) {
    SDKExtension::Report(
        Tally_Event::obtain,
        KVItems()
            .Set(Tally_Obtain::name, name)
            .Set(Tally_Obtain::num, 1)
            .Set(Tally_Obtain::scene, isMainShop ? Tally_Obtain::mainshop : Tally_Obtain::sideshop),
        EventLevel::Level_10);
}

void GarageShop::ReportClick(const std::string& scene) {
    SDKExtension::Report(SS_Event::click_event, KVItems().Set(SS_ClickEventAttr::scene, scene),
                         EventLevel::Level_10);
}

}  // namespace TempoDrive
