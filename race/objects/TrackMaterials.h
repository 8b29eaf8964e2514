#pragma once

#include <glm/vec4.hpp>

namespace Engine {
class Material;
class Texture2D;
}  // namespace Engine

namespace TempoDrive {

// Shared materials and textures of the track objects, made once and held by the asset store under
// "Track/..." addresses. Renderers share them; per-object colours go through property blocks.
//
// Shaders and the properties they read:
//   kNeon:    _BaseColor x _MainTex (uv x _MainTex_ST.xy + _MainTex_ST.zw) x vertex colour, plus
//             _Emission x _BaseColor glow. Opaque unless the material is in the transparent queue.
//   kRoad:    _MainTex channels as masks: colour = r x _RChannelMaskColor + g x _GChannelMaskColor +
//             b x _BChannelMaskColor; slot 1 (the walls) uses kNeon with _BaseColor.
//   kSpring:  kNeon whose tint is _MainColor.
//   kShield:  fresnel bubble in _BaseColor; a bright band at _ScanningOffsetY (object-space height,
//             -1..1); ripples at HitPosArray[i].xyz of strength .w.
//   kDecor:   kNeon faded out beyond _ShowDistance from the camera.
//   kParticle: additive _BaseColor x particle colour.
class TrackMaterials {
public:
    static constexpr const char* kNeon = "TempoDrive/Neon";
    static constexpr const char* kRoad = "TempoDrive/RoadMask";
    static constexpr const char* kSpring = "TempoDrive/SpringBoard";
    static constexpr const char* kShield = "TempoDrive/Shield";
    static constexpr const char* kDecor = "TempoDrive/Decoration";
    static constexpr const char* kParticle = "TempoDrive/Particle";

    // A neon material by name; made on first use with the colour and glow given then.
    static Engine::Material* Neon(const char* name, const glm::vec4& color, float emission,
                                  bool transparent = false);
    static Engine::Material* Road();
    static Engine::Material* RoadSide();
    static Engine::Material* SpringBoard();
    static Engine::Material* Shield();
    static Engine::Material* Decoration();
    static Engine::Material* Particle(const char* name, const glm::vec4& color);
    // Additive light (beams, halos): adds _BaseColor x vertex colour (x a soft round spot when soft), so
    // it brightens what is behind and never hides it. Both faces are drawn.
    static Engine::Material* Glowing(const char* name, const glm::vec4& color, bool soft = false);
    // Additive sparks: the spark sprite x particle colour, bright enough at the core to glow.
    static Engine::Material* Spark();
    // Additive ghost of the road across the climax jump's gap: lane lines, edges and chevrons.
    static Engine::Material* LandingGuide();

    // The road mask texture: body (b), lane lines and edges (g), side panels (r).
    static Engine::Texture2D* RoadMask();
    // Pickup face texture for a palette theme id (0..7): a radial neon gradient in its own hue.
    static Engine::Texture2D* RhythmTexture(int id);
    // The two frames of the finish banner's flip-book.
    static Engine::Texture2D* FinishBanner(int frame);
    // Decoration element textures (0..3).
    static Engine::Texture2D* DecorationTexture(int id);
    // Lane lines, edges and forward chevrons on black (additive), repeating along v.
    static Engine::Texture2D* LandingGuideTexture();
    // A soft round glow.
    static Engine::Texture2D* Glow();
    // A spark: a small white-hot core inside a soft round halo (stretched along its flight when drawn).
    static Engine::Texture2D* SparkTexture();
};

}  // namespace TempoDrive
