/*
 * Checks the mesh a spline component builds along a road: which stretch each channel covers, which
 * way its faces point, and when it is rebuilt. The fixture lays a straight road 100 units along z,
 * so percent p is expected at z = 100p and clip limits can be read straight off the vertices. A
 * test changes the spline or the settings, triggers a build through Rebuild() or a frame, then
 * inspects the resulting Mesh.
 */
#include "engine/spline/SplineMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/SplineComputer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// An extent that saw no vertex keeps minZ above maxZ, so check vertices before using the limits.
struct Extent {
    float minZ = std::numeric_limits<float>::max();
    float maxZ = std::numeric_limits<float>::lowest();
    size_t vertices = 0;
};

Extent SubmeshExtent(const Mesh& mesh, int submesh) {
    Extent e;
    // Triangles share corners; the set counts each vertex once.
    std::set<uint32_t> used(mesh.submeshes[submesh].begin(), mesh.submeshes[submesh].end());
    for (uint32_t i : used) {
        e.minZ = std::min(e.minZ, mesh.positions[i].z);
        e.maxZ = std::max(e.maxZ, mesh.positions[i].z);
    }
    e.vertices = used.size();
    return e;
}

class SplineMeshTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        road = GameObject::Create("Road")->AddComponent<SplineComputer>();
        // The middle point sits at z 40 rather than 50, so a percent counted by points would
        // differ from one measured by length. The tests expect length, such as 0.3 at z 30.
        road->SetPoints({SplinePoint{{0, 0, 0}}, SplinePoint{{0, 0, 40}}, SplinePoint{{0, 0, 100}}});
        road->Rebuild();
        GameObject* piece = GameObject::Create("Piece");
        filter = piece->AddComponent<MeshFilter>();
        mesh = piece->AddComponent<SplineMesh>();
        mesh->setSpline(road);
    }
    SplineComputer* road = nullptr;
    MeshFilter* filter = nullptr;
    SplineMesh* mesh = nullptr;
};

