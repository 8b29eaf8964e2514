/*
 * Checks how a car changes its look and how its wheels behave, on cars instantiated straight from
 * their templates. Paint arrives as a broadcast event that the equipped car follows, with the
 * equipped id read from the vehicle database. Tyre skins are requested by a direct call, and their
 * wheels turn up some frames later, so those tests run frames before counting wheels.
 */
#include "race/vehicle/CarController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/extensions/ColorUtil.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/VehicleTemplates.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class CarControllerTest : public RaceTests::RaceFixture {
protected:
    // The car is instantiated without PlaceVehicle, so it does not become the race's vehicle. The
    // result is null when the store gives no instance.
    CarController* Car(int id) {
        auto* go = Engine::AssetStore::Instance().Instantiate(VehicleTemplates::VehicleAddress(id));
        return go ? go->GetComponent<CarController>() : nullptr;
    }
    glm::vec4 BodyColor(CarController* car) const {
        return car->bodyRenderer()->ResolveVector(0, "_MainColor", glm::vec4(-1.0f));
    }
    int equipped() const { return DBManager::vehicle()->equipedVehicleID.value(); }
};

TEST_F(CarControllerTest, PaintGoesOnTheEquippedCarOnly) {
    CarController* mine = Car(equipped());
    ASSERT_NE(mine, nullptr);
    const glm::vec4 own = mine->defaultColor();
    EXPECT_EQ(BodyColor(mine), own);

    const VehicleSkinTable& paint = DBManager::vehicle()->GetVehicleSkinTable(2);
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicleSkin, 2);
    EXPECT_EQ(BodyColor(mine), NimbusFramework::ColorUtil::ParseHtmlString(paint.htmlColor));
    EXPECT_EQ(mine->currentVehicleSkinId(), 2);
    // Skin 0 stands for no paint: it brings back the car's own colour instead of looking one up.
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicleSkin, 0);
    EXPECT_EQ(BodyColor(mine), own);

    // Picks an id that is certainly not the equipped one: with 2 equipped it takes 3, otherwise 2.
    CarController* other = Car(equipped() == 2 ? 3 : 2);
    const glm::vec4 before = BodyColor(other);
    NimbusFramework::EventCenter::Broadcast(EventName::SelectVehicleSkin, 2);
    EXPECT_EQ(BodyColor(other), before) << "a car that is not equipped keeps its template look";
    // The id stays at -1, which differs from 0, the value that means the paint was taken off
    // again.
    EXPECT_EQ(other->currentVehicleSkinId(), -1);
}

// The car's own wheels and brake are hidden, not destroyed, which is why tyre 0 can show them
// again without loading anything.
TEST_F(CarControllerTest, ATyreSkinReplacesTheFourWheelsAndZeroBringsThemBack) {
    CarController* car = Car(equipped());
    ASSERT_NE(car, nullptr);
    car->ChangeTyreSkin(3);
    EXPECT_FALSE(car->brake()->gameObject()->activeSelf());
    for (Engine::Transform* wheel : car->vehicleWheels())
        EXPECT_FALSE(wheel->gameObject()->activeSelf());
    // The new wheels are not there right after the call; these frames let them arrive.
    Frames(2);
    const auto extra = car->extraWheels();
    ASSERT_EQ(extra.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(extra[i]->localPosition(), car->vehicleWheels()[i]->localPosition());
        // The axle points outwards: the left ones are turned half round their up axis.
        const glm::vec3 axle = extra[i]->localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        EXPECT_NEAR(axle.x, (i == 0 || i == 2) ? -1.0f : 1.0f, 1e-4f) << "wheel " << i;
        EXPECT_NEAR(axle.y, 0.0f, 1e-4f) << "wheel " << i;
    }

    // Counted while the four extra wheels exist. Going back to tyre 0 must hand all four to the
    // store, so the count drops by exactly 4; hiding them would leave it unchanged.
    const size_t tracked = Engine::AssetStore::Instance().trackedInstanceCount();
    car->ChangeTyreSkin(0);
    Frames(1);
    EXPECT_TRUE(car->brake()->gameObject()->activeSelf());
    for (Engine::Transform* wheel : car->vehicleWheels())
        EXPECT_TRUE(wheel->gameObject()->activeSelf());
    EXPECT_TRUE(car->extraWheels().empty());
    EXPECT_EQ(Engine::AssetStore::Instance().trackedInstanceCount(), tracked - 4) << "released";
}

// Both requests are made before a frame runs, so tyre 3 is still on its way when tyre 5 is asked
// for. If both were accepted there would be eight extra wheels instead of four.
TEST_F(CarControllerTest, AQuickSecondTyreChangeWins) {
    CarController* car = Car(equipped());
    car->ChangeTyreSkin(3);
    car->ChangeTyreSkin(5);
    Frames(3);
    EXPECT_EQ(car->extraWheels().size(), 4u) << "the earlier tyre arrives too late and is dropped";
    EXPECT_EQ(car->currentTyreSkinId(), 5);
}

TEST_F(CarControllerTest, WheelsSpinThirtyDegreesAFrameWhileActive) {
    CarController* car = Car(equipped());
    Engine::Transform* wheel = car->vehicleWheels()[0];
    const glm::quat start = wheel->localRotation();
    // Until ChangeWheelState(true) the wheels must not turn at all, hence the exact comparison
    // after three frames.
    Frames(3);
    EXPECT_EQ(wheel->localRotation(), start);
    car->ChangeWheelState(true);
    Frames(3);
    // Multiplying by the inverse of the start rotation leaves just the turn made since then: three
    // frames of 30 degrees are 90.
    const float angle = glm::degrees(glm::angle(glm::inverse(start) * wheel->localRotation()));
    EXPECT_NEAR(angle, 90.0f, 0.1f);
}

// OnlyShow switches off both the controller and its animation component, so neither changes the
// pose afterwards. The pose is a yaw of 45 degrees at 1.3 times the size.
TEST_F(CarControllerTest, TheShowcasePoseDisablesDrivingAndTheClips) {
    CarController* car = Car(4);
    car->OnlyShow();
    EXPECT_TRUE(car->onlyShow);
    EXPECT_FALSE(car->enabled());
    EXPECT_FALSE(car->animation->enabled());
    EXPECT_NEAR(car->transform()->localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(car->transform()->localScale(), glm::vec3(1.3f));
}

}  // namespace
