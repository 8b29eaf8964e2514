/*
 * Offers one vehicle for a limited time, using two clocks: a repeating timer that redraws the
 * seconds left and a delayed call that closes the view. OnInit starts both; trying the vehicle
 * hands over to GameManager::ReplaceVehicle and closes from its callback, while cancelling closes
 * directly. OnClose stops both clocks and puts the UI camera back to a fixed pose. m_autoCloseTime
 * has to be set before OnInit runs, since the countdown reads it there.
 */
#include "screens/recommend/RecommendVehicleView.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "framework/audio/AudioSystem.h"
#include "framework/extensions/ImageExtent.h"
#include "framework/service/AssetService.h"
#include "framework/timer/BehaviourTimerExtent.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/manager/GameManager.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void RecommendVehicleView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    imgVehicle = ViewControls::Find<Engine::Image>(this, "Main/ImgVehicle");
    btnTryVehicle = ViewControls::Find<Engine::Button>(this, "Main/BtnTryVehicle");
    btnCancel = ViewControls::Find<Engine::Button>(this, "Main/BtnCancel");
    autoCloseMsgText = ViewControls::Find<Engine::Text>(this, "Main/TxtAutoClose");
    // Has to come after the label lookup above, because StartCountdown copies the label pointer
    // into its timer.
    StartCountdown(m_autoCloseTime);
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getAward);
    // The pointer form of any_cast gives null for another type instead of throwing, so a missing
    // or non-int argument leaves m_VehicleID at its current value.
    if (!args.empty())
        if (const auto* id = std::any_cast<int>(&args[0]))
            m_VehicleID = *id;
    ViewControls::OnClick(btnTryVehicle, [this] { OnClickTryVehicle(); });
    ViewControls::OnClick(btnCancel, [this] { OnClickCancel(); });
    if (imgVehicle)
        NimbusFramework::AssetService::Instance()->LoadSprite(
            AssetName::sprite_vehicle + std::to_string(m_VehicleID), imgVehicle, [](Engine::Image* image) {
                ViewControls::ShowArt(image);
                NimbusFramework::ImageExtent::ScaleProportionalToWidth(image, 700.0f);
            });
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void RecommendVehicleView::StartCountdown(int seconds) {
    // A countdown of 0 closes the view in the next frame.
    seconds = std::max(seconds, 0);
    // The count is shared so that copies of the timer callback still decrement one number. It is
    // lowered before the text is written: with 5 seconds the first tick shows 4 and the fifth
    // shows 0.
    auto counter = std::make_shared<int>(seconds);
    Engine::Text* label = autoCloseMsgText;
    m_countdown =
        NimbusFramework::BehaviourTimerExtent::AddTimer(this, 0.0f, 1.0f, seconds, [counter, label] {
            --*counter;
            if (label)
                label->setText(LocalizationManager::FormatReplace(
                    LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::AutoCloseMsg),
                    "{0}", {std::to_string(*counter)}));
        });
    // The delayed call holds a Ref instead of this, so it does nothing when the view no longer
    // exists.
    Engine::Ref<RecommendVehicleView> self(this);
    m_autoClose = Engine::Tweens::DelayedCall(static_cast<float>(seconds), [self] {
                      if (self.valid())
                          self.get()->Close();
                  })->SetUnscaledTime();
}

void RecommendVehicleView::OnClickTryVehicle() {
    // Without a running GameManager there is no vehicle to replace, so the offer just closes.
    GameManager* race = GameManager::Instance;
    if (!race) {
        Close();
        return;
    }
    // One replacement per view: m_replacing stays set after the first click, and a further click
    // returns here before it could start a second swap.
    if (m_replacing)
        return;
    m_replacing = true;
    ViewControls::SetActive(btnTryVehicle, false);
    // The countdown goes on during the swap and may close the view first, so the callback checks
    // the Ref before it closes.
    Engine::Ref<RecommendVehicleView> self(this);
    race->ReplaceVehicle(
        m_VehicleID,
        [self](Engine::GameObject*) {
            if (self.valid())
                self.get()->Close();
        },
        /*isRecommend=*/true, /*playAnim=*/true);
}

void RecommendVehicleView::OnClickCancel() {
    Close();
}

void RecommendVehicleView::OnClose() {
    // The countdown ends with the view, so it never closes a view that is gone.
    if (m_autoClose)
        m_autoClose->Kill();
    StopRoutine(m_countdown);
    // Resets the camera to z -10 with no rotation; glm::quat takes w first, so 1, 0, 0, 0 is the
    // identity. The step is skipped when there is no UI camera.
    if (Engine::Camera* camera = NimbusFramework::UISystem::Instance()->UICamera.get()) {
        camera->transform()->setPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        camera->transform()->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// Lets a layout entry create this view by its class name. The current m_autoCloseTime is passed as
// the fallback, so an entry without "autoCloseTime" keeps the 5 seconds of the header.
void RecommendVehicleView::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "RecommendVehicleView",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            auto* view = object->AddComponent<RecommendVehicleView>();
            view->layer = ReadLayer(json, context);
            view->m_autoCloseTime = json.getInt("autoCloseTime", view->m_autoCloseTime);
        });
}

}  // namespace TempoDrive
