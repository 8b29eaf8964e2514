/*
 * Renders small scenes through the GL backend and compares single pixels with colours worked out
 * by hand. Most tests place quads in front of the fixture's camera, use Px to turn world
 * coordinates into pixels and ExpectPixel to compare them. Several render more than once in one
 * window, to show that changed settings, meshes and textures reach the next frame or that a
 * problem is logged only once.
 */
#include "engine/render/gl/GLRenderBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/gl/GLFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

constexpr int kSize = TestSupport::GLFixture::kScreen;

// Screen pixel of a world point for the orthographic test camera (10 x 10 units around the origin).
int Px(float world) {
    // World 0 gives pixel 50 and -3 gives 20. It serves both axes because the window is square,
    // and holds only while the camera's orthographicSize is 5.
    return static_cast<int>((world + 5.0f) / 10.0f * kSize);
}

class GLRenderBackendTest : public TestSupport::GLFixture {
protected:
    // Compares red, green and blue separately and ignores alpha; the tolerance, in steps of 255,
    // absorbs rounding in blending and lighting.
    void ExpectPixel(int x, int y, glm::ivec3 want, int tolerance = 3) {
        glm::ivec4 got = m_gl->Pixel(x, y);
        EXPECT_LE(std::abs(got.r - want.r), tolerance)
            << "at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b;
        EXPECT_LE(std::abs(got.g - want.g), tolerance)
            << "at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b;
        EXPECT_LE(std::abs(got.b - want.b), tolerance)
            << "at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b;
    }

    std::vector<std::unique_ptr<Texture2D>> m_textures;
};

TEST_F(GLRenderBackendTest, PropertyBlocksOverrideTheSharedMaterialPerRendererAndPerSlot) {
    MakeCamera("Camera", {0.2f, 0.2f, 0.2f, 1});
    Material* red = Mat("Unlit", {1, 0, 0, 1});
    Quad({-3, 0, 5}, red);
    MaterialPropertyBlock green, blue;
    green.SetColor("_BaseColor", {0, 1, 0, 1});
    blue.SetColor("_BaseColor", {0, 0, 1, 1});
    Quad({0, 0, 5}, red)->SetPropertyBlock(green);
    // Carries both a block for the whole renderer and one for slot 0; the blue result shows that
    // the slot's block wins.
    MeshRenderer* both = Quad({3, 0, 5}, red);
    both->SetPropertyBlock(green);
    both->SetPropertyBlock(blue, 0);
    m_gl->Render();
    ExpectPixel(Px(-3), Px(0), {255, 0, 0});
    ExpectPixel(Px(0), Px(0), {0, 255, 0});
    ExpectPixel(Px(3), Px(0), {0, 0, 255});
    // Above the quads, which reach only y = 1, the background shows: 0.2 x 255 = 51.
    ExpectPixel(Px(0), Px(4), {51, 51, 51});
    EXPECT_EQ(m_gl->backend().lastFrame().drawCalls, 3u);
}

TEST_F(GLRenderBackendTest, ChannelMaskWeighsTheMaskColoursByTheTextureChannels) {
    MakeCamera();
    m_textures.push_back(std::make_unique<Texture2D>(3, 1));
    Texture2D* mask = m_textures.back().get();
    mask->SetPixel(0, 0, {1, 0, 0, 1});
    mask->SetPixel(1, 0, {0, 1, 0, 1});
    mask->SetPixel(2, 0, {0, 0, 1, 1});
    mask->filterMode = Texture2D::FilterMode::Point;
    mask->Apply();
    Material* road = Mat("ChannelMask");
    road->SetTexture("_MainTex", mask);
    // The quad is 9 units wide, so each of the three texels covers 3 units, centred on x = -3, 0
    // and 3 where the pixels are read.
    MeshRenderer* r = Quad({0, 0, 5}, road, 4.5f);
    MaterialPropertyBlock theme;
    theme.SetColor("_RChannelMaskColor", {1, 1, 0, 1});
    theme.SetColor("_GChannelMaskColor", {0, 1, 1, 1});
    theme.SetColor("_BChannelMaskColor", {1, 0, 1, 1});
    // Each texel has a single channel at 1, so it must show exactly that channel's mask colour,
    // for instance yellow for the red texel.
    r->SetPropertyBlock(theme, 0);
    m_gl->Render();
    ExpectPixel(Px(-3), Px(0), {255, 255, 0});
    ExpectPixel(Px(0), Px(0), {0, 255, 255});
    ExpectPixel(Px(3), Px(0), {255, 0, 255});
}

