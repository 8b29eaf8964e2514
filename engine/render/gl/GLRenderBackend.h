#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/BloomSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class GLBloomPass;
class GLCanvasRenderer;
class GLMeshCache;
class GLShaderProgram;
class GLTextureCache;
class Material;
class RenderTexture;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class TtfTextRenderer;

// Draws frames with OpenGL 3.3 core (or ES 3.0) in the context current when it was created.
//
// Built-in shaders by name, and the properties they read (colours multiply: _BaseColor x _MainColor x
// _Color; the texture is _BaseMap when set, else _MainTex, scaled and offset by its _ST vector):
//   "Unlit"              texture x colour x vertex colour, + _Emission x colour; _ShowDistance > 0 fades
//                        fragments out towards that distance from the camera
//   "Standard"           the same, lit by the scene's lights (up to four) and the ambient light
//   "ChannelMask"        _MainTex's r, g and b weigh _RChannelMaskColor, _GChannelMaskColor and
//                        _BChannelMaskColor (road surfaces)
//   "Hologram"           additive fresnel shell in the colour, a bright band at the object-space height
//                        _ScanningOffsetY and ripples at HitPosArray[i].xyz of strength .w
//   "Particles/Additive", "Particles/Alpha"   particles and trails: texture x particle colour x colour
//   "Skybox/Procedural", "Skybox/Panorama"    a gradient sky with stars, or the equirectangular _MainTex;
//                        turned by _Rotation degrees, coloured by _Tint x 2 x _Exposure
// Materials with other shader names draw as "Unlit" (reported once per name) unless an alias maps them.
// _Cull picks the faces culled (0 none, 1 front, 2 back; default back, none for holograms and particles);
// triangles are clockwise seen from their front.
//
// Per camera pass: the camera's rect of the screen is cleared as its clear flags say (overlay cameras clear
// depth only), opaque draws go in queue order grouped by shader, then transparent ones (queue 2500 and up,
// particles, holograms) back to front. Renderers whose bounds lie outside the view are skipped. A base camera
// that glows sends its pass and the frame's later on-screen passes into the glow's scene target (so they
// show within its rect); after the passes the scene is copied onto the screen with its glow added, and
// the canvases are drawn over the screen.
class GLRenderBackend : public RenderBackend {
public:
    struct FrameStats {
        uint32_t passes = 0;
        uint32_t drawCalls = 0;
        uint64_t triangles = 0;
        uint32_t culled = 0;
        uint32_t uiGraphics = 0;
        uint32_t uiBatches = 0;
        bool glow = false;  // the glow pass ran
    };

    // Compiles the programs; null with *error when the context cannot run them.
    static std::unique_ptr<GLRenderBackend> Create(bool gles, std::string* error);
    ~GLRenderBackend() override;

    glm::ivec2 screenSize() const override { return m_size; }
    void BeginFrame() override;
    void Draw(const Camera& camera, std::span<Renderer* const> renderers) override;
    void EndFrame() override;
    void SetTarget(RenderTexture* target) override { m_target = target; }

    // The drawable's pixel size and the game screen inside it (bars around it are cleared black).
    void SetViewport(const glm::ivec2& drawable, const glm::ivec2& origin, const glm::ivec2& size);
    const glm::ivec2& viewportOrigin() const { return m_origin; }
    const glm::ivec2& drawableSize() const { return m_drawable; }
    // While suspended (a minimised window) frames are not drawn.
    void setSuspended(bool suspended) { m_suspended = suspended; }
    bool suspended() const { return m_suspended; }
    void setDrawUI(bool on) { m_drawUI = on; }
    // The glow pass runs over a base camera that asks for it (Camera::bloom) while allowed, and while the
    // context offers what it needs: otherwise it stays off, reported by one log line.
    void setBloomAllowed(bool allowed) override { m_bloomAllowed = allowed; }
    bool bloomAllowed() const override { return m_bloomAllowed; }
    // Replaces what the context reports to the glow pass (a context without float targets, say).
    void OverrideBloomCapabilities(bool floatTargets, int maxTextureSize);

