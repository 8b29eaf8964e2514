/*
 * Shows the player's coin balance and keeps it in step with the stored value. A change event
 * starts a counting tween that writes both the label and m_shown, so the next change starts from
 * what is on screen. Enabled counters also enter a shared list, from which the static FlyTarget
 * picks a landing point. The listener and the running tween both refer to the component, so
 * destruction has to end both.
 */
#include "screens/common/CoinComponent.h"

#include <string>
#include <vector>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "framework/view/UISystem.h"
#include "screens/common/RollCounter.h"
#include "screens/common/ViewControls.h"
#include "screens/reward/GetCoinView.h"
#include "sdk/analytics/Tally_UE.h"

namespace TempoDrive {

namespace {
// Counters in the order they were last enabled; dead entries are dropped on use.
std::vector<Engine::Ref<CoinComponent>>& Counters() {
    static std::vector<Engine::Ref<CoinComponent>> counters;
    return counters;
}

}  // namespace

void CoinComponent::Awake() {
    txtCoinCount = ViewControls::Find<Engine::Text>(this, "TxtCoinCount");
    btnBuyCoin = ViewControls::Find<Engine::Button>(this, "BtnBuyCoin");
    ViewControls::OnClick(btnBuyCoin, [this] { OnClickBuyCoin(); });
    UserInfoDB* user = DBManager::userInfo();
    if (!user)
        return;
    // Set before the listener is added, so the first change rolls from the stored balance and not
    // from 0.
    m_shown = user->coin.value();
    if (txtCoinCount)
        txtCoinCount->setText(RollCounter::Format(m_shown));
    m_listener = NimbusFramework::CallBack<int>(this, &CoinComponent::OnCoinChange);
    user->coin.onValueChange().AddListener(m_listener);
}

void CoinComponent::OnEnable() {
    auto& counters = Counters();
    // Dropping the old entry before appending keeps this component listed once and moves it to the
    // back: with A, B listed, re-enabling A gives B, A.
    std::erase_if(counters,
                  [this](const Engine::Ref<CoinComponent>& c) { return !c.valid() || c.get() == this; });
    counters.emplace_back(this);
}

glm::vec3 CoinComponent::FlyTarget() {
    auto& counters = Counters();
    std::erase_if(counters, [](const Engine::Ref<CoinComponent>& c) { return !c.valid(); });
    // Newest first. Disabled counters stay listed, so an inactive one is skipped and an older
    // visible one can be chosen.
    for (auto it = counters.rbegin(); it != counters.rend(); ++it) {
        CoinComponent* counter = it->get();
        if (!counter->gameObject()->activeInHierarchy())
            continue;
        Engine::Transform* icon = counter->transform()->Find("Icon");
        return (icon ? icon : counter->transform())->position();
    }
    auto* tip = dynamic_cast<Engine::RectTransform*>(
        NimbusFramework::UISystem::Instance()->GetLayer(NimbusFramework::UILayer::Tip));
    if (!tip)
        return glm::vec3(0.0f);
    glm::vec3 corners[4];  // lower left, upper left, upper right, lower right
    tip->GetWorldCorners(corners);
    // Moves in from the upper right by 20% of the width and 5% of the height: corners (0, 0) and
    // (1000, 600) give (800, 570).
    return corners[2] + (corners[0] - corners[2]) * glm::vec3(0.2f, 0.05f, 0.0f);
}

void CoinComponent::OnDestroy() {
    // The roll's callback holds a bare this, so it must not run after destruction.
    if (m_roll)
        m_roll->Kill();
    if (UserInfoDB* user = DBManager::userInfo(); user && m_listener)
        user->coin.onValueChange().RemoveListener(m_listener);
    m_listener = {};
}

void CoinComponent::OnCoinChange(int coins) {
    if (!txtCoinCount)
        return;
    // Two rolls would fight over the label. If a roll from 100 to 200 is stopped at 150 and the
    // balance is now 300, the new one counts from 150 to 300.
    if (m_roll)
        m_roll->Kill();
    Engine::Text* label = txtCoinCount;
    m_roll = Engine::Tweens::Counter(m_shown, coins, kRollSeconds,
                                     [this, label](int value) {
                                         m_shown = value;
                                         label->setText(RollCounter::Format(value));
                                     })
                 ->SetTarget(Engine::Ref<Engine::Object>(label))
                 ->SetUnscaledTime();
}

void CoinComponent::OnClickBuyCoin() {
    NimbusFramework::UISystem::Instance()->Open<GetCoinView>(
        {}, {std::any(std::string(Tally_UE::coin_initiative_show))});
}

void CoinComponent::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "CoinComponent",
        [](Engine::GameObject* object, const Engine::UIJson&) { object->AddComponent<CoinComponent>(); });
}

}  // namespace TempoDrive
