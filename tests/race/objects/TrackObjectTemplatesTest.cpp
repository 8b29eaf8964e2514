/*
 * Builds the registered track object templates by address through the asset store and checks what
 * comes out: names, child paths, trigger volumes, tags and the pointers between components. The
 * fixture registers the templates before each test, and its Make helper is the way the tests
 * obtain an object. A table covers the structure shared by the templates, a second test covers
 * component wiring, and a last one checks that repeated builds load no further assets.
 */
#include "race/objects/TrackObjectTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "race/bootstrap/AssetName.h"
#include "race/objects/Door.h"
#include "race/objects/Obstacle.h"
#include "race/objects/Rhythm.h"
#include "race/objects/RhythmCollider.h"
#include "race/objects/Road.h"
#include "race/objects/RoadEnd.h"
#include "tests/support/GameFixture.h"

using namespace TempoDrive;

namespace {

class TrackObjectTemplatesTest : public TestSupport::GameFixture {
protected:
    // The base fixture comes up first, then the templates are registered; Make looks addresses up
    // in the asset store, so registration has to precede the first build.
    void SetUp() override {
        GameFixture::SetUp();
        TrackObjectTemplates::RegisterAll();
    }
    Engine::GameObject* Make(const std::string& address) {
        return Engine::AssetStore::Instance().Instantiate(address);
    }
};

TEST_F(TrackObjectTemplatesTest, EveryTemplateBuildsWithItsNamedPartsTagAndVolume) {
    struct Case {
        std::string address;
        const char* rootName;
        const char* volumeTag;   // tag of the object carrying the trigger volume; null: no volume
        const char* volumePath;  // "" for the root
        // Paths are relative to the root, with a slash for nesting, so "Pivot/Head" requires Head
        // to sit under Pivot.
        std::vector<const char*> children;
    };
    const std::vector<Case> cases = {
        {AssetName::prefab_rhythm,
         "Rhythm",
         "Rhythm",
         "Root",
         {"Root/Rhythm1", "Root/Rhythm2", "Root/Rhythm1/Arrow", "Root/Rhythm2/Arrow"}},
        {"Map/Obstacle.tpl", "Obstacle", "Obstacle", "", {"Barrier", "Cones", "Spikes", "Pillar", "Wall"}},
        {"Map/Map1.tpl", "Map1", nullptr, "", {}},
        {"Map/RoadEnd.tpl", "RoadEnd", nullptr, "", {"Gate", "Banner", "Firework", "Platform"}},
        {"Map/RoadPlatform.tpl", "RoadPlatform", nullptr, "", {"Slab", "Rail", "Ring"}},
        {AssetName::prefab_springBoard, "SpringBoard", "SpringBoard", "", {"Ramp"}},
        {AssetName::prefab_key, "ObjKey", "Key", "", {"Key", "Halo"}},
        {AssetName::prefab_door, "Door", "Door", "", {"Frame", "Panel", "Icon"}},
        {"Trap/Trap1.tpl", "Trap1", "Trap", "", {"Spikes"}},
        {"Trap/Trap2.tpl", "Trap2", "Trap", "", {"Saw", "Stand"}},
        {"Trap/Trap3.tpl", "Trap3", "Trap", "", {"Post", "Beam"}},
        {"Trap/Trap4.tpl", "Trap4", "Trap", "", {"Frame", "Pivot/Head"}},
        {"Map/MapScene1_Tube.tpl", "Tube", nullptr, "", {"ClimaxRoad_Outline", "ClimaxRoad_Inline"}},
        {"Map/MapScene1_Element.tpl", "Element", nullptr, "", {"Quad"}},
        {"Map/MapScene1_Portal.tpl", "Portal", nullptr, "", {"Ring", "Inner"}},
    };
    // Address, root name and child paths are checked for all rows; the volume checks that follow
    // depend on whether the row names a tag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Engine::GameObject* go = Make(c.address);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.rootName);
        EXPECT_TRUE(go->activeSelf());
        for (const char* path : c.children)
            EXPECT_NE(go->transform()->Find(path), nullptr) << path;
        std::vector<Engine::Collider*> volumes = go->GetComponentsInChildren<Engine::Collider>(true);
        // A row without a tag asserts that no collider exists anywhere in the object, then skips
        // the holder checks, which would have no volume to look at.
        if (!c.volumeTag) {
            EXPECT_TRUE(volumes.empty());
            continue;
        }
        // Must be fatal: the lines below index volumes[0], which does not exist when the list is
        // empty.
        ASSERT_EQ(volumes.size(), 1u) << "one trigger volume per object";
        // An empty path is resolved to the root here instead of being passed to Find. For the
        // rhythm pickup the path is "Root", so its volume and tag are expected on that child and
        // not on the top object.
        Engine::Transform* holder =
            std::string(c.volumePath).empty() ? go->transform() : go->transform()->Find(c.volumePath);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(volumes[0]->gameObject(), holder->gameObject());
        EXPECT_TRUE(volumes[0]->isTrigger());
        EXPECT_EQ(holder->gameObject()->tag(), c.volumeTag);
    }
}

