#include "engine/render/gl/GLBloomPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/gl/GLShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace Engine {
namespace {

// Smallest target edge worth blurring into, pixels.
constexpr int kMinLevelEdge = 8;

// A triangle covering the viewport, from the vertex index alone.
const char* const kFullScreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The bright part of the half-size copy at quarter size: four bilinear taps a half-size texel off the
// centre (a 4 x 4 box of the copy, so a thin line cannot flicker between taps), kept above a soft knee
// below the threshold so glowing edges fade in rather than switch on.
const char* const kBrightFragment = R"(
in vec2 v_uv;
uniform sampler2D u_src;
uniform vec2 u_texel;
uniform float u_threshold;
out vec4 o_color;
void main() {
    vec3 c = texture(u_src, v_uv + vec2(-1.0, -1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(1.0, -1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(-1.0, 1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(1.0, 1.0) * u_texel).rgb;
    c *= 0.25;
    float m = max(c.r, max(c.g, c.b));
    float knee = max(u_threshold * 0.5, 1e-4);
    float soft = clamp(m - u_threshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    float w = max(soft, m - u_threshold) / max(m, 1e-4);
    o_color = vec4(c * w, 1.0);
}
)";

// Halving: the centre and four diagonal taps between texels.
const char* const kDownFragment = R"(
in vec2 v_uv;
uniform sampler2D u_src;
uniform vec2 u_texel;
out vec4 o_color;
void main() {
    vec3 c = texture(u_src, v_uv).rgb * 4.0;
    c += texture(u_src, v_uv + vec2(-1.0, -1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(1.0, -1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(-1.0, 1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(1.0, 1.0) * u_texel).rgb;
    o_color = vec4(c * 0.125, 1.0);
}
)";

// Doubling: a tent of eight taps around the point, added onto the next larger level.
const char* const kUpFragment = R"(
in vec2 v_uv;
uniform sampler2D u_src;
uniform vec2 u_texel;
out vec4 o_color;
void main() {
    vec3 c = texture(u_src, v_uv + vec2(-2.0, 0.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(2.0, 0.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(0.0, -2.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(0.0, 2.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(-1.0, -1.0) * u_texel).rgb * 2.0;
    c += texture(u_src, v_uv + vec2(1.0, -1.0) * u_texel).rgb * 2.0;
    c += texture(u_src, v_uv + vec2(-1.0, 1.0) * u_texel).rgb * 2.0;
    c += texture(u_src, v_uv + vec2(1.0, 1.0) * u_texel).rgb * 2.0;
    o_color = vec4(c / 12.0, 1.0);
}
)";

// The glow onto the screen from the quarter-size level: four bilinear taps half a texel off the
// centre (a tent over 3 x 3 texels, so the fourfold enlargement shows no texel grid), added.
const char* const kCompositeFragment = R"(
in vec2 v_uv;
uniform sampler2D u_src;
uniform vec2 u_texel;
uniform float u_intensity;
out vec4 o_color;
void main() {
    vec3 c = texture(u_src, v_uv + vec2(-0.5, -0.5) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(0.5, -0.5) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(-0.5, 0.5) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(0.5, 0.5) * u_texel).rgb;
    o_color = vec4(c * (0.25 * u_intensity), 1.0);
}
)";

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (e && std::strcmp(e, name) == 0)
            return true;
    }
    return false;
}

void Target(unsigned& tex, unsigned& fbo, glm::ivec2 size, bool floating) {
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, floating ? GL_RGBA16F : GL_RGBA8, size.x, size.y, 0, GL_RGBA,
                 floating ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
}

}  // namespace

GLBloomPass::Capabilities GLBloomPass::Query(bool gles) {
    Capabilities caps;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &caps.maxTextureSize);
    caps.floatTargets =
        !gles || HasExtension("GL_EXT_color_buffer_half_float") || HasExtension("GL_EXT_color_buffer_float");
    return caps;
}

std::string GLBloomPass::Unsupported(const Capabilities& caps, glm::ivec2 screen) {
    if (!caps.floatTargets)
        return "no half-float colour targets";
    const int half = std::max((screen.x + 1) / 2, (screen.y + 1) / 2);
    if (caps.maxTextureSize < half)
        return "maximum texture size " + std::to_string(caps.maxTextureSize) + " is below the " +
               std::to_string(half) + " pixels of a half-size target";
    return {};
}

std::unique_ptr<GLBloomPass> GLBloomPass::Create(bool gles, std::string* error) {
    std::unique_ptr<GLBloomPass> pass(new GLBloomPass());
    const std::string header = Shaders::Header(gles);
    pass->m_bright = GLShaderProgram::Build("glow bright", header, kFullScreenVertex, kBrightFragment, error);
    if (pass->m_bright)
        pass->m_down = GLShaderProgram::Build("glow down", header, kFullScreenVertex, kDownFragment, error);
    if (pass->m_down)
        pass->m_up = GLShaderProgram::Build("glow up", header, kFullScreenVertex, kUpFragment, error);
    if (pass->m_up)
        pass->m_composite =
            GLShaderProgram::Build("glow composite", header, kFullScreenVertex, kCompositeFragment, error);
    if (!pass->m_composite)
        return nullptr;
    glGenVertexArrays(1, &pass->m_vao);
    return pass;
}

GLBloomPass::~GLBloomPass() {
    Release();
    if (m_vao)
        glDeleteVertexArrays(1, &m_vao);
}

void GLBloomPass::Release() {
    for (int i = 0; i < kMaxLevels; ++i) {
        if (m_fbo[i])
            glDeleteFramebuffers(1, &m_fbo[i]);
        if (m_tex[i])
            glDeleteTextures(1, &m_tex[i]);
        m_fbo[i] = m_tex[i] = 0;
    }
    if (m_copyFbo)
        glDeleteFramebuffers(1, &m_copyFbo);
    if (m_copyTex)
        glDeleteTextures(1, &m_copyTex);
    m_copyFbo = m_copyTex = 0;
    m_levels = 0;
    m_builtFor = {0, 0};
}

bool GLBloomPass::Resize(glm::ivec2 size) {
    if (size == m_builtFor && m_levels > 0)
        return true;
    Release();
    glm::ivec2 s = glm::max((size + 1) / 2, glm::ivec2(1));
    m_copySize = s;
    Target(m_copyTex, m_copyFbo, s, false);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The chain starts at a quarter: every level costs a pass, and a software rasteriser pays for each
    // one far more than its pixels (its threads meet at every change of target).
    s = glm::max((s + 1) / 2, glm::ivec2(1));
    for (int i = 0; i < kMaxLevels && complete; ++i) {
        if (i > 0 && std::min(s.x, s.y) < kMinLevelEdge)
            break;
        m_sizes[i] = s;
        Target(m_tex[i], m_fbo[i], s, true);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        ++m_levels;
        s = glm::max((s + 1) / 2, glm::ivec2(1));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    m_builtFor = size;
    return true;
}

void GLBloomPass::DrawTo(int level, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, level < 0 ? 0 : m_fbo[level]);
    glViewport(0, 0, size.x, size.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_lastDraws;
}

bool GLBloomPass::Apply(glm::ivec2 origin, glm::ivec2 size, const BloomSettings& settings) {
    m_lastDraws = 0;
    if (size.x <= 0 || size.y <= 0 || !Resize(size))
        return false;
    const glm::ivec2 half = m_copySize;

    // The region, halved by the blit's linear filter.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_copyFbo);
    glBlitFramebuffer(origin.x, origin.y, origin.x + size.x, origin.y + size.y, 0, 0, half.x, half.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(m_vao);
    glActiveTexture(GL_TEXTURE0);

    m_bright->Use();
    m_bright->Set("u_src", 0);
    m_bright->Set("u_threshold", std::clamp(settings.threshold, 0.0f, 1.0f));
    m_bright->Set("u_texel", 1.0f / glm::vec2(half));
    glBindTexture(GL_TEXTURE_2D, m_copyTex);
    DrawTo(0, m_sizes[0]);

    m_down->Use();
    m_down->Set("u_src", 0);
    for (int i = 1; i < m_levels; ++i) {
        m_down->Set("u_texel", 0.5f / glm::vec2(m_sizes[i - 1]));
        glBindTexture(GL_TEXTURE_2D, m_tex[i - 1]);
        DrawTo(i, m_sizes[i]);
    }

    // Each level adds its blur onto the next larger one, so level 0 ends with every radius.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    m_up->Use();
    m_up->Set("u_src", 0);
    for (int i = m_levels - 1; i > 0; --i) {
        m_up->Set("u_texel", 0.5f / glm::vec2(m_sizes[i]));
        glBindTexture(GL_TEXTURE_2D, m_tex[i]);
        DrawTo(i - 1, m_sizes[i - 1]);
    }

    m_composite->Use();
    m_composite->Set("u_src", 0);
    // Each level adds its light once: without the half-size level the sum is a level short, which a
    // quarter more gives back (the glow as bright as the neon look was tuned with).
    m_composite->Set("u_intensity", std::max(settings.intensity, 0.0f) * 1.25f);
    m_composite->Set("u_texel", 1.0f / glm::vec2(m_sizes[0]));
    glBindTexture(GL_TEXTURE_2D, m_tex[0]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, size.x, size.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_lastDraws;

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return true;
}

}  // namespace Engine
