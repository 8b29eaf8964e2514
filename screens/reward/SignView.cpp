/*
 * Hands out the sign-in rewards one by one and shows which of them are taken and which comes next.
 * Progress lives in the user store as lastSignDay and signTimes; the view itself keeps only its
 * control pointers and the origin text for its reports. OnInit fills the pointers that OnShow and
 * UpdateFace then use. Both claim buttons end in Claim, the double one by way of a rewarded video,
 * and Claim records the day and the count, pays the reward and closes the view.
 */
#include "screens/reward/SignView.h"

#include <any>

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/E_GetMethod.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioSystem.h"
#include "framework/save/SaveBatch.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/CoinComponent.h"
#include "screens/common/ViewControls.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {
constexpr const char* kScene = "sign_dialog";

// Claim stores this number and ClaimedToday compares against it, so both must go through the same
// clock and the same day formula.
int Today() {
    return UserInfoDB::DayOfYear(Engine::Time::unixMillis());
}
}  // namespace

// The claim number is signTimes after its increment. CoinReward(3, true) gives 300 * 2 = 600; an
// item day leaves through the default branch with 0, which tells Claim to look for an item
// instead.
int SignView::CoinReward(int claim, bool isDouble) {
    int coins = 0;
    switch (claim) {
        case 1:
            coins = 100;
            break;
        case 3:
            coins = 300;
            break;
        case 4:
            coins = 500;
            break;
        default:
            return 0;
    }
    return isDouble ? coins * 2 : coins;
}

bool SignView::ClaimedToday() {
    return DBManager::userInfo()->lastSignDay.value() == Today();
}

void SignView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnBG = ViewControls::Find<Engine::Button>(this, "ImgBG");
    btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    btnClaim = ViewControls::Find<Engine::Button>(this, "Main/BtnClaim");
    btnDoubleClaim = ViewControls::Find<Engine::Button>(this, "Main/BtnDoubleClaim");
    objTips = ViewControls::FindObject(this, "Main/ObjTips");
    // Cleared so that a second OnInit can't append the slots twice. Entry i holds the slot of day
    // i + 1, and that position is what UpdateFace compares with signTimes.
    rewardItems.clear();
    for (int day = 1; day <= kRewardDays; ++day)
        rewardItems.push_back(ViewControls::FindObject(this, "Main/Days/Day" + std::to_string(day)));
    ViewControls::OnClick(btnBG, [this] { Close(); });
    ViewControls::OnClick(btnClose, [this] { Close(); });
    // Claim plays the click sound itself (a doubled claim arrives without a click).
    ViewControls::OnClick(
        btnClaim, [this] { OnClickClaim(); }, /*clickSound=*/false);
    ViewControls::OnClick(btnDoubleClaim, [this] { OnClickDoubleClaim(); });
}

void SignView::OnShow(const NimbusFramework::ViewArgs& args) {
    // std::any_cast matches the exact stored type, so a std::string and a string literal need a
    // test each. With no argument, or one of another type, openFrom keeps the value it had.
    if (!args.empty()) {
        if (const auto* from = std::any_cast<std::string>(&args[0]))
            openFrom = *from;
        else if (const auto* text = std::any_cast<const char*>(&args[0]))
            openFrom = *text;
    }
    UpdateFace();
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
    ReportUe(Tally_UE::show);
}