TEST_F(SplineMeshTest, EachChannelSpansOnlyItsClipRange) {
    struct Case {
        double from, to;
        double expectFrom, expectTo;  // after the component's clip range [0, 0.9]
    };
    // Channel 3 asks for 0.6 to 1.0 and loses the part past 0.9, leaving z 60 to 90. Channel 2 has
    // equal ends and must give an empty submesh.
    const std::vector<Case> cases = {
        {0.0, 0.3, 0.0, 0.3}, {0.3, 0.55, 0.3, 0.55}, {0.5, 0.5, 0.5, 0.5}, {0.6, 1.0, 0.6, 0.9}};
    mesh->setClipTo(0.9);
    for (int ch = 0; ch < SplineMesh::kChannelCount; ++ch)
        mesh->SetChannelClipRange(ch, cases[ch].from, cases[ch].to);
    mesh->Rebuild();
    const Mesh& m = *mesh->mesh();
    ASSERT_EQ(m.submeshCount(), 4u);
    EXPECT_EQ(m.Validate(), "");
    for (int ch = 0; ch < 4; ++ch) {
        SCOPED_TRACE(ch);
        const Extent e = SubmeshExtent(m, ch);
        if (cases[ch].expectTo <= cases[ch].expectFrom) {
            EXPECT_EQ(e.vertices, 0u);
            continue;
        }
        EXPECT_NEAR(e.minZ, 100 * cases[ch].expectFrom, 1e-3f);
        EXPECT_NEAR(e.maxZ, 100 * cases[ch].expectTo, 1e-3f);
    }
    // The climax gap: channels 0 and 1 before it, 2 and 3 after, nothing between.
    mesh->setClipTo(1.0);
    mesh->SetChannelClipRange(0, 0.0, 0.4);
    mesh->SetChannelClipRange(1, 0.0, 0.4);
    mesh->SetChannelClipRange(2, 0.45, 1.0);
    mesh->SetChannelClipRange(3, 0.45, 1.0);
    // m still refers to the Mesh fetched before this second build, so the component has to refill
    // that object rather than replace it.
    mesh->Rebuild();
    for (const glm::vec3& p : m.positions)
        EXPECT_FALSE(p.z > 40.001f && p.z < 44.999f) << p.z;

    TestSupport::LogCapture log;
    // Channels run from 0 to 3, so 4 is the first index out of range.
    mesh->SetChannelClipRange(4, 0, 1);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(SplineMeshTest, RoadStripAndWallsFaceTheirSidesWithClockwiseTriangles) {
    // Twice as wide at the end, growing evenly.
    road->SetPoints({SplinePoint{{0, 0, 0}}, SplinePoint{{0, 0, 50}, {}, {}, {0, 1, 0}, 1.5f},
                     SplinePoint{{0, 0, 100}, {}, {}, {0, 1, 0}, 2.0f}});
    mesh->setWidth(10);
    mesh->setUvLength(20);
    mesh->SetChannelProfile(1, SplineMesh::WallProfile(1.0f));
    mesh->Rebuild();
    const Mesh& m = *mesh->mesh();
    for (int ch = 0; ch < 2; ++ch) {
        const auto& idx = m.submeshes[ch];
        ASSERT_FALSE(idx.empty());
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const glm::vec3 &a = m.positions[idx[t]], &b = m.positions[idx[t + 1]],
                            &c = m.positions[idx[t + 2]];
            // For a = (0,0,0), b = (0,0,1), c = (1,0,0) this gives (0,1,0): up, for a triangle
            // that runs clockwise seen from above with x to the right and z ahead.
            const glm::vec3 face = glm::cross(b - a, c - a);
            EXPECT_GT(glm::dot(face, m.normals[idx[t]]), 0.0f) << "winding agrees with the normal";
        }
        for (uint32_t i : idx) {
            const glm::vec3& p = m.positions[i];
            // Half of width 10, scaled by the point size: 5 at z 0, 7.5 at z 50, 10 at z 100.
            const float halfWidth = 5.0f * (1.0f + p.z / 100.0f);
            EXPECT_NEAR(std::abs(p.x), halfWidth, 1e-3f);
            EXPECT_NEAR(m.uv[i].y, p.z / 20.0f, 1e-4f);
            if (ch == 0) {
                EXPECT_NEAR(p.y, 0.0f, 1e-5f);
                EXPECT_NEAR(m.normals[i].y, 1.0f, 1e-5f) << "the strip faces up";
            } else {
                EXPECT_LE(p.y, 1.0f * (1.0f + p.z / 100.0f) + 1e-4f);
                // A wall at negative x needs a normal with positive x and the other way round,
                // hence the negative product.
                EXPECT_LT(m.normals[i].x * p.x, 0.0f) << "walls face the middle";
            }
        }
    }
}

TEST_F(SplineMeshTest, RebuildsAtTheEndOfTheFrameInItsOwnLocalSpace) {
    EXPECT_EQ(filter->mesh(), mesh->mesh()) << "handed to the filter on the same object";
    mesh->transform()->setPosition({100, 0, 0});
    Frames(1);
    const Mesh& m = *mesh->mesh();
    ASSERT_FALSE(m.positions.empty());
    // The road spans world x -5 to 5; seen from an object at x 100 that is -105 to -95.
    EXPECT_NEAR(m.bounds().min.x, -105.0f, 1e-3f);
    EXPECT_NEAR(m.bounds().max.x, -95.0f, 1e-3f);
    EXPECT_NEAR(m.bounds().max.z, 100.0f, 1e-3f);

    const uint64_t version = m.version();
    Frames(1);
    EXPECT_EQ(m.version(), version) << "nothing changed, nothing rebuilt";
    // The road has points 0 to 2, so index 3 appends one and lengthens it to 150.
    road->SetPoint(3, SplinePoint{{0, 0, 150}});
    Frames(1);
    EXPECT_GT(m.version(), version);
    EXPECT_NEAR(m.bounds().max.z, 150.0f, 1e-3f);

    // Losing the spline clears the vertices but keeps the four submeshes.
    mesh->setSpline(nullptr);
    Frames(1);
    EXPECT_TRUE(m.positions.empty());
    EXPECT_EQ(m.submeshCount(), 4u);
}

}  // namespace
