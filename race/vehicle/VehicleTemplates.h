#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace TempoDrive {

// Registers the vehicle templates "Vehicle/Vehicle{id}" for every row of the vehicle table (cars and
// motorbikes from procedural meshes, each with its own look) and the tyre templates "Tyre/Tyre{id}" for
// every row of the tyre table. Idempotent; tables that cannot be read log an error and register nothing.
//
// A car template:   root (tag Player) CarController, BoxCollider, Animator
//                     "Main"  "Skin"  "Body", "Cabin", "Spoiler", "FinL", "FinR", "Brake",
//                                     "Wheel_L", "Wheel_R", "Wheel_Back_L", "Wheel_Back_R", "Neon"
//                     "VFX_Rhythm", "VFX_Trail", "VFX_Shield", "VFX_Sprint"
// A motorbike:      root (tag Player) MotoController, BoxCollider, Animator
//                     "Main"  "Skin"  "Body", "Tank", "Fork", "Wheel_Front", "Wheel_Back", "Neon",
//                                     "Rider" ("Torso", "Head")
//                     the same four effects
class VehicleTemplates {
public:
    // Look of one vehicle, derived from its id and table row.
    struct Look {
        int id = 0;
        bool moto = false;
        float wheelbase = 2.6f;  // metres between axles
        float bodyLength = 4.0f;
        float bodyWidth = 1.8f;
        float bodyHeight = 0.6f;
        float roofHeight = 0.45f;  // cabin height above the body (0: open top)
        float roofLength = 1.6f;
        float spoiler = 0.0f;  // wing height (0: none)
        float fins = 0.0f;     // side fin length (0: none)
        float wheelRadius = 0.38f;
        glm::vec4 bodyColor{1.0f};
        glm::vec4 accentColor{1.0f};
        glm::vec4 neonColor{1.0f};
    };

    static void RegisterAll();
    // The look of a vehicle id (the table's vehicleType decides car or motorbike).
    static Look LookOf(int id, bool moto);
    static std::string VehicleAddress(int id);
    static std::string TyreAddress(int id);
};

}  // namespace TempoDrive