// signTimes counts the rewards already given, which makes it also the 0-based index of the next
// slot.
void SignView::UpdateFace() {
    const int signTimes = DBManager::userInfo()->signTimes.value();
    // With all five rewards given there is nothing left to claim; the face reads as claimed.
    if (ClaimedToday() || signTimes >= kRewardDays) {
        ViewControls::SetActive(objTips, true);
        ViewControls::SetActive(btnClaim, false);
        ViewControls::SetActive(btnDoubleClaim, false);
    } else {
        ViewControls::SetActive(objTips, false);
        ViewControls::SetActive(btnClaim, true);
        // signTimes is one behind the number Claim will use: 1 leads to claim 2 and 4 to claim 5,
        // the two item claims for which CoinReward returns 0. These values must change together
        // with the cases in CoinReward and Claim.
        if (signTimes == 1 || signTimes == 4) {
            // The next reward is an item: one centred claim button, no double.
            if (auto* rect = btnClaim ? dynamic_cast<Engine::RectTransform*>(btnClaim->transform()) : nullptr)
                rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y});
            ViewControls::SetActive(btnDoubleClaim, false);
        } else {
            ViewControls::SetActive(btnDoubleClaim, true);
        }
    }
    // With signTimes at 2, Day1 and Day2 are masked, Day3 is selected and later slots stay as they
    // are. At 5 every slot is masked and none is selected.
    for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
        Engine::GameObject* slot = rewardItems[i];
        if (!slot)
            continue;
        Engine::Transform* mask = slot->transform()->Find("ImgMask");
        Engine::Transform* select = slot->transform()->Find("ImgSelect");
        if (i < signTimes) {
            ViewControls::SetActive(mask, true);
            ViewControls::SetActive(select, false);
        } else if (i == signTimes) {
            ViewControls::SetActive(mask, false);
            ViewControls::SetActive(select, true);
        }
    }
}

void SignView::Claim(bool isDouble) {
    ViewControls::PlayClickSound();
    // A doubled claim arrives from the video callback, some time after the press, so the day is
    // tested here again and not only when the buttons are drawn.
    if (ClaimedToday())
        return;
    UserInfoDB* user = DBManager::userInfo();
    NimbusFramework::SaveBatch batch;  // the day, the count and the reward in one write
    user->lastSignDay.setValue(Today());
    // Raised before it is read back, so claim is 1-based: a stored 2 becomes 3 and pays the 300
    // coins of claim 3.
    user->signTimes.setValue(user->signTimes.value() + 1);
    const int claim = user->signTimes.value();
    auto* audio = NimbusFramework::AudioSystem::Instance();
    if (const int coins = CoinReward(claim, isDouble); coins > 0) {
        user->GetCoin(coins, E_GetMethod::Game);
        // The fly effect gets a tenth of the sum: 10 for 100 coins, 100 for a doubled 500.
        NimbusFramework::UISystem::Instance()->PlayFlyItem(coins / 10, AssetName::prefab_objCoin,
                                                           glm::vec3(0.0f), CoinComponent::FlyTarget());
        audio->PlayAudio(AssetName::sfx_getCoin, 0.25f);
    } else if (claim == 2 || claim == 5) {
        // isDouble has no effect on the items; each is unlocked once and equipped at once.
        if (claim == 2)
            DBManager::vehicle()->UnlockTyreSkin(kTyreReward, /*autoEquip=*/true);
        else
            DBManager::vehicle()->UnlockVehicle(kVehicleReward, /*autoEquip=*/true);
        LocalizationManager::Instance()->Tip(LocalizationKey::UnlockSucc);
        audio->PlayAudio(AssetName::sfx_getAward);
    }
    // Committed before Close, so the claim is written before the view starts to go away.
    batch.Commit();
    Close();
}

// Builds its report by hand because ReportUe reads openFrom from the view, and after Claim only
// the local copy is used. The click is reported even when Claim found the day already claimed.
void SignView::OnClickClaim() {
    const std::string from = openFrom;  // Claim closes the view
    Claim(false);
    SDKExtension::Report(Tally_Event::ue,
                         KVItems()
                             .Set(Tally_UE::scene, kScene)
                             .Set(Tally_UE::open_from, from)
                             .Set(Tally_UE::ue_action, "click_claim"),
                         EventLevel::Level_10);
}

void SignView::OnClickDoubleClaim() {
    // The video outlives this call and the view may be closed meanwhile; the reference lets the
    // callback notice that and drop the claim.
    Engine::Ref<SignView> self(this);
    SDKExtension::ShowVideo(kVideoScene,
                            [self] {
                                if (self.valid())
                                    self.get()->Claim(true);
                            },
                            {});
    // Reports the press of the button, not a video watched to its end.
    ReportUe("click_double_claim");
}

void SignView::ReportUe(const char* action) {
    SDKExtension::Report(Tally_Event::ue,
                         KVItems()
                             .Set(Tally_UE::scene, kScene)
                             .Set(Tally_UE::open_from, openFrom)
                             .Set(Tally_UE::ue_action, action),
                         EventLevel::Level_10);
}

}  // namespace TempoDrive
