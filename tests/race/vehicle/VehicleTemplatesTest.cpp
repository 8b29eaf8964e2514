#include "race/vehicle/VehicleTemplates.h"

#include <gtest/gtest.h>

#include <set>

#include "data/vehicle/TyreSkinTable.h"
#include "data/vehicle/VehicleTable.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "race/bootstrap/TagConstant.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/CarController.h"
#include "race/vehicle/MotoController.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class VehicleTemplatesTest : public RaceTests::RaceFixture {};

TEST_F(VehicleTemplatesTest, EveryTableVehicleIsBuiltAsItsKindWithItsParts) {
    const auto rows = VehicleTable::Load();
    ASSERT_EQ(rows.size(), 41u);
    for (const VehicleTable& row : rows) {
        Engine::GameObject* go =
            Engine::AssetStore::Instance().Instantiate(VehicleTemplates::VehicleAddress(row.id));
        ASSERT_NE(go, nullptr) << row.id;
        auto* controller = go->GetComponent<BaseVehicleController>();
        ASSERT_NE(controller, nullptr) << row.id;
        EXPECT_EQ(controller->vehicleID, row.id);
        EXPECT_EQ(go->tag(), TagConstant::Player);
        EXPECT_NE(go->GetComponent<Engine::BoxCollider>(), nullptr);
        EXPECT_NE(go->GetComponent<Animator>(), nullptr);
        for (Engine::GameObject* vfx :
             {controller->vfx_Rhythm, controller->vfx_Trail, controller->vfx_Shield, controller->vfx_sprint})
            EXPECT_NE(vfx, nullptr) << row.id;
        if (row.vehicleType == VehicleType::Moto) {
            auto* moto = dynamic_cast<MotoController*>(controller);
            ASSERT_NE(moto, nullptr) << row.id;
            for (const char* state :
                 {"Drive", "idle_2", "Jump", "Obstacle", "Fail1", "Fail2", "End", "Trick1", "Trick10"})
                EXPECT_TRUE(moto->animator->HasState(state)) << row.id << " " << state;
            EXPECT_NE(go->transform()->Find("Main/Skin/Rider/Torso/Head"), nullptr);
        } else {
            auto* car = dynamic_cast<CarController*>(controller);
            ASSERT_NE(car, nullptr) << row.id;
            EXPECT_EQ(car->vehicleWheels().size(), 4u) << row.id;
            EXPECT_NE(car->brake(), nullptr);
            EXPECT_NE(car->bodyRenderer(), nullptr);
            EXPECT_TRUE(car->animation->HasState(CarController::kJumpClip));
            EXPECT_TRUE(car->animation->HasState(CarController::kClimaxJumpClip));
        }
        Engine::AssetStore::Instance().ReleaseInstance(go);
    }
}

TEST_F(VehicleTemplatesTest, EachVehicleLooksItsOwn) {
    std::set<std::tuple<int, int, int>> colours;
    std::set<int> wheelbases;
    for (int id = 1; id <= 41; ++id) {
        const auto look = VehicleTemplates::LookOf(id, false);
        colours.insert({static_cast<int>(look.bodyColor.r * 20), static_cast<int>(look.bodyColor.g * 20),
                        static_cast<int>(look.bodyColor.b * 20)});
        wheelbases.insert(static_cast<int>(look.wheelbase * 100));
        EXPECT_EQ(VehicleTemplates::LookOf(id, false).bodyColor, look.bodyColor) << "stable";
    }
    EXPECT_GT(colours.size(), 25u);
    EXPECT_GT(wheelbases.size(), 25u);
}

TEST_F(VehicleTemplatesTest, TyreSkinsHaveTemplatesAndTyreZeroIsTheCarsOwn) {
    for (const TyreSkinTable& row : TyreSkinTable::Load()) {
        const bool registered = Engine::AssetStore::HasRegistration(VehicleTemplates::TyreAddress(row.id));
        EXPECT_EQ(registered, row.id != 0) << row.id;
    }
}

}  // namespace
