#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace NimbusFramework {

// The listeners of one event as the event center's table holds them, without their argument types.
class EventDelegate {
public:
    virtual ~EventDelegate() = default;
    virtual size_t count() const = 0;
    // The listener type, as in the event center's messages ("CallBack<int>").
    virtual std::string typeName() const = 0;
    // Each listener's target as Print shows it, in call order.
    virtual std::vector<std::string> targets() const = 0;
};

}  // namespace NimbusFramework
