/*
 * Counts pickups entering the trigger and notes the collected total at each, from which streaks
 * are later derived.
 */
#include "app/PickupMissCounter.h"

#include "race/bootstrap/GameData.h"
#include "race/bootstrap/TagConstant.h"

namespace TempoDrive {

void PickupMissCounter::OnTriggerEnter(Engine::Component* other) {
    if (!other || !other->CompareTag(TagConstant::Rhythm))
        return;
    ++missed;
    pickupsAtMiss.push_back(GameData::pickUpRhythmCount);
}

}  // namespace TempoDrive
