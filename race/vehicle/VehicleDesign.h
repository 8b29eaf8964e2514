#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace TempoDrive {

// The vehicles' and tyres' design data that the icon tool writes beside the icons
// ("VehicleDesign/VehicleDesign.json"): the 3D models are built from the same shapes as the icons.
// Read once; every length here is in metres in the model's side view: u forward from the middle
// between the axles, v up from the road.
class VehicleDesign {
public:
    struct Wheel {
        std::string kind =
            "Straight";  // rim pattern: Straight, Split, Twisted, Mesh, Dish, Turbine, Star, ...
        int spokes = 5;
        glm::vec4 metal{0.9f, 0.92f, 0.95f, 1.0f};
        glm::vec4 metalDark{0.38f, 0.42f, 0.47f, 1.0f};
        glm::vec4 accent{0.0f, 0.9f, 1.0f, 1.0f};
        glm::vec4 caliperColor{1.0f, 0.1f, 0.27f, 1.0f};
        bool neon = false;
        bool caliper = false;
        bool whiteWall = false;
        bool knobby = false;
        float rimRatio = 0.68f;
        float twist = 0.0f;
    };
    // An extruded part: outlines in the side view, halfWidth across (0: a skin laid on the body's
    // sides), and with side > 0 a pair of it at +-side.
    struct Part {
        std::string name;
        std::string material;  // paint, accent, glass, dark, metal, chrome, seat, neon, lamp
        float halfWidth = 0.0f;
        float side = 0.0f;
        std::vector<std::vector<glm::vec2>> contours;
    };
    struct Rod {
        std::string material;
        float radius = 0.02f;
        float side = 0.0f;
        std::vector<glm::vec2> points;
    };
    struct Lamp {
        bool head = true;
        glm::vec2 centre{0.0f};
        glm::vec2 radii{0.05f};
    };
    struct Vehicle {
        int id = 0;
        bool moto = false;
        std::string kind;
        glm::vec4 body{1.0f}, accent{1.0f}, neon{1.0f};
        std::vector<Part> parts;
        std::vector<Rod> rods;
        std::vector<std::vector<glm::vec2>> stripes;
        float stripeWidth = 0.03f;
        Wheel wheel;
        std::vector<glm::vec2> wheelCentres;
        float wheelRadius = 0.35f;
        float wheelWidth = 0.3f;
        float halfWidth = 0.9f;
        // Above the belt line the body narrows to topHalfWidth (a share of halfWidth) at the top.
        float belt = 100.0f;  // no narrowing unless the data gives a belt line
        float top = 100.0f;
        float topHalfWidth = 0.75f;
        glm::vec2 seat{0.0f, 0.9f};
        std::vector<Lamp> lamps;
        float rear = -2.0f, front = 2.0f;  // ends along u

        float wheelbase() const;
        // The body's half width at height v.
        float HalfWidthAt(float v) const;
    };

    // The design of a vehicle id; a plain car or motorbike when the data has no such id or is missing.
    static const Vehicle& Of(int id, bool moto);
    // A tyre skin's wheel; the standard wheel for an unknown id.
    static const Wheel& Tyre(int id);
    // Parses the design file's text; false (with the reason) when it is not the expected JSON.
    static bool Parse(const std::string& json, std::vector<Vehicle>& vehicles,
                      std::vector<std::pair<int, Wheel>>& tyres, std::string& error);
    static constexpr const char* kAddress = "VehicleDesign/VehicleDesign.json";
};

}  // namespace TempoDrive
