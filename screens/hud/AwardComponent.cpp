/*
 * Works out how far the player is between two reward thresholds and draws it as a vehicle picture
 * and a row of slots. Awake finds the two children and runs Refresh, which does the rest: it picks
 * the play count, finds the first threshold not yet reached, then sets the picture and the slots
 * from it. Refresh reads the stores afresh on each call, so it has to be called again after the
 * count changes.
 */
#include "screens/hud/AwardComponent.h"

#include <string>
#include <utility>
#include <vector>

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameData.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void AwardComponent::Awake() {
    if (Engine::Transform* t = transform()->Find("ImgVehicle"))
        imgVehicle = t->gameObject()->GetComponent<Engine::Image>();
    trsAwardsRoot = transform()->Find("Awards");
    Refresh();
}

void AwardComponent::Refresh() {
    // Reset first, so that each early return below leaves rewardVehicleId() at -1.
    m_vehicleId = -1;
    if (GameData::isNewUser || !DBManager::music())
        return;  // the template's own picture
    // With the parameter at 1 the count is succTimes; with any other value it is the cumulative
    // plays.
    const int n = OperationManager::rc_fail_no_reward() == 1 ? DBManager::music()->succTimes.value()
                                                             : DBManager::music()->CumulativePlayTimes();
    const std::vector<std::pair<int, int>> pairs = OperationManager::GetVehicleAwardConfig();
    // The walk relies on thresholds in ascending order. With thresholds 3 and 8 and n = 5 it stops
    // at 8, so prev is 3, five slots show and two are marked done. A count equal to a threshold
    // has reached it: n = 3 also moves on to 8.
    size_t next = 0;
    while (next < pairs.size() && pairs[next].first <= n)
        ++next;
    // An empty reward list ends here too, since next and the size are both 0.
    if (next == pairs.size()) {
        gameObject()->SetActive(false);
        return;
    }
    // Below the first threshold the count starts at no plays.
    const int prev = next > 0 ? pairs[next - 1].first : 0;
    const int threshold = pairs[next].first;
    m_vehicleId = pairs[next].second;

    if (imgVehicle) {
        float y = carYPos;
        try {
            if (DBManager::vehicle() &&
                DBManager::vehicle()->GetVehicleTable(m_vehicleId).vehicleType == VehicleType::Moto)
                y = motoYPos;
        } catch (const std::out_of_range&) {
            // A reward list naming a vehicle the catalogue lacks keeps the car's place.
        }
        // The callback holds its own copy of y and doesn't use this component, so it can run after
        // Refresh has returned.
        NimbusFramework::AssetService::Instance()->LoadSprite(
            AssetName::sprite_vehicle + std::to_string(m_vehicleId), imgVehicle, [y](Engine::Image* image) {
                ViewControls::ShowArt(image);
                NimbusFramework::ImageExtent::ScaleProportionalToHight(image, 400.0f);
                if (auto* rect = image->rectTransform())
                    rect->setAnchoredPosition(glm::vec2(rect->anchoredPosition().x, y));
            });
    }
    if (!trsAwardsRoot)
        return;
    const int shown = threshold - prev;
    // The walk stopped at a threshold above n, so done stays below shown and the last step is
    // never marked.
    const int done = n - prev;
    // Slots come from the layout and are only switched on or off, so the row can show no more
    // steps than it has children.
    for (int i = 0; i < trsAwardsRoot->childCount(); ++i) {
        Engine::GameObject* slot = trsAwardsRoot->GetChild(i)->gameObject();
        slot->SetActive(i < shown);
        if (i < shown && slot->transform()->childCount() > 0)
            slot->transform()->GetChild(0)->gameObject()->SetActive(i < done);
    }
}

void AwardComponent::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register("AwardComponent",
                                         [](Engine::GameObject* object, const Engine::UIJson& json) {
                                             // A key missing from the layout keeps the default
                                             // from the class.
                                             auto* award = object->AddComponent<AwardComponent>();
                                             award->carYPos = json.getFloat("carYPos", award->carYPos);
                                             award->motoYPos = json.getFloat("motoYPos", award->motoYPos);
                                         });
}

}  // namespace TempoDrive
