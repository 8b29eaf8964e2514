/*
 * Runs a room of chests that are opened with keys. OnInit sets the key count, loads the prize
 * table and wires the cells; a click spends a key and plays the opening effect, after which
 * OnOpened draws a prize and Award unlocks it or pays coins. The key count lives in UserInfoDB,
 * and RefreshKeys has to follow each change to bring the icons in line. A video adds three more
 * keys, once per view. When the keys run out, OnOpened reveals the ways to leave.
 */
#include "screens/reward/GetTreasureView.h"

#include <string>

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/E_GetMethod.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/save/SaveBatch.h"
#include "framework/service/AssetService.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/CoinComponent.h"
#include "screens/common/ViewControls.h"
#include "screens/reward/TreasureOpenEffect.h"
#include "screens/settlement/SettlementView.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_Obtain.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {
using NimbusFramework::UISystem;

// Passes null through: a null cell or a path that is not found gives null, so callers can hand
// over the result of Cell unchecked.
Engine::GameObject* ChildOf(Engine::GameObject* cell, const char* path) {
    Engine::Transform* t = cell ? cell->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Only a RectTransform has an anchored position, hence the cast; a null image or a plain transform
// is left alone.
void SetAnchored(Engine::Image* image, const glm::vec2& position) {
    if (auto* rect = image ? dynamic_cast<Engine::RectTransform*>(image->transform()) : nullptr)
        rect->setAnchoredPosition(position);
}
}  // namespace

void GetTreasureView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    btnGetThreeKey = ViewControls::Find<Engine::Button>(this, "Main/BtnGetThreeKey");
    btnNextLevel = ViewControls::Find<Engine::Button>(this, "Main/BtnNextLevel");
    // The key row and the chest root may be missing. trsKeys and trsTreasureRoot are then not
    // assigned, and the code that uses them tests for null first.
    if (Engine::GameObject* keys = ViewControls::FindObject(this, "Main/Keys"))
        trsKeys = keys->transform();
    if (Engine::GameObject* root = ViewControls::FindObject(this, "Main/Treasures"))
        trsTreasureRoot = root->transform();

    // 1. Buttons; 2. the chests shake forever.
    ViewControls::OnClick(
        btnClose, [this] { OnClickClose(); }, /*clickSound=*/false);
    // The helper's click sound is off for this button, the close button and the cells, because
    // their handlers call PlayClickSound themselves. The next-level button keeps the default, as
    // its handler plays none.
    ViewControls::OnClick(
        btnGetThreeKey, [this] { OnClickGetThreeKey(); }, false);
    ViewControls::OnClick(btnNextLevel, [this] { OnClickNextLevel(); });
    const int cells = trsTreasureRoot ? trsTreasureRoot->childCount() : 0;
    for (int i = 0; i < cells; ++i) {
        Engine::GameObject* cell = Cell(i);
        ViewControls::OnClick(
            cell->GetComponent<Engine::Button>(), [this, i] { OnClickTreasure(i); }, false);
        // Each cell is clickable, but only those below index kChests get the shake.
        if (i >= kChests)
            continue;
        // Loops of -1 repeat without end, so the tweens are kept in m_shakes for OnDispose to
        // kill.
        if (Engine::GameObject* chest = ChildOf(cell, "ImgTreasure"))
            m_shakes.push_back(
                Engine::Tweens::ShakePosition(chest->transform(), 5.0f, 15.0f, 10, 90.0f, false, true)
                    ->SetLoops(-1));
    }
    // 3. Only three key slots until the video adds keys.
    if (trsKeys)
        for (int i = kStartKeys; i < trsKeys->childCount(); ++i)
            ViewControls::SetActive(trsKeys->GetChild(i), false);
    // 4. The table; 5. exactly three keys.
    TreasureDraw draw = TreasureDraw::Load();
    // The rows and their sum are taken from the same table, since TreasureDraw::Pick is given both
    // in OnOpened and they have to agree.
    m_TreasureTables = draw.rows();
    m_Sum = draw.sum();
    // Sets the count rather than adding to it, so keys left from an earlier visit do not carry
    // over. RefreshKeys comes after it to draw the new number.
    DBManager::userInfo()->SetKeyCount(kStartKeys);
    RefreshKeys();
    // 6.
    ReportUe(Tally_UE::show);
}

