/*
 * Holds the GLSL text of the built-in programs as string constants and supplies the version line
 * that has to come before it. The stages carry no #version of their own, so a program is put
 * together as Header, then a LIT or MASK define where wanted, then the stage source. The fog macro
 * is joined by literal concatenation to the front of the fragment stages that fog, which declares
 * its uniforms and FogFactor before their main uses them. Vertex outputs reach fragment inputs by
 * name, so renaming a v_ variable means changing both stages.
 */
#include "engine/render/gl/Shaders.h"

namespace Engine {
namespace Shaders {
namespace {

// Shared by every fragment stage that fogs: RenderSettings' fog in world units from the camera.
#define TD_FOG_GLSL                                                                                   \
    "uniform int u_fogMode;\n"                                                                        \
    "uniform vec4 u_fogParams;\n"                                                                     \
    "uniform vec3 u_fogColor;\n"                                                                      \
    "float FogFactor(float d) {\n"                                                                    \
    "    if (u_fogMode == 1) {\n"                                                                     \
    "        float span = u_fogParams.y - u_fogParams.x;\n"                                           \
    "        float f = span > 0.0 ? (u_fogParams.y - d) / span : (d < u_fogParams.y ? 1.0 : 0.0);\n"  \
    "        return clamp(f, 0.0, 1.0);\n"                                                            \
    "    }\n"                                                                                         \
    "    if (u_fogMode == 2) return clamp(exp(-u_fogParams.z * d), 0.0, 1.0);\n"                      \
    "    if (u_fogMode == 3) { float x = u_fogParams.z * d; return clamp(exp(-x * x), 0.0, 1.0); }\n" \
    "    return 1.0;\n"                                                                               \
    "}\n"

}  // namespace

// The text ends with a newline so that a define or a stage source can follow directly. GLSL allows
// only comments and white space before #version, so nothing else may be put in front of it.
std::string Header(bool gles) {
    // GLSL ES has no default float precision in fragment stages, so without these lines each float
    // declaration there would fail to compile.
    if (gles)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump "
               "sampler2D;\n";
    return "#version 330 core\n";
}

// Works in two steps, model to world and then view and projection, because the fragment stages
// need the world position for lighting, fog and fades. The uv is scaled by u_texST.xy and then
// shifted by zw: with (2, 1, 0.5, 0), uv (0.5, 0.5) becomes (1.5, 0.5). The object position goes
// through untransformed so that the hologram's band follows the shape and not the world.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform mat3 u_normalMatrix;
uniform vec4 u_texST;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_objectPos;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * u_texST.xy + u_texST.zw;
    v_color = a_color;
    v_objectPos = a_position;
    gl_Position = u_proj * (u_view * world);
}
)";

const char* const kSurfaceFragment = TD_FOG_GLSL R"(
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_objectPos;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform float u_emission;
uniform float u_showDistance;  // 0: no distance fade
uniform float u_alphaClip;     // fragments with less alpha are dropped
uniform vec3 u_cameraPos;
#ifdef MASK
uniform vec4 u_maskR;
uniform vec4 u_maskG;
uniform vec4 u_maskB;
#endif
#ifdef LIT
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightVector[4];  // w 0: direction towards the light; w 1: position
uniform vec4 u_lightColor[4];   // colour x intensity; a: range
#endif
void main() {
    vec4 tex = texture(u_mainTex, v_uv);
#ifdef MASK
    vec4 c = tex.r * u_maskR + tex.g * u_maskG + tex.b * u_maskB;
    c.a = clamp(c.a, 0.0, 1.0) * tex.a;
    c *= u_color;
#else
    vec4 c = tex * u_color;
#endif
    c *= v_color;
#ifdef LIT
    vec3 n = normalize(v_normal);
    vec3 light = u_ambient;
    for (int i = 0; i < 4; ++i) {
        if (i >= u_lightCount) break;
        vec3 l;
        float atten = 1.0;
        if (u_lightVector[i].w == 0.0) {
            l = normalize(u_lightVector[i].xyz);
        } else {
            vec3 d = u_lightVector[i].xyz - v_worldPos;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float k = clamp(1.0 - dist / max(u_lightColor[i].a, 1e-4), 0.0, 1.0);
            atten = k * k;
        }
        light += u_lightColor[i].rgb * max(dot(n, l), 0.0) * atten;
    }
    c.rgb *= light;
#endif
    c.rgb += u_emission * u_color.rgb;
    float dist = distance(u_cameraPos, v_worldPos);
    if (u_showDistance > 0.0)
        c.a *= 1.0 - smoothstep(u_showDistance * 0.75, u_showDistance, dist);
    if (c.a < u_alphaClip) discard;
    c.rgb = mix(u_fogColor, c.rgb, FogFactor(dist));
    o_color = c;
}
)";

