/*
 * Checks how a Rhythm pickup presents itself once Show has been given a kind and a texture index.
 * Show picks the clip, the gem shape, the tint and the height above the road, and resets what an
 * earlier clip may have moved, so the same pickup can be shown again as another kind. Texture and
 * tint are read back from the renderers' property blocks, not from the shared material.
 */
#include "race/objects/Rhythm.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "race/bootstrap/AssetName.h"
#include "race/objects/AnimationPlayer.h"
#include "race/objects/TrackMaterials.h"
#include "race/objects/TrackObjectTemplates.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class RhythmTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TrackObjectTemplates::RegisterAll();
        Frames(1);
    }
    Rhythm* Pickup() {
        Engine::GameObject* go = Engine::AssetStore::Instance().Instantiate(AssetName::prefab_rhythm);
        // Placed on a banked stretch of road: "up" is not the world's up.
        go->transform()->setPosition({10.0f, 5.0f, 100.0f});
        // The 30 degree roll turns the pickup's up into (-0.5, 0.866, 0), so an offset along the
        // world's Y would be noticed.
        go->transform()->setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
        return go->GetComponent<Rhythm>();
    }
};

TEST_F(RhythmTest, EachKindPlaysItsClipShapeAndTint) {
    const struct {
        RhythmType type;
        const char* clip;
        const char* shape;
    } cases[] = {{RhythmType::Normal, "Rhythm_Normal", "Gem_Normal"},
                 {RhythmType::Hight, "Rhythm_Hight", "Gem_Hight"},
                 {RhythmType::Abreast, "Rhythm_Abreast", "Gem_Abreast"},
                 {RhythmType::MoveAround, "Rhythm_MoveAround", "Gem_MoveAround"},
                 {RhythmType::Mirror, "Rhythm_Mirror", "Gem_Mirror"}};
    Rhythm* rhythm = Pickup();
    // No real tint is negative, so the first comparison passes. After that each kind is compared
    // with the one before it, not with all the others.
    glm::vec4 previousTint(-1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        rhythm->Show(c.type, 3);
        EXPECT_EQ(rhythm->rhythmType, c.type);
        EXPECT_TRUE(rhythm->animation->IsPlaying(c.clip));
        // Exactly one shape may be active, which also proves that the shape from the previous Show
        // was switched off.
        for (const char* shape : {"Gem_Normal", "Gem_Hight", "Gem_Abreast", "Gem_MoveAround", "Gem_Mirror"})
            EXPECT_EQ(rhythm->m_RhythmPoint1->Find(shape)->gameObject()->activeSelf(),
                      std::string(shape) == c.shape)
                << shape;
        Engine::MeshRenderer* gem =
            rhythm->m_RhythmPoint1->Find(c.shape)->gameObject()->GetComponent<Engine::MeshRenderer>();
        Engine::MaterialPropertyBlock block;
        gem->GetPropertyBlock(block);
        EXPECT_EQ(block.GetTexture("_MainTex"), TrackMaterials::RhythmTexture(3));
        const glm::vec4 tint = block.GetColor("_BaseColor");
        EXPECT_NE(tint, previousTint);
        previousTint = tint;
    }
}

TEST_F(RhythmTest, HightSitsTwoAndAHalfUnitsAboveNormalAlongItsOwnUp) {
    Rhythm* normal = Pickup();
    Rhythm* hight = Pickup();
    normal->Show(RhythmType::Normal, 0);
    hight->Show(RhythmType::Hight, 0);
    const glm::vec3 delta = hight->transform()->position() - normal->transform()->position();
    // With the 30 degree roll this is about (-1.25, 2.17, 0).
    const glm::vec3 expected = normal->transform()->up() * 2.5f;
    EXPECT_NEAR(delta.x, expected.x, 1e-4f);
    EXPECT_NEAR(delta.y, expected.y, 1e-4f);
    EXPECT_NEAR(delta.z, expected.z, 1e-4f);
    // The lift is applied to the pickup's own transform. The root stays at zero, as the clips
    // animate below the pickup and Show resets it.
    EXPECT_EQ(hight->root->localPosition(), glm::vec3(0.0f));
}

TEST_F(RhythmTest, ShowResetsTheAnimatedRootAndKeepsTextureForUnknownIndex) {
    Rhythm* rhythm = Pickup();
    rhythm->Show(RhythmType::MoveAround, 1);
    // Puts the root where a half-played clip could have left it.
    rhythm->root->setLocalPosition({3.0f, 0.0f, 0.0f});
    rhythm->Show(RhythmType::Abreast, 99);
    EXPECT_EQ(rhythm->root->localPosition(), glm::vec3(0.0f));
    Engine::MaterialPropertyBlock block;
    rhythm->m_MeshRenderers.front()->GetPropertyBlock(block);
    // Index 99 has no texture, so the one set by the earlier Show with index 1 remains.
    EXPECT_EQ(block.GetTexture("_MainTex"), TrackMaterials::RhythmTexture(1));
}

TEST_F(RhythmTest, ClipsMoveTheGemsOverTime) {
    Rhythm* rhythm = Pickup();
    rhythm->Show(RhythmType::MoveAround, 0);
    const glm::vec3 start = rhythm->m_RhythmPoint1->localPosition();
    // 20 frames are a third of a second, enough for the gem to travel more than half a unit.
    Frames(20);
    const glm::vec3 later = rhythm->m_RhythmPoint1->localPosition();
    EXPECT_GT(glm::length(later - start), 0.5f);
    // The two gems circle opposite each other about the pickup's centre.
    const glm::vec3 mid = (later + rhythm->m_RhythmPoint2->localPosition()) * 0.5f;
    // Gems on opposite sides of a circle have its centre as their midpoint, so x and z cancel out
    // at any moment of the clip. Height is not checked.
    EXPECT_NEAR(mid.x, 0.0f, 1e-4f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-4f);
}

}  // namespace
