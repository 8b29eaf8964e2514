/*
 * Builds vehicle meshes from small handmade outlines and checks their shape by arithmetic, without
 * a race or any assets. An outline point holds the position along the vehicle and then the height;
 * VehicleModel::Build extrudes it sideways and returns one mesh per layer. The last test covers
 * the other end of the path, the parsing of the design data.
 */
#include "race/vehicle/VehicleModel.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "race/vehicle/VehicleDesign.h"

using namespace TempoDrive;

namespace {

// Area of the triangles facing +x (the right side face) projected on the side view.
float RightSideArea(const Engine::Mesh& mesh) {
    float area = 0.0f;
    for (const auto& sub : mesh.submeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            const glm::vec3 a = mesh.positions[sub[i]], b = mesh.positions[sub[i + 1]],
                            c = mesh.positions[sub[i + 2]];
            // The cross product is as long as twice the triangle's area and points the way the
            // triangle faces. Requiring x to be 99 percent of that length keeps the flat side and
            // drops tilted or edge faces; half of n.x is then the area.
            const glm::vec3 n = glm::cross(b - a, c - a);
            if (n.x > 0.0f && std::fabs(n.x) > 0.99f * glm::length(n))
                area += 0.5f * n.x;
        }
    return area;
}

// A vehicle with one painted body part, 0.9 to each side. The tests add a cabin by setting belt,
// top and topHalfWidth themselves.
VehicleDesign::Vehicle CarWithOutline(std::vector<glm::vec2> outline) {
    VehicleDesign::Vehicle v;
    v.halfWidth = 0.9f;
    v.parts.push_back({"Body", "paint", 0.9f, 0.0f, {std::move(outline)}});
    return v;
}

TEST(VehicleModelTest, ConcaveOutlinesAreFilledExactlyAndFaceOutwards) {
    // A U (two wheel-arch notches' worth of concavity), given clockwise: the extrusion fills exactly it.
    const std::vector<glm::vec2> u = {{-2, 0},   {-2, 1}, {-1, 1}, {-1, 0.4f},
                                      {1, 0.4f}, {1, 1},  {2, 1},  {2, 0}};
    auto mesh = VehicleModel::Build(CarWithOutline(u), VehicleModel::Layer::Paint);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->Validate().empty()) << mesh->Validate();
    // The U is a 4 by 1 block less a notch 2 wide and 0.6 deep: 4 - 1.2 = 2.8. Filling across the
    // notch would give 4, and overlapping triangles would also come out too large.
    EXPECT_NEAR(RightSideArea(*mesh), 4.0f - 2.0f * 0.6f, 1e-3f);
    EXPECT_NEAR(mesh->bounds().max.x, 0.9f, 1e-4f);
    EXPECT_NEAR(mesh->bounds().min.x, -0.9f, 1e-4f);
    // Every triangle's winding agrees with its normals (back faces are culled).
    for (size_t i = 0; i < mesh->submeshes[0].size(); i += 3) {
        const auto& s = mesh->submeshes[0];
        const glm::vec3 a = mesh->positions[s[i]], b = mesh->positions[s[i + 1]],
                        c = mesh->positions[s[i + 2]];
        // Zero is allowed, so a triangle without area does not fail; one wound against its normal
        // gives a negative value.
        EXPECT_GE(glm::dot(glm::cross(b - a, c - a), mesh->normals[s[i]]), 0.0f) << i;
    }
}

TEST(VehicleModelTest, TheCabinNarrowsAboveTheBeltAndItsSlantedFacesAreGlass) {
    VehicleDesign::Vehicle v = CarWithOutline(
        {{-2, 0.2f}, {2, 0.2f}, {2, 0.8f}, {0.5f, 0.8f}, {0, 1.3f}, {-1, 1.3f}, {-1.6f, 0.8f}, {-2, 0.8f}});
    v.belt = 0.7f;
    v.top = 1.3f;
    // This is a share of the part's half width, not a length: at the top the body reaches 0.9 *
    // 0.7 = 0.63 to each side, the value checked below for the roof points at 1.3.
    v.topHalfWidth = 0.7f;
    auto paint = VehicleModel::Build(v, VehicleModel::Layer::Paint);
    auto glass = VehicleModel::Build(v, VehicleModel::Layer::Glass);
    ASSERT_NE(paint, nullptr);
    ASSERT_NE(glass, nullptr) << "windscreen and rear window";
    for (const glm::vec3& p : paint->positions) {
        if (p.y > 1.29f) {
            EXPECT_NEAR(std::fabs(p.x), 0.63f, 1e-3f);
        }
    }
    // Both slanted edges of the outline start at a height of 0.8, so glass any lower would mean a
    // body face went into the wrong layer.
    for (const glm::vec3& p : glass->positions)
        EXPECT_GT(p.y, 0.79f);
    // A layer without faces gives null and not an empty mesh, so callers have to check before
    // using it.
    EXPECT_EQ(VehicleModel::Build(v, VehicleModel::Layer::Trim), nullptr);
}

TEST(VehicleModelTest, DesignDataThatIsNotTheExpectedJsonIsRefused) {
    std::vector<VehicleDesign::Vehicle> vehicles;
    std::vector<std::pair<int, VehicleDesign::Wheel>> tyres;
    std::string error;
    for (const char* bad :
         {"not json", R"({"vehicles": [{"id": 1}], "tyres": []})",
          R"({"vehicles": [{"id": 1, "unit": 0.02, "ground": 86, "wheels": [{"x": 1, "y": 2, "r": 3}],
                                "wheel": {}, "parts": [], "lights": []}], "tyres": []})"}) {
        // Cleared for each input, so a message left by the previous one cannot satisfy the check.
        // The inputs go from no JSON at all, through a vehicle with just an id, to one whose wheel
        // object is empty.
        error.clear();
        EXPECT_FALSE(VehicleDesign::Parse(bad, vehicles, tyres, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // A refused file must leave the output list untouched, with no half-read vehicle in it.
    EXPECT_TRUE(vehicles.empty());
}

}  // namespace