// Checks identity, not just presence: the pointers held by components must be the very objects
// found by path in the same instance, which catches a part wired to the wrong sibling.
TEST_F(TrackObjectTemplatesTest, ComponentsAreWiredToTheirParts) {
    Engine::GameObject* pickup = Make(AssetName::prefab_rhythm);
    auto* rhythm = pickup->GetComponent<Rhythm>();
    ASSERT_NE(rhythm, nullptr);
    // The collider component sits on the "Root" child while Rhythm sits on the top object, so the
    // back pointer checked next is what links a trigger hit to its pickup.
    auto* volume = pickup->transform()->Find("Root")->gameObject()->GetComponent<RhythmCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->rhythm, rhythm);
    EXPECT_EQ(rhythm->root, pickup->transform()->Find("Root"));
    EXPECT_EQ(rhythm->m_RhythmPoint1, pickup->transform()->Find("Root/Rhythm1"));
    EXPECT_EQ(rhythm->m_RhythmPoint2, pickup->transform()->Find("Root/Rhythm2"));
    EXPECT_NE(rhythm->animation, nullptr);
    EXPECT_EQ(rhythm->rhythmTexs.size(), static_cast<size_t>(TrackObjectTemplates::kRhythmTextureCount));
    // The arrow is built but starts inactive; Find still has to return it, as the table test above
    // also expects.
    EXPECT_FALSE(pickup->transform()->Find("Root/Rhythm1/Arrow")->gameObject()->activeSelf());

    Engine::GameObject* obstacleGo = Make(TrackObjectTemplates::kObstacle);
    auto* obstacle = obstacleGo->GetComponent<Obstacle>();
    ASSERT_NE(obstacle, nullptr);
    // Five entries, the same number as the obstacle children listed in the table: Barrier, Cones,
    // Spikes, Pillar and Wall.
    EXPECT_EQ(obstacle->obstacles.size(), 5u);

    Engine::GameObject* end = Make(TrackObjectTemplates::kRoadEnd);
    auto* roadEnd = end->GetComponent<RoadEnd>();
    ASSERT_NE(roadEnd, nullptr);
    EXPECT_EQ(roadEnd->m_Firework, end->transform()->Find("Firework")->gameObject());
    // The firework must start hidden, although the road end itself is active after a build.
    EXPECT_FALSE(roadEnd->m_Firework->activeSelf());
    EXPECT_NE(roadEnd->m_MaterialTexture[0], roadEnd->m_MaterialTexture[1]);

    EXPECT_NE(Make(TrackObjectTemplates::kRoad)->GetComponent<Road>(), nullptr);
    EXPECT_NE(Make(TrackObjectTemplates::kDoor)->GetComponent<Door>(), nullptr);
}

TEST_F(TrackObjectTemplatesTest, TemplatesShareTheirGeneratedAssets) {
    // Twenty pooled pickups must not make twenty copies of every mesh and texture.
    Make(AssetName::prefab_rhythm);
    // The count is taken after one build, so whatever the first pickup loads is already included.
    // The 19 builds below bring the total to 20, and any asset made per instance would raise the
    // count.
    const size_t loaded = Engine::AssetStore::Instance().loadedCount();
    for (int i = 0; i < 19; ++i)
        Make(AssetName::prefab_rhythm);
    EXPECT_EQ(Engine::AssetStore::Instance().loadedCount(), loaded);
}

}  // namespace
