/*
 * Sorts whatever enters the trigger by tag and hands the matching object to MapManager for
 * recycling. Obstacles and coins go back as the touched object itself, while a pickup is reached
 * through its RhythmCollider. MapManager and RaceManagerLink may both be null, and then their part
 * is skipped.
 */
#include "race/objects/RecycleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/RaceManagerLink.h"
#include "race/objects/Rhythm.h"
#include "race/objects/RhythmCollider.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

namespace {

// Speed given to the PVP competitor for every pickup the player lets pass.
constexpr float kMissedPickupAiBoost = 0.1f;

}  // namespace

void RecycleCollider::OnTriggerEnter(Engine::Component* other) {
    if (!other)
        return;
    MapManager* map = MapManager::Instance();
    if (other->CompareTag(TagConstant::Obstacle)) {
        if (map)
            map->RecycleObstacle(other->gameObject());
    } else if (other->CompareTag(TagConstant::Rhythm)) {
        RaceManagerLink* race = RaceManagerLink::Current();
        if (race)
            race->ResetAccumulationTimes();
        auto* volume = other->GetComponent<RhythmCollider>();
        // The tag sits on the trigger volume, so the object to recycle is the Rhythm it points to.
        if (map && volume && volume->rhythm)
            map->RecycleRhythm(volume->rhythm->gameObject());
        // The boosts add up: ten passed pickups raise the speed by 1.0.
        if (race && race->IsPvp())
            race->setAiSpeed(race->aiSpeed() + kMissedPickupAiBoost);
    } else if (other->CompareTag(TagConstant::Coin)) {
        if (map)
            map->RecycleCoin(other->gameObject());
    }
}

}  // namespace TempoDrive
