#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/BloomSettings.h"

namespace Engine {

class GLShaderProgram;

// The glow: the bright parts of a region of the default framebuffer (blitted to half size), gathered into
// a near level at a quarter of the size and a far one at a sixteenth (both in one half-float target) and
// added back onto the region. Three changes of target in all: on a software rasteriser each costs more
// than its pixels. Within the GL ES 3.0 subset: a framebuffer blit, full-screen triangles, RGBA16F.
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

    // Adds the glow of the region (lower-left origin, pixel size) of the default framebuffer onto it;
    // false (and nothing drawn) when its targets cannot be made at this size. Leaves blending off and
    // the default framebuffer bound with the region as viewport.
    bool Apply(glm::ivec2 origin, glm::ivec2 size, const BloomSettings& settings);
    // Levels of blur at the last size (0 before the first Apply).
    int levels() const { return m_levels; }
    // Full-screen draws of the last Apply.
    int lastDraws() const { return m_lastDraws; }

    static constexpr int kLevels = 2;

private:
    GLBloomPass() = default;
    bool Resize(glm::ivec2 size);
    void Release();
    void Draw();

    std::unique_ptr<GLShaderProgram> m_near, m_far, m_composite;
    unsigned m_vao = 0;
    unsigned m_copyTex = 0, m_copyFbo = 0;
    unsigned m_atlasTex = 0, m_atlasFbo = 0;
    glm::ivec2 m_builtFor{0, 0};
    glm::ivec2 m_copySize{0, 0}, m_nearSize{0, 0}, m_farSize{0, 0}, m_atlasSize{0, 0};
    int m_levels = 0;
    int m_lastDraws = 0;
};

}  // namespace Engine
