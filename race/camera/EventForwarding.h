#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace TempoDrive {

// Lets animation events reach handlers bound in the scene.
class EventForwarding : public Engine::Component {
public:
    std::function<void()> event1;
    std::function<void()> event2;

    void InvokeEvent1();
    void InvokeEvent2();
};

}  // namespace TempoDrive
