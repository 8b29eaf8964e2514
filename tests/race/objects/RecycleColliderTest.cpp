/*
 * Moves tagged objects into the volume that trails the player and checks what the race is told
 * about them. RecycleCollider reaches the race through RaceManagerLink, so the fixture installs a
 * recording implementation there before the collider is created. Contacts come from real trigger
 * volumes, which is why objects are first placed well away and given frames to settle before they
 * are moved inside.
 */
#include "race/objects/RecycleCollider.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/RaceManagerLink.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/objects/TriggerVolumes.h"
#include "tests/support/GameFixture.h"

using namespace TempoDrive;

namespace {

// Records what the collider does to the race: how often the streak was reset and what the
// competitor's speed has become.
class CountingRace : public RaceManagerLink {
public:
    void ResetAccumulationTimes() override { ++resets; }
    float aiSpeed() const override { return speed; }
    void setAiSpeed(float s) override { speed = s; }
    bool IsPvp() const override { return pvp; }
    int resets = 0;
    float speed = 50.0f;
    bool pvp = false;
};

class RecycleColliderTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TrackObjectTemplates::RegisterAll();
        RaceManagerLink::SetCurrent(&race);
        Frames(1);
        Engine::GameObject* trailer = Engine::GameObject::Create("Recycle");
        trailer->transform()->setPosition({0.0f, 0.0f, -100.0f});
        TriggerVolumes::AddBox(trailer, {0, 1, 0}, {12, 4, 2});
        trailer->AddComponent<RecycleCollider>();
        volume = trailer->transform();
    }
    void TearDown() override {
        // The link points at a member of this fixture, so it must be cleared before that member is
        // gone.
        RaceManagerLink::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    // Lets the object sit inside the trailing volume for a while.
    void PassThrough(Engine::GameObject* go) {
        // Staying for 30 frames also shows that one contact is handled once and not on each frame.
        go->transform()->setPosition(volume->position());
        Frames(30);
    }

    CountingRace race;
    Engine::Transform* volume = nullptr;
};

TEST_F(RecycleColliderTest, MissedPickupBreaksTheStreakOnceAndSpeedsTheCompetitorOnlyInPvp) {
    for (bool pvp : {false, true}) {
        SCOPED_TRACE(pvp);
        // Assigning a fresh value resets the counters but keeps the address, so the installed link
        // stays valid.
        race = CountingRace{};
        race.pvp = pvp;
        Engine::GameObject* pickup = Engine::AssetStore::Instance().Instantiate(AssetName::prefab_rhythm);
        // 150 units ahead of the volume at z = -100, so nothing touches until PassThrough.
        pickup->transform()->setPosition({0, 0, 50});
        Frames(2);
        PassThrough(pickup);
        EXPECT_EQ(race.resets, 1);
        // A missed pickup adds 0.1 to the competitor's speed in PvP, 50 to 50.1, and leaves it
        // alone otherwise.
        EXPECT_FLOAT_EQ(race.speed, pvp ? 50.1f : 50.0f);
    }
}

TEST_F(RecycleColliderTest, OtherTagsLeaveTheRaceAlone) {
    for (const char* tag : {TagConstant::Obstacle, TagConstant::Coin, TagConstant::Trap, "Untagged"}) {
        SCOPED_TRACE(tag);
        Engine::GameObject* thing = Engine::GameObject::Create("Thing");
        thing->setTag(tag);
        thing->transform()->setPosition({0, 0, 50});
        TriggerVolumes::AddBox(thing, {0, 1, 0}, {1, 1, 1});
        Frames(2);
        PassThrough(thing);  // no track generator in this scene: nothing to give back, nothing fails
        EXPECT_EQ(race.resets, 0);
        EXPECT_FLOAT_EQ(race.speed, 50.0f);
    }
}

}  // namespace
