/*
 * Checks the vehicle id that a Door settles on, against the vehicle table and the player's saved
 * ownership. The tables and object templates have to be ready before a door is instantiated,
 * because it makes its choice on its first frame.
 */
#include "race/objects/Door.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "race/bootstrap/AssetName.h"
#include "race/objects/TrackObjectTemplates.h"
#include "tests/data/store/StoreFixture.h"

using namespace TempoDrive;

namespace {

class DoorTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
        TrackObjectTemplates::RegisterAll();
        Frames(1);
    }
    Door* PlaceDoor() {
        Door* door = Engine::AssetStore::Instance().Instantiate(AssetName::prefab_door)->GetComponent<Door>();
        Frames(2);  // the door picks on its first frame
        return door;
    }
};

TEST_F(DoorTest, OffersAVehicleThePlayerDoesNotOwn) {
    VehicleDB* vehicles = DBManager::vehicle();
    // The pick is random, so several doors are tried.
    for (int i = 0; i < 5; ++i) {
        const int id = PlaceDoor()->lockVehicleID();
        EXPECT_FALSE(vehicles->HasVehicle(id)) << id;
        EXPECT_EQ(vehicles->GetVehicleTable(id).id, id) << "a catalogue vehicle";
    }
}

TEST_F(DoorTest, OffersVehicleOneWhenEverythingIsOwned) {
    VehicleDB* vehicles = DBManager::vehicle();
    // Every pass unlocks one more vehicle until the lookup reports -1 for none left. The guard
    // ends the loop if unlocking has no effect, and the assertion below then fails.
    for (int guard = 0; guard < 1000 && vehicles->GetRandomLockVehicleID() != -1; ++guard)
        vehicles->UnlockVehicle(vehicles->GetRandomLockVehicleID(), false);
    ASSERT_EQ(vehicles->GetRandomLockVehicleID(), -1);
    EXPECT_EQ(PlaceDoor()->lockVehicleID(), 1);
}

}  // namespace
