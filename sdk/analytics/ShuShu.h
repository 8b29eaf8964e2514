#pragma once

#include <cstdint>
#include <string>

#include "sdk/bridge/KVItems.h"
#include "sdk/facade/EventLevel.h"

namespace TempoDrive {

class ISdkInstance;

// The facade's analytics reporter: passes every event to the channel implementation that sends
// analytics (Caller, set by the facade). Without a Caller events are dropped silently.
class ShuShu {
public:
    ISdkInstance* Caller = nullptr;

    // An empty text value is sent as the integer 1 at Level_0 instead.
    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                  EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, int32_t value, EventLevel level);
    // values: key, value, key, value... (KVItems::ToArray).
    void DotEvent(const std::string& eventName, const KVArray& values, EventLevel level);
};

}  // namespace TempoDrive
