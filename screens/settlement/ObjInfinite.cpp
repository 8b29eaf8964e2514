/*
 * Shows one reward as a picture and a distance label. Awake looks up the two children, and Init
 * fills them for the vehicle and distance it is given.
 */
#include "screens/settlement/ObjInfinite.h"

#include <string>

#include "data/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void ObjInfinite::Awake() {
    if (Engine::Transform* t = transform()->Find("ImgVehicle"))
        m_ImgVehicle = t->gameObject()->GetComponent<Engine::Image>();
    if (Engine::Transform* t = transform()->Find("TxtDistance"))
        m_TxtDistance = t->gameObject()->GetComponent<Engine::Text>();
}

void ObjInfinite::Init(int vehicleID, int distance) {
    // Both pointers being null is taken as the sign that the lookup has not run. One found child
    // is enough to skip it, and a missing one is simply not filled.
    if (!m_ImgVehicle && !m_TxtDistance)
        Awake();  // an inactive slot has not woken yet
    if (m_ImgVehicle)
        NimbusFramework::AssetService::Instance()->LoadSprite(
            AssetName::sprite_vehicle + std::to_string(vehicleID), m_ImgVehicle, [](Engine::Image* image) {
                ViewControls::ShowArt(image);
                NimbusFramework::ImageExtent::ScaleProportionalToHight(image, 125.0f);
            });
    // The number goes into the translated text as its argument: 30000 is passed as "30000",
    // ungrouped.
    if (m_TxtDistance)
        m_TxtDistance->setText(
            LocalizationManager::Instance()->GetLabel("common.unit.meters", {std::to_string(distance)}));
}

// Has to run before a layout with this type is built.
void ObjInfinite::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "ObjInfinite",
        [](Engine::GameObject* object, const Engine::UIJson&) { object->AddComponent<ObjInfinite>(); });
}

}  // namespace TempoDrive
