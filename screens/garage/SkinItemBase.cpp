/*
 * Runs what skin rows have in common: filling the controls, choosing which state to show and
 * handling the three clicks. The derived row answers what is saved and owned and carries out the
 * change in the store. Equip and a paid unlock both end in Select, so the same broadcast follows
 * each of them.
 */
#include "screens/garage/SkinItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/save/SaveBatch.h"
#include "screens/common/ViewControls.h"
#include "screens/garage/GarageShop.h"
#include "sdk/analytics/SS_CoinConsume_Attr.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {
using VC = ViewControls;
}  // namespace

void SkinItemBase::BindControls() {
    image = VC::Find<Engine::Image>(this, m_kind.imagePath);
}

void SkinItemBase::InitRow(int id, int price, Engine::Sprite* sprite, bool mainShop) {
    Bind();
    m_id = id;
    m_price = price;
    isMainShop = mainShop;
    if (image) {
        image->setSprite(sprite);
        image->setEnabled(true);
        if (sprite) {
            VC::ShowArt(image);
            NimbusFramework::ImageExtent::ScaleProportionalToWidth(image, 235.0f);
        }
    }
    if (txtPrice)
        txtPrice->setText(std::to_string(price));
    // The saved skin stands in for the selection at the start, so m_id has to be set before this
    // compares against it.
    UpdateFace(SavedId());
}

// Three state controls go off and one comes back: saved wins over owned, owned over the price. The
// highlight is separate: with skin 3 saved and 5 selected, row 3 shows the equipped mark and row 5
// the highlight.
void SkinItemBase::UpdateFace(int selectedId) {
    VC::SetActive(objEquiped, false);
    VC::SetActive(btnEquip, false);
    VC::SetActive(btnUnlockByCoin, false);
    VC::SetActive(objSelect, selectedId == m_id);
    if (SavedId() == m_id)
        VC::SetActive(objEquiped, true);
    else if (Owned())
        VC::SetActive(btnEquip, true);
    else
        VC::SetActive(btnUnlockByCoin, true);
}

void SkinItemBase::Select() {
    NimbusFramework::AudioSystem::Instance()->PlayAudio(m_kind.selectSound);
    NimbusFramework::EventCenter::Broadcast(m_kind.selectEvent, m_id);
    GarageShop::ReportClick(m_kind.clickScenePrefix + std::to_string(m_id));
}

void SkinItemBase::OnClickSelect() {
    Select();
}

void SkinItemBase::OnClickEquip() {
    // The store changes before the broadcast, since a face refreshed by it reads SavedId again.
    Equip();
    Select();
}

void SkinItemBase::OnClickUnlockByCoin() {
    {
        // The inner block ends the batch's scope before the purchase reports. The failed branch is
        // still inside it, so it commits by hand before reporting.
        NimbusFramework::SaveBatch batch;
        if (!GarageShop::TryPay(m_price)) {
            batch.Commit();
            GarageShop::ReportConsume(0, m_kind.consumeScene, m_id);
            GarageShop::ShowShortage(m_kind.shortageScene);
            return;
        }
        UnlockAndEquip();
    }
    SDKExtension::SetUserProperty(KVItems().Set(m_kind.propertyPrefix + std::to_string(m_id), 1));
    SDKExtension::Report(SS_Event::coin_consume,
                         KVItems()
                             .Set(SS_CoinConsume_Attr::scene, m_kind.coinConsumeScene)
                             .Set(SS_CoinConsume_Attr::num, m_price),
                         EventLevel::Level_10);
    GarageShop::ReportConsume(m_price, m_kind.consumeScene, m_id);
    GarageShop::ReportObtain(m_kind.obtainName, isMainShop);
    Select();
}

}  // namespace TempoDrive
