/*
 * Forwards each event to Caller with its arguments unchanged, except that the text overload
 * replaces an empty value by a number. The overloads keep no state of their own.
 */
#include "sdk/analytics/ShuShu.h"

#include "sdk/facade/ISdkInstance.h"

namespace TempoDrive {

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                      EventLevel level) {
    if (!Caller)
        return;
    // An empty text goes out as a count of 1, and the level passed in is ignored on this path;
    // "again" at Level_1 would keep both.
    if (value.empty()) {
        Caller->DotEvent(eventName, field, int32_t{1}, EventLevel::Level_0);
        return;
    }
    Caller->DotEvent(eventName, field, value, level);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level) {
    if (Caller)
        Caller->DotEvent(eventName, field, value, level);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, int32_t value,
                      EventLevel level) {
    if (Caller)
        Caller->DotEvent(eventName, field, value, level);
}

void ShuShu::DotEvent(const std::string& eventName, const KVArray& values, EventLevel level) {
    if (Caller)
        Caller->DotEvent(eventName, values, level);
}

}  // namespace TempoDrive