// The next-level button starts hidden and is revealed by OnOpened once the keys are spent, while
// the video button is on offer from the start.
void GetTreasureView::OnShow(const NimbusFramework::ViewArgs& args) {
    ViewControls::SetActive(btnNextLevel, false);
    ViewControls::SetActive(btnGetThreeKey, true);
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

// The shakes loop forever and move chest transforms, so they have to be ended together with the
// view. Clearing the list means a repeated call finds nothing to kill.
void GetTreasureView::OnDispose() {
    for (const Engine::TweenPtr& shake : m_shakes)
        shake->Kill();
    m_shakes.clear();
}

// Gives null for a missing root or an index outside the children; with 9 cells, 0 to 8 are valid
// and 9 gives null.
Engine::GameObject* GetTreasureView::Cell(int index) const {
    if (!trsTreasureRoot || index < 0 || index >= trsTreasureRoot->childCount())
        return nullptr;
    return trsTreasureRoot->GetChild(index)->gameObject();
}

// Lights the first child of each slot whose index is below the key count: with 2 keys, slots 0 and
// 1 are lit and the rest dark. Whether a slot itself is visible is decided elsewhere, in OnInit
// and OnVideoWatched.
void GetTreasureView::RefreshKeys() {
    if (!trsKeys)
        return;
    const int keys = DBManager::userInfo()->KeyCount();
    for (int i = 0; i < trsKeys->childCount(); ++i) {
        Engine::Transform* slot = trsKeys->GetChild(i);
        if (slot->childCount() > 0)
            ViewControls::SetActive(slot->GetChild(0), i < keys);
    }
}

void GetTreasureView::OnClickTreasure(int index) {
    ViewControls::PlayClickSound();
    UserInfoDB* user = DBManager::userInfo();
    // Tested before anything changes, so a click without keys shows a tip and leaves the chest
    // closed and clickable.
    if (user->KeyCount() <= 0) {
        LocalizationManager::Instance()->Tip(LocalizationKey::KeyLack);
        return;
    }
    Engine::GameObject* cell = Cell(index);
    if (!cell)
        return;
    // Disabled before the effect starts, so a second click on the same chest cannot spend another
    // key while it opens.
    if (auto* button = cell->GetComponent<Engine::Button>())
        button->setInteractable(false);
    ViewControls::SetActive(ChildOf(cell, "ImgTreasure"), false);
    ++m_OpenCount;
    // The key is spent at the click, not when the effect ends, so quick clicks on several chests
    // cannot open more of them than there are keys.
    user->SetKeyCount(user->KeyCount() - 1);
    RefreshKeys();
    // The effect may end after the view is gone, so the callback goes through a Ref. In that case
    // no prize is drawn.
    Engine::Ref<GetTreasureView> self(this);
    auto opened = [self, index] {
        if (self.valid())
            self.get()->OnOpened(index);
    };
    // A cell without an effect goes straight to OnOpened, so a prize does not depend on the
    // animation.
    Engine::GameObject* effect = ChildOf(cell, "Effect");
    if (auto* burst = effect ? effect->GetComponent<TreasureOpenEffect>() : nullptr)
        burst->Play(opened);
    else
        opened();
}

// Reads the key count when the effect has ended, so keys gained meanwhile count. With none left
// the close button appears, and the next-level button too if at most 8 chests were opened: after 3
// chests both show, while at 9 only the close button is switched on here.
void GetTreasureView::OnOpened(int index) {
    if (DBManager::userInfo()->KeyCount() <= 0) {
        ViewControls::SetActive(btnClose, true);
        if (m_OpenCount <= 8)
            ViewControls::SetActive(btnNextLevel, true);
    }
    // Draws the prize only now, after the opening effect. Pick is given a random value along with
    // the table and its sum, and a null result means that nothing is awarded.
    const TreasureTable* entry = TreasureDraw::Pick(m_TreasureTables, m_Sum, Engine::Random::value());
    if (entry)
        Award(index, *entry);
}

void GetTreasureView::Award(int index, const TreasureTable& entry) {
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getTreasure);
    // m_OpenCount was already raised by the click, so a count of 3 reports "get_3_click".
    ReportUe("get_" + std::to_string(m_OpenCount) + "_click");
    Engine::GameObject* cell = Cell(index);
    VehicleDB* garage = DBManager::vehicle();
    NimbusFramework::SaveBatch batch;  // a reward and its coins in one write
    auto* award =
        ChildOf(cell, "ImgAward") ? ChildOf(cell, "ImgAward")->GetComponent<Engine::Image>() : nullptr;
    auto* assets = NimbusFramework::AssetService::Instance();
    switch (entry.type) {
        case TreasureTable::TreasureType::Coin:
            // Returns instead of breaking, because the line after the switch switches on the award
            // picture, which coins do not use; PayCoins shows its own image.
            PayCoins(index, entry.value);
            return;
        case TreasureTable::TreasureType::Paint:
            // A paint that is already owned is turned into kOwnedSkinCoins coins, so the chest
            // still gives something. Tyres follow the same rule.
            if (garage->HasVehicleSkin(entry.value)) {
                PayCoins(index, kOwnedSkinCoins);
                return;
            }
            // The unlock stands outside the image check, so the player gets the paint even if the
            // cell has no picture to show it.
            garage->UnlockVehicleSkin(entry.value, /*autoEquip=*/true);
            if (award)
                assets->LoadSprite(AssetName::sprite_spray + std::to_string(entry.value), award,
                                   [](Engine::Image* image) {
                                       // The size and position are set in the callback, once the
                                       // image has its new sprite: paints are scaled to a height
                                       // of 200 and moved up by 10.
                                       ViewControls::ShowArt(image);
                                       NimbusFramework::ImageExtent::ScaleProportionalToHight(image, 200.0f);
                                       SetAnchored(image, {0.0f, 10.0f});
                                   });
            break;
        case TreasureTable::TreasureType::Tyre:
            if (garage->HasTyreSkin(entry.value)) {
                PayCoins(index, kOwnedSkinCoins);
                return;
            }
            garage->UnlockTyreSkin(entry.value, /*autoEquip=*/true);
            if (award)
                assets->LoadSprite(AssetName::sprite_tyre + std::to_string(entry.value), award,
                                   [](Engine::Image* image) {
                                       ViewControls::ShowArt(image);
                                       // Tyres keep the sprite's own size, unlike paints, and sit
                                       // 30 lower.
                                       image->SetNativeSize();
                                       SetAnchored(image, {0.0f, -30.0f});
                                   });
            break;
    }
    // Coin payouts have returned by now, so this reveals the picture of a newly unlocked paint or
    // tyre.
    ViewControls::SetActive(award, true);
}