TEST_F(GLRenderBackendTest, FogBlendsTowardsTheFogColourWithDistance) {
    MakeCamera();
    // White surface and black fog make the pixel equal to 255 times the share of the surface
    // colour that is left.
    Quad({0, 0, 5}, Mat("Unlit"), 0.5f);
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0, 0, 0, 1};
    struct Case {
        RenderSettings::FogMode mode;
        float expected;  // fog factor at 5 units
    };
    // At 5 units, linear fog from 0 to 10 leaves (10 - 5) / 10 = 0.5. With density 0.1 the product
    // is 0.5, so the exponential modes leave exp(-0.5), about 0.61, and exp(-0.5 squared), about
    // 0.78.
    const Case cases[] = {{RenderSettings::FogMode::Linear, 0.5f},
                          {RenderSettings::FogMode::Exponential, std::exp(-0.5f)},
                          {RenderSettings::FogMode::ExponentialSquared, std::exp(-0.25f)}};
    RenderSettings::fogStartDistance = 0.0f;
    RenderSettings::fogEndDistance = 10.0f;
    RenderSettings::fogDensity = 0.1f;
    for (const Case& c : cases) {
        RenderSettings::fogMode = c.mode;
        m_gl->Render();
        const int v = static_cast<int>(std::lround(255.0f * c.expected));
        ExpectPixel(Px(0), Px(0), {v, v, v});
    }
}

TEST_F(GLRenderBackendTest, SkyboxIsTintedExposedAndTurned) {
    Camera* cam = MakeCamera();
    cam->clearFlags = Camera::ClearFlags::Skybox;
    Material* sky = Mat("Skybox/Procedural");
    // Sky, horizon and ground get the same colour, so the result doesn't depend on where the
    // gradient is sampled.
    for (const char* name : {"_SkyColor", "_HorizonColor", "_GroundColor"})
        sky->SetColor(name, {0.4f, 0.2f, 0.1f, 1});
    sky->SetColor("_Tint", {0.5f, 1.0f, 0.25f, 1});
    sky->SetFloat("_Exposure", 0.8f);
    cam->gameObject()->AddComponent<Skybox>()->setMaterial(sky);
    m_gl->Render();
    // Red is 0.4 x 0.5 x 2 x 0.8 = 0.32, or 82 of 255; green reaches the same value from 0.2 x
    // 1.0, and blue is 0.04, or 10.
    ExpectPixel(Px(0), Px(0), {82, 82, 10});  // colour x tint x 2 x exposure

    // A panorama of four bands; turning the sky moves the band seen straight ahead.
    m_textures.push_back(std::make_unique<Texture2D>(4, 1));
    Texture2D* bands = m_textures.back().get();
    const glm::vec4 colours[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < 4; ++i)
        bands->SetPixel(i, 0, colours[i]);
    bands->filterMode = Texture2D::FilterMode::Point;
    bands->Apply();
    Material* panorama = Mat("Skybox/Panorama");
    panorama->SetTexture("_MainTex", bands);
    // A tint of 0.5 cancels the built-in factor of 2, so the bands keep their own colours.
    panorama->SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});
    cam->gameObject()->GetComponent<Skybox>()->setMaterial(panorama);
    // Each band spans 90 degrees, so turning by 45 puts the middle of a band straight ahead
    // instead of a seam. 315 is the same turn the other way and shows the neighbouring band.
    panorama->SetFloat("_Rotation", 45.0f);
    m_gl->Render();
    ExpectPixel(Px(0), Px(0), {0, 255, 0});
    panorama->SetFloat("_Rotation", 315.0f);
    m_gl->Render();
    ExpectPixel(Px(0), Px(0), {0, 0, 255});
}

TEST_F(GLRenderBackendTest, OverlayCameraDrawsOverTheBaseAfterClearingOnlyDepth) {
    Camera* base = MakeCamera("Base", {0, 0, 0, 1});
    base->cullingMask = 1u << 0;
    Camera* overlay = MakeCamera("Overlay", {1, 1, 1, 1});
    overlay->renderType = Camera::RenderType::Overlay;
    overlay->cullingMask = 1u << 1;
    base->AddToStack(overlay);
    Quad({-2, 0, 2}, Mat("Unlit", {1, 0, 0, 1}), 2.0f);  // near, base camera
    // Spans x -0.5..2.5 at depth 8, while the red quad spans -4..0 at depth 2. At x = -0.25 both
    // are present, and green can win only if depth was cleared between the cameras.
    MeshRenderer* far = Quad({1, 0, 8}, Mat("Unlit", {0, 1, 0, 1}), 1.5f);
    far->gameObject()->setLayer(1);
    m_gl->Render();
    ExpectPixel(Px(-3), Px(0), {255, 0, 0});
    // The overlay's far quad is drawn over the base's near one; elsewhere the base's colour stays.
    ExpectPixel(Px(-0.25f), Px(0), {0, 255, 0});
    // The overlay's white background must not appear, since an overlay leaves the base's colour in
    // place.
    ExpectPixel(Px(4), Px(4), {0, 0, 0});
    EXPECT_EQ(m_gl->backend().lastFrame().passes, 2u);
}

