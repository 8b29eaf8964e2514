/*
 * Checks that a material is read from JSON with typed properties, that bad input gives null and a
 * reason, and that a copy can be edited without changing its source.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(MaterialTest, ReadsShaderQueueAndEveryPropertyKind) {
    std::string error;
    // The JSON form picks the kind: a number is a float, a bare list a colour, and an object names
    // a float or vector array. Vectors of three get 1 as the fourth part, so [4, 5, 6] reads as
    // (4, 5, 6, 1).
    auto m = Material::FromJson(R"({"shader": "Skybox", "renderQueue": 3000,
        "properties": {"_Exposure": 0.5, "_Tint": [1, 0.5, 0.25], "_Weights": {"floats": [1, 2]},
                       "HitPosArray": {"vectors": [[1, 2, 3, 1], [4, 5, 6]]}}})",
                                "Sky", &error);
    ASSERT_NE(m, nullptr) << error;
    EXPECT_EQ(m->shaderName(), "Skybox");
    EXPECT_TRUE(m->isTransparent());
    EXPECT_FLOAT_EQ(m->GetFloat("_Exposure"), 0.5f);
    EXPECT_EQ(m->GetColor("_Tint"), glm::vec4(1, 0.5f, 0.25f, 1)) << "alpha defaults to 1";
    EXPECT_EQ(m->GetFloatArray("_Weights"), (std::vector<float>{1, 2}));
    ASSERT_EQ(m->GetVectorArray("HitPosArray").size(), 2u);
    EXPECT_EQ(m->GetVectorArray("HitPosArray")[1], glm::vec4(4, 5, 6, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_Tint", -1.0f), -1.0f) << "a getter of another kind gives the fallback";
}

TEST(MaterialTest, MalformedInputIsRefusedWithAReason) {
    // In order: broken JSON, no shader, a queue that is not a number, a property given as a
    // string, and a wrong element inside an array.
    for (const char* bad : {"{", R"({"properties": {}})", R"({"shader": "S", "renderQueue": "high"})",
                            R"({"shader": "S", "properties": {"_X": "red"}})",
                            R"({"shader": "S", "properties": {"_X": {"floats": ["a"]}}})"}) {
        std::string error;
        EXPECT_EQ(Material::FromJson(bad, "M", &error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(MaterialTest, CopyIsIndependent) {
    Material a("Lit", "Body");
    a.SetColor("_MainColor", {1, 0, 0, 1});
    a.renderQueue = 2450;
    Material b(a);
    b.SetColor("_MainColor", {0, 1, 0, 1});
    EXPECT_EQ(a.GetColor("_MainColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b.renderQueue, 2450);
    EXPECT_EQ(b.shaderName(), "Lit");
}

}  // namespace
