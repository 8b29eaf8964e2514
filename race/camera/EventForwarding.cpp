/*
 * Runs the handler bound to each event, ignoring unbound ones.
 */
#include "race/camera/EventForwarding.h"

namespace TempoDrive {

void EventForwarding::InvokeEvent1() {
    if (event1)
        event1();
}

void EventForwarding::InvokeEvent2() {
    if (event2)
        event2();
}

}  // namespace TempoDrive
