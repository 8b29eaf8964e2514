/*
 * Checks how a renderer finds a property value and who owns its materials. A lookup tries the
 * block of the slot, then the block of the renderer, then the slot's material, and ends at the
 * caller's fallback or null. Materials are shared by pointer until material() is called, which
 * gives the renderer a copy of its own.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class RendererTest : public TestSupport::EngineFixture {};

TEST_F(RendererTest, SlotBlockThenRendererBlockThenMaterial) {
    Material body("Lit"), glass("Lit");
    body.SetColor("_BaseColor", kRed);
    body.SetFloat("_Gloss", 0.25f);
    glass.SetColor("_BaseColor", kRed);
    auto* r = GameObject::Create("Car")->AddComponent<MeshRenderer>();
    r->setSharedMaterials({&body, &glass});

    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", kGreen);
    r->SetPropertyBlock(block);
    MaterialPropertyBlock slot1;
    slot1.SetColor("_BaseColor", kBlue);
    // Slot 0 has no block of its own and falls through to the renderer's green; slot 1 finds blue
    // first.
    r->SetPropertyBlock(slot1, 1);

    struct Case {
        size_t slot;
        const char* name;
        glm::vec4 expected;
    };
    for (const Case& c : {Case{0, "_BaseColor", kGreen}, Case{1, "_BaseColor", kBlue}}) {
        // The fallback of -1 matches none of the colours, so a failed lookup cannot pass for a
        // hit.
        EXPECT_EQ(r->ResolveVector(c.slot, c.name, glm::vec4(-1)), c.expected) << c.slot;
    }
    EXPECT_FLOAT_EQ(r->ResolveFloat(0, "_Gloss", -1.0f), 0.25f) << "unset in blocks: the material's value";
    // Neither the blocks nor glass set the gloss; the value in body belongs to slot 0 alone.
    EXPECT_EQ(r->ResolveProperty(1, "_Gloss"), nullptr);
    EXPECT_EQ(body.GetColor("_BaseColor"), kRed) << "blocks never touch the shared material";

    // The renderer keeps a copy: editing the block afterwards changes nothing until it is applied again.
    block.SetColor("_BaseColor", kBlue);
    EXPECT_EQ(r->ResolveVector(0, "_BaseColor", glm::vec4(-1)), kGreen);
    r->SetPropertyBlock(block);
    EXPECT_EQ(r->ResolveVector(0, "_BaseColor", glm::vec4(-1)), kBlue);

    r->ClearPropertyBlocks();
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(r->ResolveVector(1, "_BaseColor", glm::vec4(-1)), kRed);
}

TEST_F(RendererTest, MaterialGivesAnOwnCopyOnce) {
    Material shared("Lit", "Shield");
    shared.SetFloat("_ScanningOffsetY", 0.5f);
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->setSharedMaterial(&shared);
    b->setSharedMaterial(&shared);

    // The copy also replaces the material in the slot, so sharedMaterial() returns it from here
    // on; b still holds the shared one.
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &shared);
    EXPECT_EQ(a->material(), own) << "copied once";
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(own->name(), "Shield (Instance)");
    own->SetFloat("_ScanningOffsetY", -0.5f);
    EXPECT_FLOAT_EQ(shared.GetFloat("_ScanningOffsetY"), 0.5f);
    EXPECT_EQ(b->sharedMaterial(), &shared);
}

TEST_F(RendererTest, FreedMaterialReadsNull) {
    auto* r = GameObject::Create("A")->AddComponent<MeshRenderer>();
    {
        Material temp("Lit");
        r->setSharedMaterial(&temp);
        EXPECT_EQ(r->sharedMaterial(), &temp);
    }
    // The renderer does not own the material, and must notice its destruction instead of returning
    // a stale pointer.
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    EXPECT_EQ(r->ResolveProperty(0, "_BaseColor"), nullptr);
}

}  // namespace
