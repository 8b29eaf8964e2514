/*
 * Goes through the vehicle and tyre tables and checks that the templates match them. Each vehicle
 * row is instantiated through the shared AssetStore, inspected and released before the next one.
 * The design test also compares the built meshes with the design data, for which it adds the
 * generated assets as a root and takes them out again at the end. Parts are looked up by their
 * path in the hierarchy, so renaming a node breaks these tests.
 */
#include "race/vehicle/VehicleTemplates.h"

#include <gtest/gtest.h>

#include <set>

#include "BuildPaths.h"

#include "data/vehicle/TyreSkinTable.h"
#include "data/vehicle/VehicleTable.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "race/bootstrap/TagConstant.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/CarController.h"
#include "race/vehicle/MotoController.h"
#include "race/vehicle/VehicleDesign.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class VehicleTemplatesTest : public RaceTests::RaceFixture {};

TEST_F(VehicleTemplatesTest, EveryTableVehicleIsBuiltAsItsKindWithItsParts) {
    const auto rows = VehicleTable::Load();
    // Fixes the size of the table: adding or removing a vehicle means changing this number. It
    // also stops an empty table from passing, since the loop would then check nothing.
    ASSERT_EQ(rows.size(), 41u);
    for (const VehicleTable& row : rows) {
        Engine::GameObject* go =
            Engine::AssetStore::Instance().Instantiate(VehicleTemplates::VehicleAddress(row.id));
        ASSERT_NE(go, nullptr) << row.id;
        // Asking for the base class finds cars and motorbikes alike; the row's type then decides
        // which subclass it has to be.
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
            // Trick1 and Trick10 stand for the whole range of tricks. The names are written out
            // here, so a renamed state shows up even if the controller's constants change with it.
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
        // Released inside the loop, so the vehicles do not pile up in the scene or in the store's
        // count of instances.
        Engine::AssetStore::Instance().ReleaseInstance(go);
    }
}

TEST_F(VehicleTemplatesTest, EachVehicleIsBuiltFromTheDesignOfItsIcon) {
    // The root has to be in place before the designs are read below.
    Engine::AssetStore::AddRoot(TEMPODRIVE_GENERATED_ASSETS);
    // Collects kind and paint of each vehicle. The colours are cut to steps of a twentieth, so
    // close shades count as one: 0.51 and 0.54 both become 10.
    std::set<std::tuple<std::string, int, int, int>> looks;
    for (const VehicleTable& row : VehicleTable::Load()) {
        const bool moto = row.vehicleType == VehicleType::Moto;
        const VehicleDesign::Vehicle& d = VehicleDesign::Of(row.id, moto);
        // Of returns a reference whatever id it is given, so comparing the ids is what shows that
        // the design belongs to this row.
        ASSERT_EQ(d.id, row.id) << "the icon tool's design data has every vehicle";
        looks.insert({d.kind, static_cast<int>(d.body.r * 20), static_cast<int>(d.body.g * 20),
                      static_cast<int>(d.body.b * 20)});
        Engine::GameObject* go =
            Engine::AssetStore::Instance().Instantiate(VehicleTemplates::VehicleAddress(row.id));
        ASSERT_NE(go, nullptr);
        Engine::Transform* body = go->transform()->Find("Main/Skin/Body");
        ASSERT_NE(body, nullptr) << row.id;
        const Engine::Mesh* mesh = body->gameObject()->GetComponent<Engine::MeshFilter>()->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        const glm::vec3 size = mesh->bounds().max - mesh->bounds().min;
        // The body is the icon's side view extruded: as long as the icon's outline, as wide as the design.
        EXPECT_GT(size.z, (d.front - d.rear) * (moto ? 0.6f : 0.9f)) << row.id;
        // Motorbike bodies have one fixed width of 0.34, while a car takes its width from the
        // design: a half width of 0.9 must give about 1.8. The length check above is looser for
        // motorbikes, 60 percent of the outline against 90 for cars.
        EXPECT_NEAR(size.x, moto ? 0.34f : d.halfWidth * 2.0f, 0.05f) << row.id;
        const char* wheel = moto ? "Main/Skin/Wheel_Front" : "Main/Skin/Wheel_L";
        ASSERT_NE(go->transform()->Find(wheel), nullptr) << row.id;
        // The wheel's scale is the radius itself, so the wheel mesh has to keep a radius of one.
        EXPECT_FLOAT_EQ(go->transform()->Find(wheel)->localScale().y, d.wheelRadius) << row.id;
        Engine::AssetStore::Instance().ReleaseInstance(go);
    }
    // With 41 vehicles at least 36 looks must differ, which leaves room for a few that share kind
    // and paint.
    EXPECT_GT(looks.size(), 35u) << "kinds and paints differ from vehicle to vehicle";
    Engine::AssetStore::RemoveRoot(TEMPODRIVE_GENERATED_ASSETS);
}

// Tyre 0 has no template because choosing it shows the car's own wheels again. Comparing the two
// booleans checks both directions: a missing template for another tyre fails, and so does one
// registered for 0.
TEST_F(VehicleTemplatesTest, TyreSkinsHaveTemplatesAndTyreZeroIsTheCarsOwn) {
    for (const TyreSkinTable& row : TyreSkinTable::Load()) {
        const bool registered = Engine::AssetStore::HasRegistration(VehicleTemplates::TyreAddress(row.id));
        EXPECT_EQ(registered, row.id != 0) << row.id;
    }
}

}  // namespace
