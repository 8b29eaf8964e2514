/*
 * Offers a fixed number of coins for watching a video and reports each step to analytics. OnInit
 * reads the opener's scene name into _enterTypeStr, which the show, close and video click events
 * then carry. A click on the coin button starts the video, and its callback leads to
 * OnVideoWatched, which pays, saves, plays the effects, reports the gain and closes. _coinCount
 * comes from the layout entry and feeds the label, the payment and the report alike.
 */
#include "screens/reward/GetCoinView.h"

#include <any>

#include "data/store/DBManager.h"
#include "data/store/E_GetMethod.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "framework/audio/AudioSystem.h"
#include "framework/save/SaveBatch.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/CoinComponent.h"
#include "screens/common/RollCounter.h"
#include "screens/common/ViewControls.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_Obtain.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {
// Turns one view argument into text whatever its stored type: a std::string is copied, a C string
// converted, and an int such as 7 becomes "7". An index past the end or another type gives an
// empty string, so the caller needs no check.
std::string ArgText(const NimbusFramework::ViewArgs& args, size_t index) {
    if (index >= args.size())
        return {};
    const std::any& value = args[index];
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    // std::any matches the exact type, and a string literal is stored as const char*, so it needs
    // its own case beside std::string. A null pointer becomes an empty string.
    if (const auto* text = std::any_cast<const char*>(&value))
        return *text ? *text : "";
    if (const auto* number = std::any_cast<int>(&value))
        return std::to_string(*number);
    return {};
}
}  // namespace

void GetCoinView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    btnGetCoin = ViewControls::Find<Engine::Button>(this, "Main/BtnGetCoin");
    txtGetCoinCount = ViewControls::Find<Engine::Text>(this, "Main/TxtGetCoinCount");
    ViewControls::OnClick(btnClose, [this] { OnClickClose(); });
    // The dimmed backdrop closes the offer too.
    ViewControls::OnClick(ViewControls::FindOptional<Engine::Button>(this, "BtnClose"),
                          [this] { OnClickClose(); });
    ViewControls::OnClick(btnGetCoin, [this] { OnClickGetCoin(); });
    // The label shows the same _coinCount that OnVideoWatched pays, so the promise and the payment
    // cannot differ.
    if (txtGetCoinCount)
        txtGetCoinCount->setText("+" + RollCounter::Format(_coinCount));
    // Must be set before the report below, which already sends it as the scene.
    _enterTypeStr = ArgText(args, 0);
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::scene, _enterTypeStr),
                         EventLevel::Level_10);
    PlayOpenAnim(0.25f, "BtnClose", "Main", Engine::Ease::OutBack);
}

// Shared by the close button and the backdrop, so both send the same close event before the view
// goes.
void GetCoinView::OnClickClose() {
    SDKExtension::Report(
        Tally_Event::ue,
        KVItems().Set(Tally_UE::scene, _enterTypeStr).Set(Tally_UE::ue_action, Tally_UE::close_click),
        EventLevel::Level_10);
    Close();
}

// The click is reported before the video starts, so it is counted even when the video gives no
// reward.
void GetCoinView::OnClickGetCoin() {
    SDKExtension::Report(
        Tally_Event::ue,
        KVItems().Set(Tally_UE::scene, _enterTypeStr).Set(Tally_UE::ue_action, Tally_UE::video_click),
        EventLevel::Level_10);
    // The answer may come after the offer was closed: then nothing is paid twice or into a dead view.
    Engine::Ref<GetCoinView> self(this);
    SDKExtension::ShowVideo(kVideoScene,
                            [self] {
                                if (self.valid())
                                    self.get()->OnVideoWatched();
                            },
                            {});
}

// Runs only from the video callback, after that has found the view still alive.
void GetCoinView::OnVideoWatched() {
    UserInfoDB* user = DBManager::userInfo();
    NimbusFramework::SaveBatch batch;  // the coins and their source total in one write
    user->GetCoin(_coinCount, E_GetMethod::AD);
    // The payment is committed before the sound, the flying coins and the reports, so it does not
    // depend on them.
    batch.Commit();
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getCoin, 0.25f);
    NimbusFramework::UISystem::Instance()->PlayFlyItem(_coinCount, AssetName::prefab_objCoin, glm::vec3(0.0f),
                                                       CoinComponent::FlyTarget());
    // Read after GetCoin, so that the reported total of coins from ads includes this payment.
    SDKExtension::SetUserProperty(KVItems().Set("usercoin_num_buy", user->getCoinFromAd.value()));
    SDKExtension::Report(Tally_Event::obtain,
                         KVItems()
                             .Set(Tally_Obtain::name, Tally_Obtain::coin)
                             .Set(Tally_Obtain::num, _coinCount)
                             .Set(Tally_Obtain::scene, Tally_Obtain::coinshop),
                         EventLevel::Level_10);
    Close();
}

// Lets a layout entry create this view by its class name. An entry without "coinCount" keeps the
// 200 from the header, because the current value is passed as the fallback.
void GetCoinView::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "GetCoinView",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            auto* view = object->AddComponent<GetCoinView>();
            view->layer = ReadLayer(json, context);
            view->_coinCount = json.getInt("coinCount", view->_coinCount);
        });
}

}  // namespace TempoDrive
