#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/BloomSettings.h"

namespace Engine {

class GLShaderProgram;

// The glow: the bright parts of a region of the default framebuffer (blitted to half size), blurred over
// a chain of ever smaller half-float targets (a quarter down to a 32nd) and added back onto the region.
// Within the GL ES 3.0 subset: a framebuffer blit, full-screen triangles, RGBA16F colour targets.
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
    // Targets in the chain at the last size (0 before the first Apply).
    int levels() const { return m_levels; }
    // Full-screen draws of the last Apply.
    int lastDraws() const { return m_lastDraws; }

    static constexpr int kMaxLevels = 4;

private:
    GLBloomPass() = default;
    bool Resize(glm::ivec2 size);
    void Release();
    void DrawTo(int level, glm::ivec2 size);

    std::unique_ptr<GLShaderProgram> m_bright, m_down, m_up, m_composite;
    unsigned m_vao = 0;
    unsigned m_copyTex = 0, m_copyFbo = 0;
    unsigned m_tex[kMaxLevels] = {}, m_fbo[kMaxLevels] = {};
    glm::ivec2 m_sizes[kMaxLevels] = {};
    glm::ivec2 m_builtFor{0, 0};
    glm::ivec2 m_copySize{0, 0};
    int m_levels = 0;
    int m_lastDraws = 0;
};

}  // namespace Engine