// Serves both coin prizes and skins that are already owned. The amount is shown in the cell where
// the controls exist, but the payment itself does not depend on them.
void GetTreasureView::PayCoins(int index, int coins) {
    Engine::GameObject* cell = Cell(index);
    ViewControls::SetActive(ChildOf(cell, "ImgCoin"), true);
    if (Engine::GameObject* label = ChildOf(cell, "ImgCoin/TxtCoinCount"))
        if (auto* text = label->GetComponent<Engine::Text>())
            text->setText(std::to_string(coins));
    UserInfoDB* user = DBManager::userInfo();
    // Booked under E_GetMethod::Game, and the matching total is read afterwards so that the
    // reported property includes these coins.
    user->GetCoin(coins, E_GetMethod::Game);
    SDKExtension::SetUserProperty(KVItems().Set("usercoin_num_level", user->getCoinFromGame.value()));
    SDKExtension::Report(Tally_Event::obtain,
                         KVItems()
                             .Set(Tally_Obtain::name, Tally_Obtain::coin)
                             .Set(Tally_Obtain::num, coins)
                             .Set(Tally_Obtain::scene, Tally_Obtain::sideshop),
                         EventLevel::Level_10);
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getCoin, 0.25f);
    UISystem::Instance()->PlayFlyItem(coins, AssetName::prefab_objCoin, glm::vec3(0.0f, 7.0f, 90.0f),
                                      CoinComponent::FlyTarget());
}

