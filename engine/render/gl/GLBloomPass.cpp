#include "engine/render/gl/GLBloomPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/gl/GLShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace Engine {
namespace {

// How much of the near and far levels the glow adds: together as bright as the chain of four levels
// the neon look was tuned with on a wide bright area, the far one carrying the halo.
constexpr float kNearWeight = 2.0f;
constexpr float kFarWeight = 3.0f;

// A triangle covering the viewport, from the vertex index alone.
const char* const kFullScreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The part of a colour above the threshold, with a soft knee below it so glowing edges fade in rather
// than switch on.
const char* const kBrightFunction = R"(
uniform float u_threshold;
vec3 bright(vec3 c) {
    float m = max(c.r, max(c.g, c.b));
    float knee = max(u_threshold * 0.5, 1e-4);
    float soft = clamp(m - u_threshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    return c * (max(soft, m - u_threshold) / max(m, 1e-4));
}
)";

// The near glow at a quarter of the scene's size: four bilinear taps a texel off the centre (the 4 x 4
// box of the scene under the output texel: every pixel counts once, so a thin line cannot flicker between
// taps), then the bright part.
const char* const kNearFragment = R"(
in vec2 v_uv;
uniform sampler2D u_src;
uniform vec2 u_texel;
out vec4 o_color;
void main() {
    vec3 c = texture(u_src, v_uv + vec2(-1.0, -1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(1.0, -1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(-1.0, 1.0) * u_texel).rgb;
    c += texture(u_src, v_uv + vec2(1.0, 1.0) * u_texel).rgb;
    o_color = vec4(bright(c * 0.25), 1.0);
}
)";

// The far glow at a sixteenth of the scene's size, one band of its rows a draw (u_rows: the band's first
// row and its row count, and the level's height, in far texels): an 8 x 8 grid of bilinear taps on texel
// corners (the 16 x 16 box of the scene under the output texel), each 2 x 2 of the scene thresholded on
// its own.
const char* const kFarFragment = R"(
in vec2 v_uv;
uniform sampler2D u_src;
uniform vec2 u_texel;
uniform vec3 u_rows;
out vec4 o_color;
void main() {
    vec2 uv = vec2(v_uv.x, (u_rows.x + v_uv.y * u_rows.y) / u_rows.z);
    vec3 c = vec3(0.0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            c += bright(texture(u_src, uv + (vec2(float(x), float(y)) * 2.0 - 7.0) * u_texel).rgb);
    o_color = vec4(c * (1.0 / 64.0), 1.0);
}
)";

// The scene and its glow onto the screen, blending off: the scene's pixel (the triangle's coordinates
// fall on texel centres, sampled nearest), the near level in one bilinear tap, the far one in four half a
// texel off the centre (a tent over 3 x 3 texels, so its sixteenfold enlargement shows no texel grid).
// Both levels live in one atlas, the far one in bands of rows that overlap by a row on either side, so
// the four taps stay inside the band of their centre; each tap is kept half a texel inside its rectangle.
const char* const kCompositeFragment = R"(
in vec2 v_uv;
uniform sampler2D u_scene;
uniform sampler2D u_src;
uniform vec4 u_near;     // xy origin, zw size of the near level, atlas units
uniform vec4 u_farLevel; // far level: width, height, rows a band, band count (far texels)
uniform vec2 u_farBand;  // atlas texels: the first band's left column, between two bands' left columns
uniform vec2 u_texel;    // one atlas texel
uniform vec2 u_weights;  // near, far (intensity included)
out vec4 o_color;
vec3 far(float band, vec2 p) {
    float first = band * u_farLevel.z - 1.0;
    vec2 a = vec2(clamp(p.x, 0.5, u_farLevel.x - 0.5), clamp(p.y - first, 0.5, u_farLevel.z + 1.5));
    return texture(u_src, (vec2(u_farBand.x + band * u_farBand.y, 0.0) + a) * u_texel).rgb;
}
void main() {
    vec3 scene = texture(u_scene, v_uv).rgb;
    vec2 uvNear = clamp(u_near.xy + v_uv * u_near.zw, u_near.xy + u_texel * 0.5,
                        u_near.xy + u_near.zw - u_texel * 0.5);
    vec2 p = v_uv * u_farLevel.xy;
    float band = clamp(floor(p.y / u_farLevel.z), 0.0, u_farLevel.w - 1.0);
    vec3 f = far(band, p + vec2(-0.5, -0.5)) + far(band, p + vec2(0.5, -0.5)) +
             far(band, p + vec2(-0.5, 0.5)) + far(band, p + vec2(0.5, 0.5));
    o_color = vec4(scene + texture(u_src, uvNear).rgb * u_weights.x + f * (0.25 * u_weights.y), 1.0);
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
    const int side = std::max(screen.x, screen.y);
    if (caps.maxTextureSize < side)
        return "maximum texture size " + std::to_string(caps.maxTextureSize) + " is below the " +
               std::to_string(side) + " pixels of the scene target";
    return {};
}

std::unique_ptr<GLBloomPass> GLBloomPass::Create(bool gles, std::string* error) {
    std::unique_ptr<GLBloomPass> pass(new GLBloomPass());
    const std::string header = Shaders::Header(gles);
    const std::string withBright = header + kBrightFunction;
    pass->m_near = GLShaderProgram::Build("glow near", withBright, kFullScreenVertex, kNearFragment, error);
    if (pass->m_near)
        pass->m_far = GLShaderProgram::Build("glow far", withBright, kFullScreenVertex, kFarFragment, error);
    if (pass->m_far)
        pass->m_composite =
            GLShaderProgram::Build("glow composite", header, kFullScreenVertex, kCompositeFragment, error);
    if (!pass->m_composite)
        return nullptr;
    glGenVertexArrays(1, &pass->m_vao);
    glGenSamplers(1, &pass->m_nearestSampler);
    glSamplerParameteri(pass->m_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(pass->m_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(pass->m_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pass->m_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return pass;
}

GLBloomPass::~GLBloomPass() {
    Release();
    if (m_vao)
        glDeleteVertexArrays(1, &m_vao);
    if (m_nearestSampler)
        glDeleteSamplers(1, &m_nearestSampler);
}

void GLBloomPass::Release() {
    for (unsigned* fbo : {&m_sceneFbo, &m_atlasFbo}) {
        if (*fbo)
            glDeleteFramebuffers(1, fbo);
        *fbo = 0;
    }
    for (unsigned* tex : {&m_sceneTex, &m_atlasTex}) {
        if (*tex)
            glDeleteTextures(1, tex);
        *tex = 0;
    }
    if (m_sceneDepth)
        glDeleteRenderbuffers(1, &m_sceneDepth);
    m_sceneDepth = 0;
    m_levels = 0;
    m_builtFor = {0, 0};
}

bool GLBloomPass::Resize(glm::ivec2 size) {
    if (size == m_builtFor && m_levels > 0)
        return true;
    Release();
    m_nearSize = glm::max((size + 3) / 4, glm::ivec2(1));
    m_farSize = glm::max((m_nearSize + 3) / 4, glm::ivec2(1));
    // Both levels share one target: a software rasteriser pays for every change of target far more than
    // for its pixels (its threads meet at each one), and draws into one target need no such meeting
    // between them. It shares a target's pixels out among its threads by tiles of 64 x 64, and the far
    // level, few pixels of many taps each, would sit in one or two of them: its bands of rows go to tiles
    // of their own, to the right of the near level.
    m_farRows = (m_farSize.y + kFarBands - 1) / kFarBands;
    m_farBandX = (m_nearSize.x + kTile) / kTile * kTile;
    m_farBandStride = std::max(kTile, (m_farSize.x + kTile) / kTile * kTile);
    m_atlasSize = {m_farBandX + (kFarBands - 1) * m_farBandStride + m_farSize.x,
                   std::max(m_nearSize.y, m_farRows + 2)};
    Target(m_sceneTex, m_sceneFbo, size, false);
    glGenRenderbuffers(1, &m_sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        Target(m_atlasTex, m_atlasFbo, m_atlasSize, true);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    m_levels = kLevels;
    m_builtFor = size;
    return true;
}

void GLBloomPass::Draw() {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_lastDraws;
}

bool GLBloomPass::BeginScene(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || !Resize(size)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFbo);
    return true;
}

void GLBloomPass::Apply(glm::ivec2 origin, const BloomSettings& settings) {
    m_lastDraws = 0;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(m_vao);

    const glm::vec2 atlas(m_atlasSize);
    glBindFramebuffer(GL_FRAMEBUFFER, m_atlasFbo);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_sceneTex);

    // Both levels straight from the scene, so neither waits for the other.
    const float threshold = std::clamp(settings.threshold, 0.0f, 1.0f);
    const glm::vec2 sceneTexel = 1.0f / glm::vec2(m_builtFor);
    m_near->Use();
    m_near->Set("u_src", 0);
    m_near->Set("u_threshold", threshold);
    m_near->Set("u_texel", sceneTexel);
    glViewport(0, 0, m_nearSize.x, m_nearSize.y);
    Draw();
    m_far->Use();
    m_far->Set("u_src", 0);
    m_far->Set("u_threshold", threshold);
    m_far->Set("u_texel", sceneTexel);
    for (int band = 0; band < kFarBands; ++band) {
        // The band's rows and one more on either side.
        m_far->Set("u_rows", glm::vec3(static_cast<float>(band * m_farRows - 1),
                                       static_cast<float>(m_farRows + 2), static_cast<float>(m_farSize.y)));
        glViewport(m_farBandX + band * m_farBandStride, 0, m_farSize.x, m_farRows + 2);
        Draw();
    }

    const float intensity = std::max(settings.intensity, 0.0f);
    m_composite->Use();
    m_composite->Set("u_src", 0);
    m_composite->Set("u_scene", 1);
    m_composite->Set("u_texel", 1.0f / atlas);
    m_composite->Set("u_near", glm::vec4(0.0f, 0.0f, glm::vec2(m_nearSize) / atlas));
    m_composite->Set("u_farLevel", glm::vec4(glm::vec2(m_farSize), static_cast<float>(m_farRows),
                                             static_cast<float>(kFarBands)));
    m_composite->Set("u_farBand",
                     glm::vec2(static_cast<float>(m_farBandX), static_cast<float>(m_farBandStride)));
    m_composite->Set("u_weights", glm::vec2(kNearWeight, kFarWeight) * intensity);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_sceneTex);
    glBindSampler(1, m_nearestSampler);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_atlasTex);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, m_builtFor.x, m_builtFor.y);
    Draw();
    glBindSampler(1, 0);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GLBloomPass::CopyScene(glm::ivec2 origin) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_builtFor.x, m_builtFor.y, origin.x, origin.y, origin.x + m_builtFor.x,
                      origin.y + m_builtFor.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine
