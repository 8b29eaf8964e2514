#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace TempoDrive {

// The simulated host's timer: a hidden scene object (surviving scene loads) that, once an answer's delay
// has passed on the unscaled clock, hands it to the engine with Runtime::Post, as a native thread would.
// Answers still waiting when the runtime is torn down go with it.
class SimulatedHostClock : public Engine::Component {
public:
    static constexpr const char* kObjectName = "SimulatedNativeHostClock";

    static SimulatedHostClock* FindOrCreate();
    void Schedule(float delaySeconds, std::function<void()> answer);
    size_t pendingCount() const { return m_pending.size(); }

    void Update() override;

private:
    struct Pending {
        double due;
        std::function<void()> answer;
    };
    std::vector<Pending> m_pending;
};

}  // namespace TempoDrive
