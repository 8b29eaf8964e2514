/*
 * Makes one row per listed vehicle and, on the button, unlocks those the garage does not have.
 * OnInit binds the controls and has to run before Init, which needs itemRoot. The ids Init stores
 * are the ones OnClickGetAllReward walks later. Rows stay in m_rows until OnDispose returns them
 * to the asset service.
 */
#include "screens/settlement/GetInfiniteRewardView.h"

#include <string>

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void GetInfiniteRewardView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    if (Engine::GameObject* root = ViewControls::FindObject(this, "Main/Items"))
        itemRoot = root->transform();
    item = ViewControls::FindObject(this, "Main/Items/Item");
    btnGetAllReward = ViewControls::Find<Engine::Button>(this, "Main/BtnGetAllReward");
    ViewControls::OnClick(btnGetAllReward, [this] { OnClickGetAllReward(); });
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void GetInfiniteRewardView::Init(const std::vector<int>& vehicleIDs) {
    // Stored before any row is made, so the button still covers every id when itemRoot is missing
    // or the template fails.
    _rewardVehicles = vehicleIDs;
    if (itemRoot) {
        auto* assets = NimbusFramework::AssetService::Instance();
        for (int id : vehicleIDs) {
            Engine::GameObject* row = assets->Instantiate(kItemTemplate, itemRoot);
            if (!row)
                break;  // the store logged the missing template
            row->setName("Item" + std::to_string(id));
            m_rows.push_back(row);
            Engine::Transform* image = row->transform()->Find("ImgVehicle");
            if (auto* img = image ? image->gameObject()->GetComponent<Engine::Image>() : nullptr)
                assets->LoadSprite(AssetName::sprite_vehicle + std::to_string(id), img,
                                   [](Engine::Image* loaded) {
                                       ViewControls::ShowArt(loaded);
                                       NimbusFramework::ImageExtent::ScaleProportionalToHight(loaded, 125.0f);
                                   });
        }
    }
    // Runs even when no row could be made, so the sample is not mistaken for a reward.
    ViewControls::SetActive(item, false);
}

void GetInfiniteRewardView::OnDispose() {
    // A row that is already gone gives null here and is skipped.
    for (const Engine::Ref<Engine::GameObject>& row : m_rows)
        if (Engine::GameObject* go = row.get())
            NimbusFramework::AssetService::Instance()->ReleaseInstance(go);
    m_rows.clear();
}

void GetInfiniteRewardView::OnClickGetAllReward() {
    VehicleDB* garage = DBManager::vehicle();
    // InfiniteSettlementView::OnShow has already called UnlockVehicle for the ids it passes; the
    // check avoids a second unlock of an owned vehicle.
    for (int id : _rewardVehicles)
        if (!garage->HasVehicle(id))
            garage->UnlockVehicle(id, /*autoEquip=*/false);
    Close();
}

}  // namespace TempoDrive
