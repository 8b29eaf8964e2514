#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace TempoDrive {

// Registers the vehicle templates "Vehicle/Vehicle{id}" for every row of the vehicle table (cars and
// motorbikes built from the design data the icon tool writes with the icons, so each looks like its
// icon) and the tyre templates "Tyre/Tyre{id}" (radius 1) for every row of the tyre table. Idempotent; tables
// that cannot be read log an error and register nothing.
//
// A car template:   root (tag Player) CarController, BoxCollider, Animator
//                     "Main"  "Skin"  "Body" (paint), "Cabin" (glass), "Trim", "Stripe", "Lights", "Brake",
//                                     "Wheel_L", "Wheel_R", "Wheel_Back_L", "Wheel_Back_R", "Neon"
//                     "VFX_Rhythm", "VFX_Trail", "VFX_Shield", "VFX_Sprint"
// A motorbike:      root (tag Player) MotoController, BoxCollider, Animator
//                     "Main"  "Skin"  "Body", "Cabin", "Trim", "Lights", "Brake", "Wheel_Front",
//                     "Wheel_Back", "Neon",
//                                     "Rider" ("Torso", "Head")
//                     the same four effects
class VehicleTemplates {
public:
    // Size and colours of one vehicle, from its design.
    struct Look {
        int id = 0;
        bool moto = false;
        float wheelbase = 2.6f;  // metres between axles
        float bodyLength = 4.0f;
        float bodyWidth = 1.8f;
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
