#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/BloomSettings.h"

namespace Engine {

class GLShaderProgram;

// The glow: the scene is drawn into the pass's own colour and depth target; its bright parts make a near
// level at a quarter of the size and a far one at a sixteenth (both in one half-float target), and one
// draw writes the scene with both levels added onto the default framebuffer. Three targets a frame, the
// scene's included (the screen alone is one): on a software rasteriser each target that waits for the one
// before costs more than its pixels. Within the GL ES 3.0 subset: full-screen triangles, RGBA16F, a
// sampler object.
class GLBloomPass {
public:
    // What the context offers that the pass needs.
    struct Capabilities {
        bool floatTargets = false;  // RGBA16F is colour-renderable
        int maxTextureSize = 0;
    };
    // Reads the current context: desktop GL 3.3 always renders to RGBA16F; ES 3.0 needs
    // GL_EXT_color_buffer_half_float or GL_EXT_color_buffer_float.
    static Capabilities Query(bool gles);
    // Empty when the pass can run on a `screen` of that pixel size; else the reason it cannot.
    static std::string Unsupported(const Capabilities& caps, glm::ivec2 screen);

    // Null with *error when a program does not build.
    static std::unique_ptr<GLBloomPass> Create(bool gles, std::string* error);
    ~GLBloomPass();
    GLBloomPass(const GLBloomPass&) = delete;
    GLBloomPass& operator=(const GLBloomPass&) = delete;

    // Binds the scene target of that pixel size (made on first use and on a change of size) for the
    // frame's passes to draw into; false, with the default framebuffer bound, when a target cannot be
    // made at this size. Its content is undefined until a pass clears or draws it.
    bool BeginScene(glm::ivec2 size);
    unsigned sceneFramebuffer() const { return m_sceneFbo; }
    // Writes the scene with its glow onto the region (lower-left origin, the scene's size) of the default
    // framebuffer. Leaves blending off and the default framebuffer bound with the region as viewport.
    void Apply(glm::ivec2 origin, const BloomSettings& settings);
    // Copies the scene alone onto the region, leaving the default framebuffer bound.
    void CopyScene(glm::ivec2 origin);
    // Levels of blur at the last size (0 before the first BeginScene).
    int levels() const { return m_levels; }
    // Full-screen draws of the last Apply.
    int lastDraws() const { return m_lastDraws; }

    static constexpr int kLevels = 2;
    static constexpr int kFarBands = 4;
    static constexpr int kTile = 64;  // pixels a side of the software rasteriser's unit of work

private:
    GLBloomPass() = default;
    bool Resize(glm::ivec2 size);
    void Release();
    void Draw();

    std::unique_ptr<GLShaderProgram> m_near, m_far, m_composite;
    unsigned m_vao = 0, m_nearestSampler = 0;
    unsigned m_sceneTex = 0, m_sceneDepth = 0, m_sceneFbo = 0;
    unsigned m_atlasTex = 0, m_atlasFbo = 0;
    glm::ivec2 m_builtFor{0, 0};
    glm::ivec2 m_nearSize{0, 0}, m_farSize{0, 0}, m_atlasSize{0, 0};
    int m_farRows = 0;        // far rows a band
    int m_farBandX = 0;       // the first band's left column in the atlas
    int m_farBandStride = 0;  // atlas columns from one band's left column to the next one's
    int m_levels = 0;
    int m_lastDraws = 0;
};

}  // namespace Engine