// Fog scales the strength here instead of mixing in the fog colour, so the projection fades out
// with distance. The scan line is lit where abs(fract(phase) - 0.5) exceeds 0.3, which is 0.4 of
// each period; that is why 0.4 is the average it fades into when lines get finer than a pixel. The
// flicker stays between 0.84 and 1. The output suits a blend of one and one minus source alpha;
// multiplying by alpha again would darken it.
const char* const kHologramFragment = TD_FOG_GLSL R"(
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_objectPos;
layout(location = 0) out vec4 o_color;
uniform vec4 u_color;
uniform float u_scanOffset;  // object-space height of the bright band
uniform vec4 u_hits[10];     // ripple centres (world) and strength
uniform float u_time;
uniform vec3 u_cameraPos;
uniform vec3 u_cameraUp;  // world direction of the screen's up
// Premultiplied output: rgb is the light the projection adds, a how much it dims what is behind, so the
// tint keeps its hue over a bright road instead of washing out to white.
void main() {
    vec3 n = normalize(v_normal);
    vec3 v = normalize(u_cameraPos - v_worldPos);
    float rim = 1.0 - abs(dot(n, v));
    float fresnel = rim * rim;
    float z = (v_objectPos.y - u_scanOffset) * 6.0;
    float band = exp(-z * z);
    // Scan lines across the screen, 4 a world unit up it, climbing; in world units so every part of a
    // shape shares them and they keep their size with distance. Finer than a pixel, they fade into their
    // average instead of shimmering.
    float phase = dot(v_worldPos, u_cameraUp) * 4.0 - u_time * 0.8;
    float w = clamp(fwidth(phase), 0.0, 0.5);
    float line = smoothstep(0.3 - w, 0.3 + w, abs(fract(phase) - 0.5));
    line = mix(line, 0.4, smoothstep(0.2, 0.5, w));
    float flicker = 0.92 + 0.08 * sin(u_time * 23.0);
    float ripple = 0.0;
    for (int i = 0; i < 10; ++i) {
        float s = u_hits[i].w;
        if (s > 0.0) {
            float d = distance(v_worldPos, u_hits[i].xyz);
            ripple += s * exp(-d * d * 2.0);
        }
    }
    float strength = u_color.a * v_color.a * flicker * FogFactor(distance(u_cameraPos, v_worldPos));
    float veil = strength * clamp(0.04 + 0.6 * fresnel + 0.85 * line + 0.4 * band + 0.6 * ripple, 0.0, 1.0);
    float glow = strength * (0.05 + 1.2 * fresnel + 1.1 * line + 0.8 * band + 0.8 * ripple);
    o_color = vec4(u_color.rgb * glow, clamp(veil, 0.0, 1.0));
}
)";

// There is no model matrix because the vertices arrive in world space. The position is passed on
// so the fragment stage can measure its distance to the camera.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_worldPos = a_position;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// Texture, vertex colour and u_color multiply together, alpha included. Fog then mixes only rgb,
// so a fogged particle keeps its coverage.
const char* const kParticleFragment = TD_FOG_GLSL R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPos;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform vec3 u_cameraPos;
void main() {
    vec4 c = texture(u_mainTex, v_uv) * v_color * u_color;
    c.rgb = mix(u_fogColor, c.rgb, FogFactor(distance(u_cameraPos, v_worldPos)));
    o_color = c;
}
)";

// Needs no vertex buffer: drawing three vertices gives p (0,0), (2,0) and (0,2), hence corners
// (-1,-1), (3,-1) and (-1,3), a triangle that covers the screen. With z equal to w the depth is
// the far plane, so against a buffer cleared to 1 the depth test has to accept equal values.
const char* const kSkyboxVertex = R"(
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_ndc = p * 2.0 - 1.0;
    gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

// Unprojects the pixel to a direction, turns it by u_rotation, then either samples a
// latitude-longitude texture or blends a gradient. Direction (0, 0, 1) lands in the middle of the
// texture, at uv (0.5, 0.5). In the gradient the ground colour is reached at d.y -0.25, and above
// 0.05 a hash per direction cell lights the few cells whose value reaches 0.997 as stars. The
// factor 2 makes a tint of 0.5 neutral at exposure 1.
const char* const kSkyboxFragment = R"(
in vec2 v_ndc;
layout(location = 0) out vec4 o_color;
uniform mat4 u_invViewProj;  // of the camera's rotation only
uniform sampler2D u_tex;
uniform int u_hasTex;
uniform vec4 u_tint;
uniform float u_exposure;
uniform float u_rotation;  // degrees about the world's up axis
uniform vec4 u_skyColor;
uniform vec4 u_horizonColor;
uniform vec4 u_groundColor;
void main() {
    vec4 p = u_invViewProj * vec4(v_ndc, 1.0, 1.0);
    vec3 d = normalize(p.xyz / p.w);
    float r = radians(u_rotation);
    float cs = cos(r);
    float sn = sin(r);
    d = vec3(cs * d.x - sn * d.z, d.y, sn * d.x + cs * d.z);
    vec3 col;
    if (u_hasTex == 1) {
        vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, asin(clamp(d.y, -1.0, 1.0)) / 3.14159265 + 0.5);
        col = texture(u_tex, uv).rgb;
    } else {
        float t = d.y;
        if (t > 0.0)
            col = mix(u_horizonColor.rgb, u_skyColor.rgb, sqrt(clamp(t, 0.0, 1.0)));
        else
            col = mix(u_horizonColor.rgb, u_groundColor.rgb, clamp(-t * 4.0, 0.0, 1.0));
        if (t > 0.05) {
            vec3 q = floor(d * 160.0);
            float h = fract(sin(dot(q, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
            col += vec3(step(0.997, h)) * 0.9 * t;
        }
    }
    o_color = vec4(col * u_tint.rgb * 2.0 * u_exposure, 1.0);
}
)";

// Only u_proj is applied and z is 0, so positions must already be in the space that projection
// expects.
const char* const kUIVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_proj * vec4(a_position, 0.0, 1.0);
}
)";

// The tint comes with the vertices instead of a uniform, so quads of different colours can share
// one draw as long as they use the same texture.
const char* const kUIFragment = R"(
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_tex;
void main() {
    o_color = texture(u_tex, v_uv) * v_color;
}
)";

#undef TD_FOG_GLSL

}  // namespace Shaders
}  // namespace Engine
