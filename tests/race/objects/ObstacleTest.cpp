/*
 * Covers the two things an Obstacle does when it is put on the track: choosing one of its child
 * variants to show, and taking its placement from a track record. The obstacle comes from the
 * registered template, so the variants under test are those the template builds.
 */
#include "race/objects/Obstacle.h"

#include <gtest/gtest.h>

#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/track/PositionAndRotation.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class ObstacleTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TrackObjectTemplates::RegisterAll();
        obstacle = Engine::AssetStore::Instance()
                       .Instantiate(TrackObjectTemplates::kObstacle)
                       ->GetComponent<Obstacle>();
    }
    Obstacle* obstacle = nullptr;
};

TEST_F(ObstacleTest, ShowsExactlyOneVariantAndEveryVariantComesUp) {
    std::set<std::string> seen;
    // The choice is random; 200 draws make it very unlikely that a variant is missed by chance.
    for (int i = 0; i < 200; ++i) {
        obstacle->RandomShowObstacle();
        int active = 0;
        for (Engine::GameObject* v : obstacle->obstacles)
            if (v->activeSelf()) {
                ++active;
                seen.insert(v->name());
            }
        ASSERT_EQ(active, 1);
    }
    // Variants are gathered by name, so two that share a name would count as one and fail here.
    EXPECT_EQ(seen.size(), obstacle->obstacles.size());
}

TEST_F(ObstacleTest, TakesWorldPlacementFromTheRecordUnderAMovedParent) {
    Engine::GameObject* parent = Engine::GameObject::Create("PropRoot");
    parent->transform()->setPosition({5, 0, 0});
    obstacle->transform()->SetParent(parent->transform());
    PositionAndRotation placement;
    placement.id = 4;
    placement.position = {1.0f, 2.0f, 300.0f};
    placement.rotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0));
    // The parent sits at x = 5, so a placement written as local would end up at world x = 6
    // instead of 1.
    obstacle->SetPositionAndRotation(placement);
    const glm::vec3 p = obstacle->transform()->position();
    EXPECT_NEAR(glm::length(p - placement.position), 0.0f, 1e-4f);
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(obstacle->transform()->rotation(), placement.rotation), 1.0f, 1e-5f);
}

}  // namespace
