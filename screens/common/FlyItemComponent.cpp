/*
 * Turns a quantity into a batch of prefab instances that burst apart, pause, then fly along a
 * curve to an end point and are destroyed there. Each stage starts the next from a tween or delay
 * callback, all on unscaled time, so a paused game does not hold the items up. The callbacks keep
 * Refs and check them first, because the component or an item may be destroyed between stages.
 * m_flying goes up at launch and down again in Landed.
 */
#include "screens/common/FlyItemComponent.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/service/AssetService.h"

namespace TempoDrive {

int FlyItemComponent::ItemCount(int quantity) {
    // Integer division, one item per ten units: 57 gives 5 before the limits apply.
    return std::clamp(quantity / 10, kMinItems, kMaxItems);
}

int FlyItemComponent::Spread(int items) {
    // Batches of up to 59 items get the minimum of 5, 120 items get 12, and 300 or more get 30.
    return std::clamp(items / 10, 5, 30);
}

void FlyItemComponent::Play(int count, const std::string& path, const glm::vec3& startPos,
                            const glm::vec3& endPos, Engine::Transform* parent) {
    // The component or the parent may be gone by the time the load finishes, so both are held as
    // Refs.
    Engine::Ref<FlyItemComponent> self(this);
    Engine::Ref<Engine::Transform> layer(parent);
    NimbusFramework::AssetService::Instance()->LoadAssetAsync<Engine::Prefab>(
        path,
        [self, layer, count, startPos, endPos](Engine::Prefab* itemTemplate) {
            if (self.valid() && layer.valid())
                self.get()->Play(count, itemTemplate, startPos, endPos, layer.get());
            // Released whether or not the items were spawned; by then Play has finished making its
            // instances.
            NimbusFramework::AssetService::Instance()->Release(itemTemplate);
        },
        [path] { Engine::Log::Error("飞行物品模板加载失败:" + path); });
}

void FlyItemComponent::Play(int count, Engine::Prefab* itemTemplate, const glm::vec3& /*startPos*/,
                            const glm::vec3& endPos, Engine::Transform* parent) {
    if (!itemTemplate || !parent)
        return;
    const int items = ItemCount(count);
    const int spread = Spread(items);
    for (int i = 0; i < items; ++i) {
        Engine::GameObject* item = itemTemplate->Instantiate(parent);
        if (!item)
            return;
        Fly(item, spread, endPos);
    }
}

void FlyItemComponent::Fly(Engine::GameObject* item, int spread, const glm::vec3& endPos) {
    ++m_flying;
    item->SetActive(true);
    // The smallest spread, 5, gives a burst of up to 150 units either way on each axis.
    const float reach = 30.0f * static_cast<float>(spread);
    const glm::vec2 burst(Engine::Random::Range(-reach, reach), Engine::Random::Range(-reach, reach));
    const float burstSeconds = Engine::Random::Range(0.1f, 0.2f);
    Engine::Ref<FlyItemComponent> self(this);
    Engine::Ref<Engine::GameObject> flying(item);
    auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform());
    // Without a RectTransform there is no anchored position to animate, so an empty delay of the
    // same length keeps the stages running.
    Engine::TweenPtr burstTween = rect ? Engine::UITweens::AnchorPos(rect, burst, burstSeconds)
                                       : Engine::Tweens::DelayedCall(burstSeconds, {});
    // Hung on the kill, so the item also moves on when its tween is ended early.
    burstTween->SetUnscaledTime()->OnKill([self, flying, endPos] {
        if (!self.valid())
            return;
        if (!flying.valid()) {
            // The item is already gone, but it still has to be taken off the count.
            self.get()->Landed(nullptr);
            return;
        }
        Engine::Tweens::DelayedCall(kHoldSeconds, [self, flying, endPos] {
            if (!self.valid())
                return;
            if (flying.valid())
                self.get()->StartPath(flying.get(), endPos);
            else
                self.get()->Landed(nullptr);
        })->SetUnscaledTime();
    });
}

void FlyItemComponent::StartPath(Engine::GameObject* item, const glm::vec3& endPos) {
    Engine::Transform* t = item->transform();
    const glm::vec3 p = t->position();
    const glm::vec3 mid = (p + endPos) * 0.5f;
    const float d = glm::length(endPos - p);
    // The sideways bend grows with the distance: over 400 units the control point shifts by up to
    // 100 on x and on y.
    const float u = Engine::Random::Range(-0.25f * d, 0.25f * d);
    const float v = Engine::Random::Range(-0.25f * d, 0.25f * d);
    // 10 units behind the view plane: the curve bends away from the viewer as well as sideways.
    const glm::vec3 control(mid.x + u, mid.y + v, mid.z + 10.0f);
    Engine::Ref<FlyItemComponent> self(this);
    Engine::Ref<Engine::GameObject> flying(item);
    // Lasts as long as the path, so the item reaches its final scale on arrival.
    Engine::Tweens::Scale(t, kEndScale, kFlightSeconds)->SetUnscaledTime();
    Engine::Tweens::Path(t, {control, endPos}, kFlightSeconds)->SetUnscaledTime()->OnKill([self, flying] {
        if (self.valid())
            self.get()->Landed(flying.get());
        else if (flying.valid())
            Engine::Destroy(flying.get());
    });
}

void FlyItemComponent::Landed(Engine::GameObject* item) {
    --m_flying;
    // A null item only lowers the count, and one already marked for destruction is not destroyed
    // twice.
    if (item && !item->destroyRequested())
        Engine::Destroy(item);
}

}  // namespace TempoDrive
