/*
 * Builds the track's materials and textures in code and shares them by address. A public method
 * forms an address and passes a factory to Shared, which returns the live object or has the
 * factory make it. Materials start from MakeMaterial and then add their own properties; textures
 * come from MakeTexture, which runs a small function of u and v for each pixel. Some material
 * factories ask for their texture in turn, so a texture is made no later than the material that
 * needs it.
 */
#include "race/objects/TrackMaterials.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "race/objects/TrackAssetCache.h"

namespace TempoDrive {

namespace {

// Hue of each palette theme's pickup (matches the palette's side-road colours in spirit: pink, cyan, ...).
constexpr glm::vec3 kRhythmHues[] = {{1.0f, 0.25f, 0.8f}, {0.2f, 0.9f, 1.0f},  {1.0f, 0.75f, 0.15f},
                                     {0.35f, 1.0f, 0.4f}, {0.65f, 0.4f, 1.0f}, {1.0f, 0.35f, 0.25f},
                                     {0.3f, 0.55f, 1.0f}, {0.95f, 0.95f, 0.4f}};

// The factory runs just when the address has no live object. Whatever it captured therefore counts
// for the first request, and later callers with other values get the object already made.
template <class T>
T* Shared(const std::string& address, const std::function<std::unique_ptr<T>()>& make) {
    return TrackAssetCache::Get<T>(address, make);
}

// Samples at pixel centres, so u and v stay strictly between 0 and 1: with w = 128, u runs from
// about 0.004 to 0.996. The pixel functions rely on this when they turn u or v into a cell number.
// Results are clamped to 0..1 per channel.
std::unique_ptr<Engine::Texture2D> MakeTexture(int w, int h, const std::string& name,
                                               const std::function<glm::vec4(float u, float v)>& pixel,
                                               bool repeat) {
    auto tex = std::make_unique<Engine::Texture2D>(w, h, name);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex->SetPixel(x, y,
                          glm::clamp(pixel((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                           (static_cast<float>(y) + 0.5f) / static_cast<float>(h)),
                                     0.0f, 1.0f));
    tex->wrapMode = repeat ? Engine::Texture2D::WrapMode::Repeat : Engine::Texture2D::WrapMode::Clamp;
    tex->Apply();
    return tex;
}

// Sets the properties the materials here have in common. The _MainTex_ST value means scale 1 and
// offset 0, so UVs pass through unchanged.
std::unique_ptr<Engine::Material> MakeMaterial(const char* shader, const std::string& name,
                                               const glm::vec4& color, float emission, bool transparent) {
    auto m = std::make_unique<Engine::Material>(shader, name);
    m->SetColor("_BaseColor", color);
    m->SetFloat("_Emission", emission);
    m->SetVector("_MainTex_ST", {1, 1, 0, 0});
    m->SetTransparent(transparent);
    return m;
}

}  // namespace

Engine::Material* TrackMaterials::Neon(const char* name, const glm::vec4& color, float emission,
                                       bool transparent) {
    // Copied into a string because the factory is stored and may run again after the caller's
    // pointer has gone. The name must be unique among Neon, Particle, Glowing and the fixed
    // materials, as they share one address prefix: Neon("Spark") after Spark() would return the
    // spark material.
    const std::string n = name;
    return Shared<Engine::Material>("Track/Mat/" + n, [n, color, emission, transparent] {
        return MakeMaterial(kNeon, n, color, emission, transparent);
    });
}

Engine::Material* TrackMaterials::Road() {
    return Shared<Engine::Material>("Track/Mat/Road", [] {
        auto m = MakeMaterial(kRoad, "Road", glm::vec4(1.0f), 0.2f, false);
        m->SetTexture("_MainTex", RoadMask());
        // Starting colours; a Road component replaces them per renderer through its property block
        // when a theme arrives.
        m->SetColor("_RChannelMaskColor", {0.3f, 0.05f, 0.55f, 1});
        m->SetColor("_GChannelMaskColor", {0.95f, 0.2f, 0.78f, 1});
        m->SetColor("_BChannelMaskColor", {0.08f, 0.03f, 0.18f, 1});
        return m;
    });
}

Engine::Material* TrackMaterials::RoadSide() {
    return Shared<Engine::Material>("Track/Mat/RoadSide", [] {
        // Same colour as the road's starting _GChannelMaskColor, so walls and lane lines match.
        // Road::ChangeThemeColor keeps them matched by feeding both from sideRoadColor.
        return MakeMaterial(kNeon, "RoadSide", {0.95f, 0.2f, 0.78f, 1}, 1.5f, false);
    });
}

Engine::Material* TrackMaterials::SpringBoard() {
    return Shared<Engine::Material>("Track/Mat/SpringBoard", [] {
        auto m = MakeMaterial(kSpring, "SpringBoard", glm::vec4(1.0f), 1.2f, false);
        m->SetColor("_MainColor", {0.2f, 0.9f, 1.0f, 1});
        m->SetTexture("_MainTex", RoadMask());
        return m;
    });
}

Engine::Material* TrackMaterials::Shield() {
    return Shared<Engine::Material>("Track/Mat/Shield", [] {
        auto m = MakeMaterial(kShield, "Shield", {0.3f, 0.8f, 1.0f, 0.45f}, 1.0f, true);
        // Same start value as Shield::offsetY, so the band doesn't jump on the first update.
        m->SetFloat("_ScanningOffsetY", 0.5f);
        // Ten entries of strength 0, so the bubble shows no ripples until hits are written.
        m->SetVectorArray("HitPosArray", std::vector<glm::vec4>(10, glm::vec4(0.0f)));
        return m;
    });
}

Engine::Material* TrackMaterials::Decoration() {
    return Shared<Engine::Material>("Track/Mat/Decoration", [] {
        auto m = MakeMaterial(kDecor, "Decoration", {0.95f, 0.2f, 0.78f, 0.8f}, 1.0f, true);
        m->SetFloat("_ShowDistance", 200.0f);
        m->SetTexture("_MainTex", DecorationTexture(0));
        return m;
    });
}

Engine::Material* TrackMaterials::Particle(const char* name, const glm::vec4& color) {
    const std::string n = name;
    return Shared<Engine::Material>("Track/Mat/" + n, [n, color] {
        auto m = MakeMaterial(kParticle, n, color, 2.0f, true);
        m->SetTexture("_MainTex", Glow());
        return m;
    });
}

Engine::Material* TrackMaterials::Glowing(const char* name, const glm::vec4& color, bool soft) {
    const std::string n = name;
    return Shared<Engine::Material>("Track/Mat/" + n, [n, color, soft] {
        // Emission is 0 so that the vertex colour alone can fade the light out; an emission term
        // would be added even where the vertices are black.
        auto m = MakeMaterial(kParticle, n, color, 0.0f, true);
        m->SetFloat("_Cull", 0.0f);
        // Without soft no texture is set. The flag isn't part of the address, so one name can't
        // serve both looks.
        if (soft)
            m->SetTexture("_MainTex", Glow());
        return m;
    });
}

Engine::Material* TrackMaterials::Spark() {
    return Shared<Engine::Material>("Track/Mat/Spark", [] {
        // Over one so the core saturates to white and the glow pass picks it up; the edge keeps the hue.
        auto m = MakeMaterial(kParticle, "Spark", {2.2f, 2.2f, 2.2f, 1.0f}, 0.0f, true);
        m->SetTexture("_MainTex", SparkTexture());
        return m;
    });
}

Engine::Material* TrackMaterials::LandingGuide() {
    return Shared<Engine::Material>("Track/Mat/LandingGuide", [] {
        // No emission term: an additive unlit surface adds its emission everywhere, texture or not.
        auto m = MakeMaterial(kParticle, "LandingGuide", {0.6f, 0.95f, 1.0f, 1.0f}, 0.0f, true);
        m->SetTexture("_MainTex", LandingGuideTexture());
        m->SetFloat("_Cull", 0.0f);
        return m;
    });
}

Engine::Texture2D* TrackMaterials::LandingGuideTexture() {
    return Shared<Engine::Texture2D>("Track/Tex/LandingGuide", [] {
        // u across the road (0..1), v along it; one repeat holds a dash of each lane line and a chevron
        // in every lane pointing ahead.
        return MakeTexture(
            128, 128, "LandingGuide",
            [](float u, float v) {
                // Brightness of a soft line: 1 at its centre, falling evenly to 0 at distance
                // half. With half 0.025, a distance of 0.0125 gives 0.5.
                auto line = [](float d, float half) {
                    return std::clamp(1.0f - std::abs(d) / half, 0.0f, 1.0f);
                };
                float a = 0.06f;  // faint floor, so the gap reads as a road of light
                a = std::max(a, line(u - 0.02f, 0.025f));
                a = std::max(a, line(u - 0.98f, 0.025f));
                // The lane lines at one and two thirds of the width fill the first half of each
                // repeat, which makes them dashed.
                if (v < 0.5f)
                    for (float lane : {1.0f / 3.0f, 2.0f / 3.0f})
                        a = std::max(a, 0.8f * line(u - lane, 0.012f));
                // Centres of the three lanes between those lines.
                for (float centre : {1.0f / 6.0f, 0.5f, 5.0f / 6.0f}) {
                    // Distance from the lane's centre in lane widths: 0 in the middle, 0.5 at the
                    // lane's border.
                    const float x = std::abs(u - centre) * 3.0f;
                    // The stroke lies at v = 0.78 in the middle and drops to 0.505 at the border,
                    // so the chevron points along +v and sits mostly in the half without dashes.
                    const float tip = 0.78f - x * 0.55f;
                    a = std::max(a, x < 0.5f ? 0.9f * line(v - tip, 0.035f) : 0.0f);
                }
                // The shape is in the colour, not in alpha: black adds nothing to an additive
                // surface.
                return glm::vec4(a, a, a, 1.0f);
            },
            true);
    });
}

Engine::Texture2D* TrackMaterials::RoadMask() {
    return Shared<Engine::Texture2D>("Track/Tex/RoadMask", [] {
        return MakeTexture(
            128, 128, "RoadMask",
            [](float u, float v) {
                // u across the road, v along it (the mesh repeats it every uvLength).
                const float edge = (u < 0.04f || u > 0.96f) ? 1.0f : 0.0f;
                // Four dashes per repeat, each 55% long: v = 0.1 gives 0.4 and is drawn, v = 0.2
                // gives 0.8 and is a gap.
                const bool dash = std::fmod(v * 4.0f, 1.0f) < 0.55f;
                const float lane =
                    (dash && (std::abs(u - 1.0f / 3.0f) < 0.012f || std::abs(u - 2.0f / 3.0f) < 0.012f))
                        ? 1.0f
                        : 0.0f;
                // The side panel is the strip from 0.04 to 0.1 in from either border; subtracting
                // edge keeps it off the outer line.
                const float side = (u < 0.1f || u > 0.9f) ? 1.0f - edge : 0.0f;
                const float g = std::max(edge, lane);
                // A faint grid in the body catches the theme's side-down colour.
                const bool grid = std::fmod(v * 8.0f, 1.0f) < 0.04f;
                // Lines win over panels and grid, and the body takes what is left, so the three
                // masks add up to 1. A grid line in the body gives r = 0.35, g = 0, b = 0.65; a
                // lane dash gives g = 1 and nothing else.
                const float r = std::max(side, grid ? 0.35f : 0.0f) * (1.0f - g);
                const float b = std::max(0.0f, 1.0f - g - r);
                return glm::vec4(r, g, b, 1.0f);
            },
            true);
    });
}

Engine::Texture2D* TrackMaterials::RhythmTexture(int id) {
    const int n = static_cast<int>(std::size(kRhythmHues));
    // Wraps any id into the table, negatives too, where % alone would give a negative index: with
    // 8 hues, -1 becomes 7 and 8 becomes 0.
    const int k = ((id % n) + n) % n;
    return Shared<Engine::Texture2D>("Track/Tex/Rhythm" + std::to_string(k), [k] {
        const glm::vec3 hue = kRhythmHues[k];
        return MakeTexture(
            64, 64, "RhythmTex" + std::to_string(k),
            [hue](float u, float v) {
                // Distance from the centre, scaled to reach 1 at the middle of a side and about
                // 1.41 in the corners.
                const float d = glm::length(glm::vec2(u - 0.5f, v - 0.5f)) * 2.0f;
                // White at the centre, reaching the full hue at d = 0.625.
                const glm::vec3 core = glm::mix(glm::vec3(1.0f), hue, std::clamp(d * 1.6f, 0.0f, 1.0f));
                // A white ring between d = 0.79 and 0.91.
                const float rim = std::abs(d - 0.85f) < 0.06f ? 1.0f : 0.0f;
                return glm::vec4(glm::mix(core, glm::vec3(1.0f), rim), 1.0f);
            },
            false);
    });
}

Engine::Texture2D* TrackMaterials::FinishBanner(int frame) {
    // The lowest bit picks the frame, so a running counter can be passed in.
    const int f = frame & 1;
    return Shared<Engine::Texture2D>("Track/Tex/Finish" + std::to_string(f), [f] {
        return MakeTexture(
            128, 32, "Finish" + std::to_string(f),
            [f](float u, float v) {
                // A chequered band whose squares swap between the two frames, with a glowing rim.
                const int cx = static_cast<int>(u * 16.0f), cy = static_cast<int>(v * 4.0f);
                // The grid is 16 by 4 squares of 8 by 8 pixels. Adding f flips the parity: the
                // square at cx = 1, cy = 0 is dark in frame 0 and white in frame 1.
                const bool white = ((cx + cy + f) & 1) == 0;
                // Three pixel rows at the top and three at the bottom, drawn over the squares.
                const bool rim = v < 0.08f || v > 0.92f;
                if (rim)
                    return f ? glm::vec4(1.0f, 0.3f, 0.85f, 1.0f) : glm::vec4(0.2f, 0.9f, 1.0f, 1.0f);
                return white ? glm::vec4(1.0f) : glm::vec4(0.05f, 0.05f, 0.08f, 1.0f);
            },
            false);
    });
}

Engine::Texture2D* TrackMaterials::DecorationTexture(int id) {
    // Wraps as in RhythmTexture: -1 becomes 3.
    const int k = ((id % 4) + 4) % 4;
    return Shared<Engine::Texture2D>("Track/Tex/Decor" + std::to_string(k), [k] {
        return MakeTexture(
            64, 64, "DecorTex" + std::to_string(k),
            [k](float u, float v) {
                const float x = u - 0.5f, y = v - 0.5f;
                float a = 0.0f;
                switch (k) {
                    case 0:  // hexagon outline
                        // The max is a hexagon's distance measure, with flat sides at y = 0.4 and
                        // corners on the x axis at about 0.46, so the outline just fits the
                        // texture. The comparison yields 1 or 0 for alpha.
                        a = std::abs(std::max(std::abs(x) * 0.866f + std::abs(y) * 0.5f, std::abs(y)) -
                                     0.4f) < 0.03f;
                        break;
                    case 1:  // concentric rings
                        // A ring every 0.1 of the texture's width, 0.02 thick; the first is a dot
                        // at the centre.
                        a = std::fmod(std::sqrt(x * x + y * y) * 10.0f, 1.0f) < 0.2f;
                        break;
                    case 2:  // diamond lattice
                        a = std::fmod(std::abs(x + y) * 8.0f, 1.0f) < 0.12f ||
                            std::fmod(std::abs(x - y) * 8.0f, 1.0f) < 0.12f;
                        break;
                    default:  // square frame
                        // Keeps the outer 0.08 along the four sides.
                        a = std::max(std::abs(x), std::abs(y)) > 0.42f;
                        break;
                }
                // White everywhere with the shape in alpha, which leaves the colour to the
                // material.
                return glm::vec4(1.0f, 1.0f, 1.0f, a);
            },
            false);
    });
}

Engine::Texture2D* TrackMaterials::Glow() {
    return Shared<Engine::Texture2D>("Track/Tex/Glow", [] {
        return MakeTexture(
            32, 32, "Glow",
            [](float u, float v) {
                const float d = glm::length(glm::vec2(u - 0.5f, v - 0.5f)) * 2.0f;
                // Squaring makes the falloff soft: d = 0.5 gives 0.25. From d = 1 outwards it is
                // 0, so the sprite's square corners don't show.
                const float a = std::pow(std::clamp(1.0f - d, 0.0f, 1.0f), 2.0f);
                return glm::vec4(1.0f, 1.0f, 1.0f, a);
            },
            false);
    });
}

Engine::Texture2D* TrackMaterials::SparkTexture() {
    return Shared<Engine::Texture2D>("Track/Tex/Spark", [] {
        // Small: a spark is drawn a few pixels wide, and a large sprite would shrink to its halo.
        return MakeTexture(
            32, 32, "Spark",
            [](float u, float v) {
                const float d = glm::length(glm::vec2(u - 0.5f, v - 0.5f)) * 2.0f;
                // Solid up to d = 0.2 and gone at 0.6.
                const float core = 1.0f - glm::smoothstep(0.2f, 0.6f, d);
                const float halo = std::pow(std::clamp(1.0f - d, 0.0f, 1.0f), 1.5f) * 0.6f;
                // The sum is capped because both parts peak at the centre, 1 + 0.6. At d = 0.4 it
                // is about 0.5 + 0.28 = 0.78.
                return glm::vec4(1.0f, 1.0f, 1.0f, std::min(1.0f, core + halo));
            },
            false);
    });
}

}  // namespace TempoDrive