TEST_F(GLRenderBackendTest, TransparentSurfacesBlendBackToFront) {
    MakeCamera("Camera", {0, 0, 0, 1});
    Material* red = Mat("Unlit", {1, 0, 0, 0.5f});
    red->SetTransparent(true);
    Material* blue = Mat("Unlit", {0, 0, 1, 0.5f});
    blue->SetTransparent(true);
    Quad({0, 0, 3}, red);  // created first, nearer: must still draw last
    Quad({0, 0, 6}, blue);
    m_gl->Render();
    // Blue over black gives 0,0,128, then red at half alpha gives 128,0,64. Drawn in creation
    // order the result would be 64,0,128.
    ExpectPixel(Px(0), Px(0), {128, 0, 64});
}

// A pink hologram over a green road: its scan lines come out pink (added light would wash out to white
// over bright ground), the road shows between them, and a layer of the shape behind its front adds nothing.
TEST_F(GLRenderBackendTest, HologramsTintInScanLinesAndLightOnlyTheirNearestLayer) {
    MakeCamera()->orthographicSize = 1.0f;  // x and y in -1..1, 50 pixels a unit
    Quad({0, 0, 8}, Mat("Unlit", {0, 1, 0, 1}), 1.0f);
    Material* holo = Mat("Hologram", {1, 0, 0.5f, 1});
    Quad({-0.5f, 0, 4}, holo, 0.45f);
    auto twoLayers = std::make_unique<Mesh>("TwoLayers");
    const float h = 0.45f;
    // Two identical quads one unit apart in a single mesh, both facing the camera. Sorting whole
    // objects can't separate them, so the hidden layer has to be rejected per pixel.
    twoLayers->SetPositions(
        {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, {-h, -h, 1}, {-h, h, 1}, {h, h, 1}, {h, -h, 1}});
    twoLayers->SetNormals(std::vector<glm::vec3>(8, glm::vec3(0, 0, -1)));
    twoLayers->SetIndices({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    GameObject* shape = GameObject::Create("Shape");
    shape->transform()->setPosition({0.5f, 0, 4});
    m_meshes.push_back(std::move(twoLayers));
    shape->AddComponent<MeshFilter>()->setSharedMesh(m_meshes.back().get());
    shape->AddComponent<MeshRenderer>()->setSharedMaterial(holo);
    m_gl->Render();

    int tinted = 0, ground = 0;
    // Rows 30..69 lie within the shapes' height of -0.45..0.45. Column 25 crosses the single quad
    // and column 75 the doubled one at the same heights, so their scan lines must match row by
    // row.
    for (int y = 30; y < 70; ++y) {
        const glm::ivec4 single = m_gl->Pixel(25, y);
        // The margin of 20 leaves rows between a line and a gap uncounted, so both counts rest on
        // clearly pink or clearly green rows.
        if (single.r > single.g + 20)
            ++tinted;
        if (single.g > single.r + 20)
            ++ground;
        const glm::ivec4 layered = m_gl->Pixel(75, y);
        EXPECT_LE(
            std::abs(layered.r - single.r) + std::abs(layered.g - single.g) + std::abs(layered.b - single.b),
            6)
            << "row " << y;
    }
    EXPECT_GE(tinted, 6) << "pink scan lines";
    EXPECT_GE(ground, 6) << "the road between them";
}

TEST_F(GLRenderBackendTest, BackFacesAreCulledUnlessTheMaterialTurnsCullingOff) {
    MakeCamera();
    Material* white = Mat("Unlit");
    Quad({-2, 0, 5}, white, 1.0f, /*facingCamera=*/false);
    Material* twoSided = Mat("Unlit");
    // A value of 0 turns culling off. The quad then shows full white although its normal points
    // away, because Unlit takes no light.
    twoSided->SetFloat("_Cull", 0);
    Quad({2, 0, 5}, twoSided, 1.0f, /*facingCamera=*/false);
    m_gl->Render();
    ExpectPixel(Px(-2), Px(0), {0, 0, 0});
    ExpectPixel(Px(2), Px(0), {255, 255, 255});
}

TEST_F(GLRenderBackendTest, StandardSurfacesAreLitByTheLightAndTheAmbient) {
    MakeCamera();
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    Quad({0, 0, 5}, Mat("Standard"));
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;
    m_gl->Render();  // shining along +Z, straight onto the quad's front
    // Light 0.5 plus ambient 0.2 is 0.7 of white, about 178. Turned by 180 degrees, the light
    // reaches only the back and the ambient alone leaves 51.
    ExpectPixel(Px(0), Px(0), {178, 178, 178});
    sun->transform()->setEulerAngles({0, 180, 0});
    m_gl->Render();
    ExpectPixel(Px(0), Px(0), {51, 51, 51});
}

TEST_F(GLRenderBackendTest, ParticlesAndTrailsAreDrawnFacingTheCamera) {
    MakeCamera();
    GameObject* fx = GameObject::Create("Sparks");
    fx->transform()->setPosition({-2, 2, 5});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->shape = ParticleSystem::Shape::Point;
    ps->startSpeed = 0.0f;
    ps->startSize = 2.0f;
    ps->startLifetime = 10.0f;
    // One particle with no speed stays at the emitter. At size 2 it covers 20 x 20 pixels, so an
    // offset of 9 both ways is just inside its corner.
    ps->Emit(1);
    GameObject* mover = GameObject::Create("Mover");
    mover->transform()->setPosition({-4, -2, 5});
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 1.0f;
    trail->endColor = {1, 1, 1, 1};
    for (int i = 0; i <= 8; ++i) {
        mover->transform()->setPosition({-4.0f + i, -2, 5});
        // A frame has to run after each move so that the trail can follow the path from x = -4 to
        // 4.
        Frames(1);
    }
    m_gl->Render();
    EXPECT_GT(m_gl->Pixel(Px(-2), Px(2)).r, 200) << "the particle's soft spot is bright in its middle";
    EXPECT_LT(m_gl->Pixel(Px(-2) + 9, Px(2) + 9).r, 30) << "and fades towards its corners";
    EXPECT_GT(m_gl->Pixel(Px(0), Px(-2)).r, 200) << "the trail spans the path";
    EXPECT_EQ(m_gl->Pixel(Px(0), Px(-4)).r, 0);
}

TEST_F(GLRenderBackendTest, StretchedParticlesStreakBackAlongTheirFlight) {
    MakeCamera();
    GameObject* fx = GameObject::Create("Sparks");
    fx->transform()->setPosition({0, 0, 5});
    fx->transform()->setEulerAngles({0, 90, 0});  // local +Z flies to world +X
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->setSharedMaterial(Mat("Particles/Additive"));
    ps->playOnAwake = false;
    ps->shape = ParticleSystem::Shape::Point;
    ps->startSpeed = 20.0f;
    ps->startSize = 0.5f;
    ps->startLifetime = 10.0f;
    ps->renderMode = ParticleSystem::RenderMode::Stretched;
    // Speed 20 x 0.15 = 3 units. No frame runs before the render, so the head is still at x = 0
    // and the streak covers -3..0, with -1.5 at its middle.
    ps->velocityScale = 0.15f;  // 3 units behind the head
    ps->Emit(1);
    m_gl->Render();
    EXPECT_GT(m_gl->Pixel(Px(-1.5f), Px(0)).r, 100) << "lit along the streak behind the particle";
    EXPECT_LT(m_gl->Pixel(Px(1.0f), Px(0)).r, 30) << "nothing ahead of it";
    // A size of 0.5 reaches only 0.25 to either side of the flight line, so y = 0.6 must stay
    // dark.
    EXPECT_LT(m_gl->Pixel(Px(-1.5f), Px(0.6f)).r, 30) << "as thin as its size";
}

TEST_F(GLRenderBackendTest, EditedMeshesAndTexturesShowInTheNextFrame) {
    MakeCamera();
    m_textures.push_back(std::make_unique<Texture2D>(1, 2));
    Texture2D* tex = m_textures.back().get();
    tex->SetPixel(0, 0, {1, 0, 0, 1});  // row 0 is the top of the image
    tex->SetPixel(0, 1, {0, 0, 1, 1});
    tex->filterMode = Texture2D::FilterMode::Point;
    tex->Apply();
    Material* m = Mat("Unlit");
    m->SetTexture("_MainTex", tex);
    MeshRenderer* r = Quad({0, 0, 5}, m, 2.0f);
    m_gl->Render();
    ExpectPixel(Px(0), Px(1), {255, 0, 0});
    ExpectPixel(Px(0), Px(-1), {0, 0, 255});

    // The first render has already used this texture and mesh. Apply and MarkChanged are the calls
    // that announce the edits, and the second render must pick up both.
    tex->SetPixel(0, 0, {0, 1, 0, 1});
    tex->Apply();
    Mesh* mesh = r->mesh();
    // Moves the quad from x -2..2 to 0.5..4.5, so x = -1.5 must now show the background.
    for (auto& p : mesh->positions)
        p.x += 2.5f;
    mesh->MarkChanged();
    m_gl->Render();
    ExpectPixel(Px(2.5f), Px(1), {0, 255, 0});
    ExpectPixel(Px(-1.5f), Px(1), {0, 0, 0});

    TestSupport::LogCapture log;
    // The mesh has only 4 vertices. The two valid indices that follow complete the triangle, so
    // the count stays a multiple of 3 and only the range is wrong.
    mesh->submeshes[0].push_back(99);  // an index past the vertices
    mesh->submeshes[0].push_back(0);
    mesh->submeshes[0].push_back(1);
    mesh->MarkChanged();
    m_gl->Render();
    // The second render would repeat the message if it were logged each frame.
    m_gl->Render();
    EXPECT_EQ(log.Count("is not drawn"), 1) << "reported once";
    // The two valid triangles disappear as well: the bad index keeps the submesh from being drawn
    // at all.
    ExpectPixel(Px(2.5f), Px(1), {0, 0, 0});
}

TEST_F(GLRenderBackendTest, ScreenshotWritesTheDrawnFrameTopRowFirst) {
    MakeCamera();
    Quad({-2.5f, 2.5f, 5}, Mat("Unlit", {1, 0, 0, 1}), 2.5f);  // the upper-left quarter
    m_gl->Render();
    char tmpl[] = "/tmp/gl-shot-XXXXXX";
    // mkdtemp writes the generated name into its argument, which is why the template is a writable
    // array and not a string literal.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string path = std::string(tmpl) + "/frame.png";
    std::string error;
    ASSERT_TRUE(Screenshot::Capture(path, {0, 0}, {kSize, kSize}, &error)) << error;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> bytes;
    // c is an int so that EOF stays distinct from a 0xFF byte.
    for (int c; (c = std::fgetc(f)) != EOF;)
        bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(bytes, &error)) << error;
    ASSERT_EQ(decoded.width(), kSize);
    ASSERT_EQ(decoded.height(), kSize);
    // GL counts rows from the bottom and the image from the top, so the red upper-left quarter
    // must come back at small x and small y. Without the flip it would be found at 10,90.
    EXPECT_EQ(decoded.GetPixel(10, 10), glm::vec4(1, 0, 0, 1)) << "image row 10 is near the top";
    EXPECT_EQ(decoded.GetPixel(10, 90), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(decoded.GetPixel(90, 10), glm::vec4(0, 0, 0, 1));
    std::filesystem::remove_all(tmpl);
}

TEST_F(GLRenderBackendTest, UnknownShadersDrawUnlitAndAliasesPickABuiltIn) {
    MakeCamera();
    TestSupport::LogCapture log;
    Material* game = Mat("Game/Glow", {0, 1, 0, 1});
    Quad({-2, 0, 5}, game);
    Material* road = Mat("Game/Road");
    Quad({2, 0, 5}, road);
    // The material already exists under this name, so the alias has to be applied when the shader
    // is looked up for drawing.
    ASSERT_TRUE(m_gl->backend().AddShaderAlias("Game/Road", "ChannelMask"));
    // An alias to a name that isn't a built-in shader is refused.
    EXPECT_FALSE(m_gl->backend().AddShaderAlias("Game/Other", "NoSuchShader"));
    road->SetColor("_BChannelMaskColor", {0, 0, 0, 1});  // the white texture's blue weighs black in
    road->SetColor("_RChannelMaskColor", {1, 0, 0, 1});
    road->SetColor("_GChannelMaskColor", {0, 0, 0, 1});
    m_gl->Render();
    // Drawn twice so that a warning repeated each frame would push the count for Game/Glow past 1.
    m_gl->Render();
    // The unlit fallback still uses the material's _BaseColor.
    ExpectPixel(Px(-2), Px(0), {0, 255, 0});
    ExpectPixel(Px(2), Px(0), {255, 0, 0});
    EXPECT_EQ(log.Count("Game/Glow"), 1);
    EXPECT_EQ(log.Count("Game/Road"), 0);
}

}  // namespace