void GetTreasureView::OnClickGetThreeKey() {
    ViewControls::PlayClickSound();
    // Sends the key count as it is at the click, before the video can add to it.
    SDKExtension::Report(Tally_Event::ue,
                         KVItems()
                             .Set(Tally_UE::scene, Tally_UE::keyreward)
                             .Set(Tally_UE::ue_action, Tally_UE::video_click)
                             .Set(Tally_UE::cur_key_count, DBManager::userInfo()->KeyCount()),
                         EventLevel::Level_10);
    // The answer may arrive after the room has closed, so the callback checks the Ref first.
    Engine::Ref<GetTreasureView> self(this);
    SDKExtension::ShowVideo(kVideoScene,
                            [self] {
                                if (self.valid())
                                    self.get()->OnVideoWatched();
                            },
                            {});
}

void GetTreasureView::OnVideoWatched() {
    // The button hides on the first reward, so a late second answer cannot add keys again.
    if (!btnGetThreeKey || !btnGetThreeKey->gameObject()->activeSelf())
        return;
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getKey);
    const glm::vec3 keysAt = trsKeys ? trsKeys->position() : glm::vec3(0.0f);
    // The number of flying keys repeats the 3 added below; the two have to be changed together.
    // Without a key row they fly to the origin.
    UISystem::Instance()->PlayFlyItem(3, AssetName::prefab_objKey, glm::vec3(0.0f), keysAt);
    ViewControls::SetActive(btnGetThreeKey, false);
    UserInfoDB* user = DBManager::userInfo();
    NimbusFramework::SaveBatch batch;
    // Adds to what is left instead of resetting it: one remaining key becomes 4.
    user->SetKeyCount(user->KeyCount() + 3);
    // Brings back the slots that OnInit hid. The loop shows the slots themselves, and RefreshKeys
    // then lights just those that hold a key.
    if (trsKeys)
        for (int i = 0; i < trsKeys->childCount(); ++i)
            ViewControls::SetActive(trsKeys->GetChild(i), true);
    RefreshKeys();
}

void GetTreasureView::OnClickNextLevel() {
    // The win screen's next-song action; without a win screen (or one that does not answer) the room
    // closes, so the button never does nothing.
    auto* ui = UISystem::Instance();
    // Contains is asked before Get, and a true result from SendMessage means the win screen took
    // over, so the room does not close itself. In the other cases control falls through to Close.
    if (ui->Contains<SettlementView>())
        if (SettlementView* win = ui->Get<SettlementView>();
            win && win->gameObject()->SendMessage("BtnNextLevel_Click", std::string()))
            return;
    Close();
}

void GetTreasureView::OnClickClose() {
    ViewControls::PlayClickSound();
    ReportUe(Tally_UE::close_click);
    Close();
}

// Joins each action to the fixed keyreward scene, for the show, the close and the numbered chest
// events. The video click is reported separately, because it also carries the key count.
void GetTreasureView::ReportUe(const std::string& action) {
    SDKExtension::Report(Tally_Event::ue,
                         KVItems().Set(Tally_UE::scene, Tally_UE::keyreward).Set(Tally_UE::ue_action, action),
                         EventLevel::Level_10);
}

}  // namespace TempoDrive
