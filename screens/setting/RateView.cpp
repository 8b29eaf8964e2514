/*
 * Runs the rating prompt from the finger hint to the reward. OnInit sets up the star bar, the star
 * buttons and the hint. A star press goes to OnClickStar, which animates the bar, and then to
 * OnFilled, which chooses between the reward and the review page by the star's index. m_rated lets
 * only one press through. The hint in fingerSeq loops without end, so both OnFilled and OnClose
 * kill it.
 */
#include "screens/setting/RateView.h"

#include <algorithm>
#include <string>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/save/SaveBatch.h"
#include "framework/timer/BehaviourTimerExtent.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "screens/common/CoinComponent.h"
#include "screens/common/ViewControls.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

// Sends a user event under the rate_show scene; only the action differs between callers.
void ReportAction(const std::string& action) {
    SDKExtension::Report(Tally_Event::ue,
                         KVItems().Set(Tally_UE::scene, Tally_UE::rate_show).Set(Tally_UE::ue_action, action),
                         EventLevel::Level_10);
}

}  // namespace

void RateView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    rateStars = ViewControls::Find<Engine::Image>(this, "Main/Stars/RateStars");
    finger = ViewControls::Find<Engine::Image>(this, "Main/Finger");
    btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    if (Engine::GameObject* parent = ViewControls::FindObject(this, "Main/BtnRateParent"))
        btnRateParent = parent->transform();
    ViewControls::OnClick(btnClose, [this] {
        ReportAction(Tally_UE::close_click);
        Close();
    });

    starBtns.clear();
    if (btnRateParent) {
        for (int i = 0; i < btnRateParent->childCount(); ++i) {
            auto* star = btnRateParent->GetChild(i)->gameObject()->GetComponent<Engine::Button>();
            // Children without a Button take no index, so index 0 is the first real star whatever
            // else sits under the parent.
            if (!star)
                continue;
            const int index = static_cast<int>(starBtns.size());
            starBtns.push_back(star);
            ViewControls::OnClick(star, [this, index] { OnClickStar(index); });
        }
    }
    // Works out the width of a full bar from the template, before SetStarFill changes either
    // figure: a bar 188.5 wide at a fill of 0.29 gives 650. The floor of 0.01 keeps an empty bar
    // from dividing by zero.
    if (rateStars)
        m_starsWidth = rateStars->rectTransform()->sizeDelta().x / std::max(rateStars->fillAmount(), 0.01f);
    SetStarFill(kStartFill);
    StartFingerHint();
}

void RateView::OnClose() {
    if (fingerSeq)
        fingerSeq->Kill();
    fingerSeq = nullptr;
}

void RateView::SetStarFill(float fill) {
    if (!rateStars)
        return;
    rateStars->setFillAmount(fill);
    // The bar masks its row of stars: its width follows the fill.
    Engine::RectTransform* rect = rateStars->rectTransform();
    glm::vec2 size = rect->sizeDelta();
    // With m_starsWidth at 650, a fill of 0.4 gives a width of 260. The clamp keeps the width
    // between zero and the full bar even if an ease overshoots.
    size.x = m_starsWidth * std::clamp(fill, 0.0f, 1.0f);
    rect->setSizeDelta(size);
}

void RateView::StartFingerHint() {
    if (!finger)
        return;
    Engine::Transform* hand = finger->transform();
    hand->setLocalPosition({220.0f, -220.0f, 0.0f});
    auto sequence = Engine::Sequence::Create();
    // Runs at the start of each loop, because the pass before left the hand at its target and
    // faded out.
    sequence->AppendCallback([hand, image = finger] {
        hand->setLocalPosition({220.0f, -200.0f, 0.0f});
        glm::vec4 color = image->color();
        color.a = 1.0f;
        image->setColor(color);
    });
    sequence->Append(
        Engine::Tweens::MoveLocal(hand, fingerTargetPos, fingerDur)->SetEase(Engine::Ease::OutBounce));
    // With fingerDur at 1 the fade starts at 0.7 s and lasts 0.3 s, so it ends together with the
    // move.
    sequence->Insert(fingerDur * 0.7f, Engine::UITweens::Fade(finger, 0.0f, fingerDur * 0.3f));
    sequence->SetLoops(-1);
    sequence->SetUnscaledTime();
    fingerSeq = sequence;
}

void RateView::OnClickStar(int index) {
    if (m_rated || index < 0 || index >= static_cast<int>(fillRate.size()))
        return;
    m_rated = true;  // one rating per opening
    Engine::Log::Info("评分星星少于3颗" + std::to_string(index));
    // Indexes count from 0 but are reported from 1: the third star has index 2 and its action ends
    // in 3.
    ReportAction(std::string(Tally_UE::rate_click) + std::to_string(index + 1));
    // With no bar to animate, the outcome follows at once instead of waiting for a tween to
    // complete.
    if (!rateStars) {
        OnFilled(index);
        return;
    }
    Engine::Image* bar = rateStars;
    Engine::Tweens::To([bar] { return bar->fillAmount(); }, [this](float v) { SetStarFill(v); },
                       fillRate[static_cast<size_t>(index)], 0.1f)
        ->SetEase(Engine::Ease::InBack)
        ->SetUnscaledTime()
        ->OnComplete([this, index] { OnFilled(index); });
}

void RateView::OnFilled(int index) {
    // The hint has to stop before the fade below, or its next loop would make the finger opaque
    // again.
    if (fingerSeq)
        fingerSeq->Kill();
    fingerSeq = nullptr;
    if (finger)
        Engine::UITweens::Fade(finger, 0.0f, 0.2f)->SetUnscaledTime();
    // Index 2 is the third star, so one to three stars take this branch.
    if (index <= 2) {
        Engine::Log::Info("评分星星少于3颗");
        NimbusFramework::BehaviourTimerExtent::AddTimer(this, kRewardDelay, [this] {
            GiveReward();
            Close();
        });
        return;
    }
    NimbusSdk::Instance()->OpenReview();
    GameApp::Instance()->isTriggerRate = true;
}

void RateView::GiveReward() {
    VehicleDB* vehicles = DBManager::vehicle();
    UserInfoDB* user = DBManager::userInfo();
    // Both stores are checked before either branch, so a missing one means no reward at all rather
    // than part of it.
    if (!vehicles || !user)
        return;
    NimbusFramework::SaveBatch batch;  // the vehicle or the coins in one write
    if (vehicles->HasVehicle(kRewardVehicle)) {
        // The coins are credited before the pictures fly; without a UI system only the animation
        // is lost.
        user->GetCoin(kRewardCoins, E_GetMethod::Game);
        if (auto* ui = NimbusFramework::UISystem::Instance())
            ui->PlayFlyItem(kFlyingCoins, AssetName::prefab_objCoin, glm::vec3(0.0f),
                            CoinComponent::FlyTarget());
    } else {
        vehicles->UnlockVehicle(kRewardVehicle, true);
        SDKExtension::SetUserProperty(KVItems().Set("rate_motor_" + std::to_string(kRewardVehicle), 1));
    }
}

}  // namespace TempoDrive