    void SetTextRenderer(std::shared_ptr<TtfTextRenderer> renderer);
    // Draws materials whose shader is `name` with a built-in shader; false for an unknown built-in.
    bool AddShaderAlias(const std::string& name, const std::string& builtIn);
    static const std::vector<std::string>& BuiltInShaders();

    const FrameStats& lastFrame() const { return m_last; }
    GLTextureCache& textures() { return *m_textures; }
    GLMeshCache& meshes() { return *m_meshes; }

private:
    enum class Kind { Unlit, Lit, ChannelMask, Hologram, ParticleAdditive, ParticleAlpha, Skybox };
    // How a transparent draw meets what is behind it: over it by alpha, added to it, or added to it after
    // dimming it by the fragment's alpha (colour premultiplied: a glow that keeps its hue on bright ground).
    enum class Blend { Alpha, Additive, Premultiplied };
    struct Item {
        Renderer* renderer = nullptr;
        MeshRenderer* mesh = nullptr;
        ParticleSystem* particles = nullptr;
        TrailRenderer* trail = nullptr;
        size_t slot = 0;
        Material* material = nullptr;
        Kind kind = Kind::Unlit;
        int queue = 0;
        bool transparent = false;
        float distance = 0.0f;
    };
    struct PassState;

    GLRenderBackend(bool gles);
    bool Build(std::string* error);
    Kind KindOf(const Material* material);
    void DrawSky(const Camera& camera, const PassState& pass);
    void DrawMesh(const Item& item, const PassState& pass);
    void DrawParticles(const Item& item, const PassState& pass);
    void DrawTrail(const Item& item, const PassState& pass);
    void DrawStream(const Item& item, const PassState& pass, size_t vertexCount);
    void SetCommonSurface(GLShaderProgram& program, const PassState& pass, bool additive);
    void ApplyState(bool blend, Blend mode, bool depthWrite, int cull);
    // Whether the glow pass can run on a scene of that size; the first call makes it or turns it off.
    bool GlowAvailable(glm::ivec2 size);
    // Sends this and the frame's later on-screen passes into the glow's scene target, over the camera's
    // pixel rect (lower-left origin) of the screen, when the glow can run.
    void BeginGlowScene(const Camera& camera, const glm::ivec4& rect);
    // Writes the scene target, with its glow while allowed, back onto the screen.
    void FinishGlowScene();

    bool m_gles;
    glm::ivec2 m_drawable{1, 1}, m_origin{0, 0}, m_size{1125, 2436};
    bool m_suspended = false;
    bool m_drawUI = true;
    bool m_frameOpen = false;
    std::unique_ptr<GLShaderProgram> m_unlit, m_lit, m_mask, m_hologram, m_particle, m_sky, m_ui;
    std::unique_ptr<GLTextureCache> m_textures;
    Ref<RenderTexture> m_target;
    std::unique_ptr<GLMeshCache> m_meshes;
    std::unique_ptr<GLCanvasRenderer> m_canvas;
    std::unique_ptr<GLBloomPass> m_bloom;
    bool m_bloomAllowed = true;
    bool m_bloomOff = false;  // unsupported here: reported once, never retried
    bool m_bloomCapsOverridden = false;
    bool m_bloomFloatTargets = true;
    int m_bloomMaxTexture = 0;
    // This frame's on-screen passes draw into the glow's scene target, which sits at m_sceneOrigin of
    // the screen; the settings are those of the base camera that asked for the glow.
    bool m_sceneRedirected = false;
    glm::ivec2 m_sceneOrigin{0, 0};
    BloomSettings m_bloomSettings;
    std::shared_ptr<TtfTextRenderer> m_text;
    std::map<std::string, Kind> m_kinds;
    std::set<std::string> m_reportedShaders;
    std::vector<Item> m_items;
    std::vector<float> m_stream;  // particle and trail vertices: position, uv, colour
    unsigned m_streamVao = 0, m_streamVbo = 0, m_emptyVao = 0;
    FrameStats m_stats, m_last;
};

}  // namespace Engine
