/*
 * Checks that a Road recolours itself when MapManager raises its theme and highlight events, and
 * that it lets go of both when destroyed. The colours are read back per material slot through the
 * renderer, so the tests see what would be drawn. Slots 0 and 2 are the road body and slots 1 and
 * 3 the sides.
 */
#include "race/objects/Road.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "framework/pool/ObjectPool.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/track/ColorConfig.h"
#include "race/track/MapManager.h"
#include "tests/support/GameFixture.h"

using namespace TempoDrive;

namespace {

class RoadTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TrackObjectTemplates::RegisterAll();
        Frames(1);
        map = Engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        // The road subscribes to this instance, so the manager has to exist before the road is
        // instantiated.
        ASSERT_EQ(MapManager::Instance(), map);
        road = Engine::AssetStore::Instance().Instantiate(TrackObjectTemplates::kRoad)->GetComponent<Road>();
    }
    MapManager* map = nullptr;
    Road* road = nullptr;
};

// The three colours differ, so a channel that is fed the wrong one shows up.
const ColorConfig kTheme{3, {0.1f, 0.2f, 0.3f, 1.0f}, {0.9f, 0.4f, 0.7f, 1.0f}, {0.05f, 0.0f, 0.1f, 1.0f}};

TEST_F(RoadTest, ThemeEventRecoloursBodyAndSideSlotsOfTheRoad) {
    map->onChangeThemeColor.Invoke(kTheme);
    Engine::MeshRenderer* r = road->m_Renderer;
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->materialCount(), 4u);
    for (size_t body : {0u, 2u}) {
        SCOPED_TRACE(body);
        // The body takes its three colours through mask channels: red for sideDownColor, green for
        // sideRoadColor, blue for bottomColor.
        EXPECT_EQ(r->ResolveVector(body, "_RChannelMaskColor", {}), kTheme.sideDownColor);
        EXPECT_EQ(r->ResolveVector(body, "_GChannelMaskColor", {}), kTheme.sideRoadColor);
        EXPECT_EQ(r->ResolveVector(body, "_BChannelMaskColor", {}), kTheme.bottomColor);
    }
    for (size_t side : {1u, 3u})
        EXPECT_EQ(r->ResolveVector(side, "_BaseColor", {}), kTheme.sideRoadColor);
}

TEST_F(RoadTest, HighlightEventTouchesOnlyTheSideColour) {
    ColorConfig flash = kTheme;
    flash.sideRoadColor = {1, 1, 1, 1};
    map->onHighlightColor.Invoke(flash);
    Engine::MeshRenderer* r = road->m_Renderer;
    EXPECT_EQ(r->ResolveVector(1, "_BaseColor", {}), flash.sideRoadColor);
    // The green channel follows sideRoadColor on a theme change, so it is the body value that
    // would turn white if a highlight were handled like a theme.
    EXPECT_FALSE(r->ResolveVector(0, "_GChannelMaskColor", {}) == flash.sideRoadColor);
}

TEST_F(RoadTest, DestroyedRoadStopsListening) {
    // Both counts are read while the road is alive, so each must fall by exactly one.
    const int listening = map->onChangeThemeColor.listenerCount();
    const int highlighting = map->onHighlightColor.listenerCount();
    Engine::Destroy(road->gameObject());
    Frames(1);
    EXPECT_EQ(map->onChangeThemeColor.listenerCount(), listening - 1);
    EXPECT_EQ(map->onHighlightColor.listenerCount(), highlighting - 1);
    // A listener left behind would now call into a destroyed road.
    map->onChangeThemeColor.Invoke(kTheme);
}

}  // namespace
