#include "race/objects/ProceduralMeshes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

using TempoDrive::ProceduralMeshes;

namespace {

// Triangles are stored clockwise seen from the side they face; in the left-handed world that makes the
// front normal cross(b - a, c - a), as Mesh::RecalculateNormals computes it. For a shape that is convex
// about its centre (or whose parts are), every face must look away from the centre of its part.
int InwardFaces(const Engine::Mesh& mesh, const glm::vec3& centre) {
    int inward = 0;
    const auto& idx = mesh.submeshes.at(0);
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec3 a = mesh.positions[idx[i]], b = mesh.positions[idx[i + 1]],
                        c = mesh.positions[idx[i + 2]];
        const glm::vec3 facing = glm::cross(b - a, c - a);
        if (glm::length(facing) < 1e-9f)
            continue;
        if (glm::dot(facing, (a + b + c) / 3.0f - centre) < 0.0f)
            ++inward;
    }
    return inward;
}

TEST(ProceduralMeshesTest, ClosedShapesAreValidAndFaceOutwards) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Engine::Mesh>()> make;
        glm::vec3 centre;
    };
    const Case cases[] = {
        {"Box",
         [] {
             return ProceduralMeshes::Box({2, 1, 3});
         },
         {0, 0, 0}},
        {"Cylinder", [] { return ProceduralMeshes::Cylinder(1.0f, 0.5f, 2.0f, 12); }, {0, 1, 0}},
        {"Cone", [] { return ProceduralMeshes::Cylinder(1.0f, 0.0f, 2.0f, 12); }, {0, 0.5f, 0}},
        {"Sphere", [] { return ProceduralMeshes::Sphere(1.0f, 12, 8); }, {0, 0, 0}},
        {"Gem", [] { return ProceduralMeshes::Gem(0.5f, 1.0f, 0.6f, 6); }, {0, 0, 0}},
        {"Octahedron", [] { return ProceduralMeshes::Gem(0.5f, 0.5f, 0.5f, 4); }, {0, 0, 0}},
        {"Ramp", [] { return ProceduralMeshes::Ramp(9.0f, 4.0f, 1.2f); }, {0, 0.4f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = c.make();
        EXPECT_EQ(mesh->Validate(), "");
        EXPECT_GT(mesh->indexCount(), 0u);
        EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
        EXPECT_EQ(mesh->uv.size(), mesh->positions.size());
        EXPECT_EQ(InwardFaces(*mesh, c.centre), 0);
    }
}

TEST(ProceduralMeshesTest, OpenAndCompoundShapesAreValid) {
    std::vector<std::unique_ptr<Engine::Mesh>> meshes;
    meshes.push_back(ProceduralMeshes::Torus(1.0f, 0.2f, 16, 8));
    meshes.push_back(ProceduralMeshes::Arrow(1.0f, 1.0f, 0.1f));
    meshes.push_back(ProceduralMeshes::Gate(10.0f, 6.0f, 0.5f));
    meshes.push_back(ProceduralMeshes::Quad(2.0f, 1.0f));
    meshes.push_back(ProceduralMeshes::SpikeRow(2.4f, 0.8f, 6));
    meshes.push_back(ProceduralMeshes::Key(1.6f));
    meshes.push_back(ProceduralMeshes::NeonRing(2.0f, 0.05f, 24));
    for (const auto& mesh : meshes) {
        SCOPED_TRACE(mesh->name());
        EXPECT_EQ(mesh->Validate(), "");
        EXPECT_GT(mesh->indexCount(), 0u);
    }
    // The quad faces an approaching driver (towards -Z) with the texture upright and unmirrored.
    auto quad = ProceduralMeshes::Quad(2.0f, 1.0f);
    EXPECT_EQ(InwardFaces(*quad, {0, 0, 1}), 0);
    for (size_t i = 0; i < quad->positions.size(); ++i) {
        EXPECT_EQ(quad->uv[i].x, quad->positions[i].x > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(quad->uv[i].y, quad->positions[i].y > 0 ? 0.0f : 1.0f);
    }
    // The ramp's slope rises along +Z.
    auto ramp = ProceduralMeshes::Ramp(4.0f, 4.0f, 1.0f);
    EXPECT_NEAR(ramp->bounds().max.y, 1.0f, 1e-6f);
}

}  // namespace
