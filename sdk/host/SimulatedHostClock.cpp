/*
 * Holds answers until their delay on the unscaled clock has passed, then posts them to the runtime
 * from the per-frame Update; callers reach the one shared clock object through FindOrCreate, which
 * looks it up by name.
 */
#include "sdk/host/SimulatedHostClock.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace TempoDrive {

SimulatedHostClock* SimulatedHostClock::FindOrCreate() {
    if (Engine::GameObject* existing = Engine::GameObject::Find(kObjectName))
        if (auto* clock = existing->GetComponent<SimulatedHostClock>())
            return clock;
    Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
    Engine::SceneManager::DontDestroyOnLoad(go);
    return go->AddComponent<SimulatedHostClock>();
}

void SimulatedHostClock::Schedule(float delaySeconds, std::function<void()> answer) {
    m_pending.push_back({Engine::Time::unscaledTime() + delaySeconds, std::move(answer)});
}

void SimulatedHostClock::Update() {
    const double now = Engine::Time::unscaledTime();
    // Due answers are taken out in the order they were scheduled and posted only after the scan.
    // One scheduled at 10.0 with delay 0.5 goes out in the first Update at or after 10.5.
    std::vector<std::function<void()>> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->answer));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& answer : due)
        Engine::Runtime::Instance().Post(std::move(answer));
}

}  // namespace TempoDrive
