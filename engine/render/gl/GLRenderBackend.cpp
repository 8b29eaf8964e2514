/*
 * Draws each camera's view of the scene with OpenGL, then the glow and the UI on top. Build must
 * succeed before anything else is used; after that a frame runs BeginFrame, one Draw per camera,
 * then EndFrame. Draw works out the viewport and a PassState, clears, gathers visible renderers
 * into m_items, sorts them and sends each to DrawMesh, DrawParticles or DrawTrail; the last two
 * fill the shared m_stream and end in DrawStream. A base camera with bloom can redirect the scene
 * into the glow pass's framebuffer, which stays in force for later cameras until FinishGlowScene
 * brings it back to the screen.
 */
#include "engine/render/gl/GLRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Skybox.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/GLBloomPass.h"
#include "engine/render/gl/GLCanvasRenderer.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLShaderProgram.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/render/gl/Shaders.h"
#include "engine/ui/ttf/TtfTextRenderer.h"

namespace Engine {
namespace {

// Three floats of position, two of uv and four of colour. The attribute offsets in Build and the
// push lambdas of DrawParticles and DrawTrail all depend on this layout.
constexpr int kFloatsPerStreamVertex = 9;
constexpr int kMaxLights = 4;
constexpr int kMaxHits = 10;

// Property ids, interned once.
struct Ids {
    int baseColor = Shader::PropertyToID("_BaseColor");
    int mainColor = Shader::PropertyToID("_MainColor");
    int color = Shader::PropertyToID("_Color");
    int mainTex = Shader::PropertyToID("_MainTex");
    int mainTexST = Shader::PropertyToID("_MainTex_ST");
    int baseMap = Shader::PropertyToID("_BaseMap");
    int baseMapST = Shader::PropertyToID("_BaseMap_ST");
    int tex = Shader::PropertyToID("_Tex");
    int maskR = Shader::PropertyToID("_RChannelMaskColor");
    int maskG = Shader::PropertyToID("_GChannelMaskColor");
    int maskB = Shader::PropertyToID("_BChannelMaskColor");
    int emission = Shader::PropertyToID("_Emission");
    int showDistance = Shader::PropertyToID("_ShowDistance");
    int scanning = Shader::PropertyToID("_ScanningOffsetY");
    int hits = Shader::PropertyToID("HitPosArray");
    int cull = Shader::PropertyToID("_Cull");
    int tint = Shader::PropertyToID("_Tint");
    int exposure = Shader::PropertyToID("_Exposure");
    int rotation = Shader::PropertyToID("_Rotation");
    int skyColor = Shader::PropertyToID("_SkyColor");
    int horizonColor = Shader::PropertyToID("_HorizonColor");
    int groundColor = Shader::PropertyToID("_GroundColor");
};

// The ids are looked up on the first call and kept for the life of the process, so draws compare
// integers instead of hashing names.
const Ids& PropertyIds() {
    static const Ids ids;
    return ids;
}

// A property as the renderer's slot resolves it, or the material's own value when there is no renderer.
const MaterialProperty* Find(const Renderer* r, size_t slot, const Material* m, int id) {
    if (r)
        return r->ResolveProperty(slot, id);
    return m ? m->Find(id) : nullptr;
}

// A property of another type counts as missing and yields the fallback, so a float stored under a
// colour's name is not read as a vector. Num and Tex follow the same rule.
glm::vec4 Vec(const Renderer* r, size_t slot, const Material* m, int id, const glm::vec4& fallback) {
    const MaterialProperty* p = Find(r, slot, m, id);
    return p && p->type == MaterialProperty::Type::Vector ? p->value : fallback;
}

float Num(const Renderer* r, size_t slot, const Material* m, int id, float fallback) {
    const MaterialProperty* p = Find(r, slot, m, id);
    return p && p->type == MaterialProperty::Type::Float ? p->value.x : fallback;
}

Texture2D* Tex(const Renderer* r, size_t slot, const Material* m, int id) {
    const MaterialProperty* p = Find(r, slot, m, id);
    return p && p->type == MaterialProperty::Type::Texture ? p->texture.get() : nullptr;
}

// Multiplies whichever of the three colour properties are set; a missing one counts as white and
// changes nothing. For example, _BaseColor (1, 0.5, 0, 1) with _Color (0.5, 0.5, 0.5, 1) gives
// (0.5, 0.25, 0, 1).
glm::vec4 Tint(const Renderer* r, size_t slot, const Material* m) {
    const Ids& ids = PropertyIds();
    return Vec(r, slot, m, ids.baseColor, glm::vec4(1.0f)) * Vec(r, slot, m, ids.mainColor, glm::vec4(1.0f)) *
           Vec(r, slot, m, ids.color, glm::vec4(1.0f));
}

// The texture and its scale/offset: _BaseMap when set, else _MainTex.
Texture2D* MainTexture(const Renderer* r, size_t slot, const Material* m, glm::vec4& st) {
    const Ids& ids = PropertyIds();
    if (Texture2D* t = Tex(r, slot, m, ids.baseMap)) {
        // A _BaseMap without its own scale and offset borrows those of _MainTex, and failing that
        // uses scale 1 and offset 0. st is written on both paths, even when the function returns
        // null.
        st = Vec(r, slot, m, ids.baseMapST, Vec(r, slot, m, ids.mainTexST, {1, 1, 0, 0}));
        return t;
    }
    st = Vec(r, slot, m, ids.mainTexST, {1, 1, 0, 0});
    return Tex(r, slot, m, ids.mainTex);
}

}  // namespace

// Values fixed for one camera's pass, computed at the top of Draw and only read by the draw
// methods. Only the first lightCount elements of the light arrays are filled.
struct GLRenderBackend::PassState {
    glm::mat4 view{1.0f}, proj{1.0f}, viewProj{1.0f};
    glm::vec3 cameraPos{0.0f}, right{1, 0, 0}, up{0, 1, 0};
    glm::vec4 planes[6];
    int fogMode = 0;
    glm::vec4 fogParams{0.0f};
    glm::vec3 fogColor{0.0f};
    glm::vec3 ambient{0.0f};
    int lightCount = 0;
    glm::vec4 lightVector[kMaxLights];
    glm::vec4 lightColor[kMaxLights];
    float time = 0.0f;

    bool Visible(const MeshBounds& b) const {
        // Bounds without any extent are treated as unknown and never culled.
        if (b.min == b.max)
            return true;
        for (const auto& p : planes) {
            // Picks the box corner that lies furthest along the plane's normal. If even that
            // corner is behind the plane, the whole box is outside. A box that crosses no plane's
            // outer side completely is kept, so some boxes just off a frustum corner still pass.
            glm::vec3 v(p.x > 0 ? b.max.x : b.min.x, p.y > 0 ? b.max.y : b.min.y,
                        p.z > 0 ? b.max.z : b.min.z);
            if (glm::dot(glm::vec3(p), v) + p.w < 0.0f)
                return false;
        }
        return true;
    }
};

const std::vector<std::string>& GLRenderBackend::BuiltInShaders() {
    static const std::vector<std::string> names{
        "Unlit",           "Standard",          "ChannelMask",    "Hologram", "Particles/Additive",
        "Particles/Alpha", "Skybox/Procedural", "Skybox/Panorama"};
    return names;
}

GLRenderBackend::GLRenderBackend(bool gles) : m_gles(gles) {
    // Two names may share a kind, as both skyboxes do. A new built-in has to be added here and in
    // BuiltInShaders, because AddShaderAlias accepts a target only if it finds it in both.
    m_kinds = {{"Unlit", Kind::Unlit},
               {"Standard", Kind::Lit},
               {"ChannelMask", Kind::ChannelMask},
               {"Hologram", Kind::Hologram},
               {"Particles/Additive", Kind::ParticleAdditive},
               {"Particles/Alpha", Kind::ParticleAlpha},
               {"Skybox/Procedural", Kind::Skybox},
               {"Skybox/Panorama", Kind::Skybox}};
    for (const auto& [name, kind] : m_kinds)
        Shader::Register(name);
}

std::unique_ptr<GLRenderBackend> GLRenderBackend::Create(bool gles, std::string* error) {
    std::unique_ptr<GLRenderBackend> backend(new GLRenderBackend(gles));
    // On failure the half-built backend is destroyed here, so the destructor also has to cope with
    // members that Build did not reach.
    if (!backend->Build(error))
        return nullptr;
    return backend;
}

bool GLRenderBackend::Build(std::string* error) {
    const std::string header = Shaders::Header(m_gles);
    // One program per surface kind: software rasterisers compile each into machine code on first use,
    // and a program without the branches of the others compiles much faster.
    m_unlit =
        GLShaderProgram::Build("unlit", header, Shaders::kSurfaceVertex, Shaders::kSurfaceFragment, error);
    // Each program is built only if the one before it succeeded, so error keeps the message of the
    // first failure. The define is added after the header because GLSL wants a #version line ahead
    // of everything but comments and blanks.
    m_lit = m_unlit ? GLShaderProgram::Build("standard", header + "#define LIT\n", Shaders::kSurfaceVertex,
                                             Shaders::kSurfaceFragment, error)
                    : nullptr;
    m_mask = m_lit ? GLShaderProgram::Build("channel mask", header + "#define MASK\n",
                                            Shaders::kSurfaceVertex, Shaders::kSurfaceFragment, error)
                   : nullptr;
    if (!m_mask)
        return false;
    m_hologram = GLShaderProgram::Build("hologram", header, Shaders::kSurfaceVertex,
                                        Shaders::kHologramFragment, error);
    if (!m_hologram)
        return false;
    m_particle = GLShaderProgram::Build("particle", header, Shaders::kParticleVertex,
                                        Shaders::kParticleFragment, error);
    if (!m_particle)
        return false;
    m_sky = GLShaderProgram::Build("skybox", header, Shaders::kSkyboxVertex, Shaders::kSkyboxFragment, error);
    if (!m_sky)
        return false;
    m_ui = GLShaderProgram::Build("ui", header, Shaders::kUIVertex, Shaders::kUIFragment, error);
    if (!m_ui)
        return false;
    m_textures = std::make_unique<GLTextureCache>();
    m_meshes = std::make_unique<GLMeshCache>();
    // The canvas renderer gets plain pointers to the UI program and the texture cache, so it must
    // not outlive either of them.
    m_canvas = std::make_unique<GLCanvasRenderer>(m_ui.get(), m_textures.get());

    glGenVertexArrays(1, &m_emptyVao);
    glGenVertexArrays(1, &m_streamVao);
    glGenBuffers(1, &m_streamVbo);
    glBindVertexArray(m_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_streamVbo);
    // The stride is 9 floats, or 36 bytes, with uv starting at byte 12 and colour at byte 20. The
    // vertex array remembers this layout together with m_streamVbo, so DrawStream only has to
    // refill the buffer.
    const GLsizei stride = kFloatsPerStreamVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    // Clockwise triangles are front faces throughout the backend; the culling in ApplyState relies
    // on it.
    glFrontFace(GL_CW);
    return true;
}

GLRenderBackend::~GLRenderBackend() {
    m_bloom.reset();
    // Goes before the texture cache it points into. The UI program it also uses is a member and is
    // destroyed only after this body has run. The GL context must still be current.
    m_canvas.reset();
    m_meshes.reset();
    m_textures.reset();
    if (m_streamVbo)
        glDeleteBuffers(1, &m_streamVbo);
    if (m_streamVao)
        glDeleteVertexArrays(1, &m_streamVao);
    if (m_emptyVao)
        glDeleteVertexArrays(1, &m_emptyVao);
}

void GLRenderBackend::SetViewport(const glm::ivec2& drawable, const glm::ivec2& origin,
                                  const glm::ivec2& size) {
    // At least one pixel each way, so a minimised window does not produce an empty drawable or
    // area.
    m_drawable = glm::max(drawable, glm::ivec2(1));
    m_origin = origin;
    m_size = glm::max(size, glm::ivec2(1));
}

void GLRenderBackend::SetTextRenderer(std::shared_ptr<TtfTextRenderer> renderer) {
    m_text = std::move(renderer);
    // The canvas exists only after a successful Build. The backend keeps its own reference too,
    // because EndFrame has to tell the renderer that the frame is over.
    m_canvas->SetTextRenderer(m_text);
}

bool GLRenderBackend::AddShaderAlias(const std::string& name, const std::string& builtIn) {
    auto it = m_kinds.find(builtIn);
    // m_kinds holds aliases as well as built-ins, so the second test is what stops an alias from
    // pointing at another alias. An existing entry under the new name is replaced.
    if (it == m_kinds.end() ||
        std::find(BuiltInShaders().begin(), BuiltInShaders().end(), builtIn) == BuiltInShaders().end())
        return false;
    m_kinds[name] = it->second;
    Shader::Register(name);
    return true;
}

GLRenderBackend::Kind GLRenderBackend::KindOf(const Material* material) {
    if (!material)
        return Kind::Unlit;
    auto it = m_kinds.find(material->shaderName());
    if (it != m_kinds.end())
        return it->second;
    // insert reports true only for a name not seen before, so each unknown shader is logged once
    // and not on every draw.
    if (m_reportedShaders.insert(material->shaderName()).second)
        Log::Warning("render: shader '" + material->shaderName() + "' is not built in; drawing it as Unlit");
    return Kind::Unlit;
}

void GLRenderBackend::BeginFrame() {
    // Reset even while suspended, so that EndFrame then publishes empty statistics and not those
    // of an earlier frame.
    m_stats = FrameStats{};
    m_sceneRedirected = false;
    m_frameOpen = !m_suspended;
    if (!m_frameOpen)
        return;
    // glClear obeys both the scissor box and the depth mask. Either one left over from earlier
    // drawing would keep parts of the drawable, or its depth, from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_drawable.x, m_drawable.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Sets blending, depth and culling completely, so no draw depends on what the one before it left
// behind. cull is 0 for both sides visible, 1 to drop front faces, and anything else to drop back
// faces.
void GLRenderBackend::ApplyState(bool blend, Blend mode, bool depthWrite, int cull) {
    if (blend) {
        glEnable(GL_BLEND);
        switch (mode) {
            case Blend::Additive:
                // Adds light to the colour but leaves the destination's alpha alone; the
                // premultiplied mode does the same for alpha.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
            case Blend::Premultiplied:
                glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
                break;
            case Blend::Alpha:
                // Alpha builds up as coverage: a source of 0.5 over a destination of 0.5 gives 0.5
                // + 0.5 * 0.5 = 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
        }
    } else {
        glDisable(GL_BLEND);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass, because the second half of a hologram draws at exactly the depth
    // its first half wrote.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    if (cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    }
}

void GLRenderBackend::Draw(const Camera& camera, std::span<Renderer* const> renderers) {
    if (!m_frameOpen)
        return;
    ++m_stats.passes;
    glm::ivec2 origin = m_origin, area = m_size;
    // An off-screen pass draws into its texture's framebuffer and gives the screen's back when done.
    struct ScreenRestore {
        bool active = false;
        unsigned screen = 0;
        ~ScreenRestore() {
            if (active)
                glBindFramebuffer(GL_FRAMEBUFFER, screen);
        }
    } restore;
    // The screen may itself be the glow scene by now, if an earlier camera in this frame
    // redirected it. The destructor binds it again on every way out of the function, including the
    // early return for an empty viewport.
    restore.screen = m_sceneRedirected ? m_bloom->sceneFramebuffer() : 0;
    if (m_target.valid()) {
        const GLTextureCache::Target* target = m_textures->GetTarget(m_target.get());
        if (!target)
            return;
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        restore.active = true;
        // A texture pass covers the whole texture; the window's origin and size play no part in
        // it.
        origin = {0, 0};
        area = {target->width, target->height};
    }
    const glm::vec2 size(area);
    // camera.rect holds fractions of the area as x, y, width and height. With an area of 1280 by
    // 720, a rect of (0.5, 0, 0.5, 1) gives x = 640 past the origin, a width of 640 and a height
    // of 720.
    int vx = origin.x + static_cast<int>(std::lround(camera.rect.x * size.x));
    int vy = origin.y + static_cast<int>(std::lround(camera.rect.y * size.y));
    const int vw = static_cast<int>(std::lround(camera.rect.z * size.x));
    const int vh = static_cast<int>(std::lround(camera.rect.w * size.y));
    if (vw <= 0 || vh <= 0)
        return;
    if (!m_target.valid()) {
        // Only the first eligible base camera of a frame starts the redirection. Cameras after it
        // draw into the same scene, and passes with a target texture take no part.
        if (!m_sceneRedirected && camera.renderType == Camera::RenderType::Base && camera.bloom.enabled)
            BeginGlowScene(camera, {vx, vy, vw, vh});
        if (m_sceneRedirected) {
            // The glow scene's framebuffer begins at the corner of the camera that opened it, so
            // window coordinates are shifted to match. If that camera sits at x = 640, a viewport
            // at x = 640 becomes 0. This applies to later cameras too.
            vx -= m_sceneOrigin.x;
            vy -= m_sceneOrigin.y;
        }
    }
    glViewport(vx, vy, vw, vh);
    // Confines the clears below to this camera's rectangle; glViewport alone does not limit
    // glClear.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    // An earlier transparent draw may have left depth writes off, and then the depth clear would
    // do nothing.
    glDepthMask(GL_TRUE);

    PassState pass;
    pass.view = camera.viewMatrix();
    pass.proj = camera.projectionMatrix();
    pass.viewProj = pass.proj * pass.view;
    pass.cameraPos = camera.transform()->position();
    // The rows of the view matrix's rotation are the camera's axes in world space. glm indexes by
    // column first, so one row is read across three columns. Particles and trails use these axes
    // to face the camera.
    pass.right = glm::vec3(pass.view[0][0], pass.view[1][0], pass.view[2][0]);
    pass.up = glm::vec3(pass.view[0][1], pass.view[1][1], pass.view[2][1]);
    {
        const glm::mat4& m = pass.viewProj;
        // Each plane is the last row of the view-projection matrix plus or minus another row,
        // which follows from the clip test -w <= x, y, z <= w. Left, right, bottom, top, near and
        // far come in that order, with normals pointing inwards. They are not normalised, because
        // Visible looks only at the sign.
        auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        pass.planes[0] = row(3) + row(0);
        pass.planes[1] = row(3) - row(0);
        pass.planes[2] = row(3) + row(1);
        pass.planes[3] = row(3) - row(1);
        pass.planes[4] = row(3) + row(2);
        pass.planes[5] = row(3) - row(2);
    }
    if (RenderSettings::fog) {
        // 0 stays for no fog; 1 is linear, 2 is exponential, and every other mode becomes 3.
        pass.fogMode = RenderSettings::fogMode == RenderSettings::FogMode::Linear        ? 1
                       : RenderSettings::fogMode == RenderSettings::FogMode::Exponential ? 2
                                                                                         : 3;
        pass.fogParams = {RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                          RenderSettings::fogDensity, 0.0f};
        pass.fogColor = glm::vec3(RenderSettings::fogColor);
    }
    pass.ambient = glm::vec3(RenderSettings::ambientLight) * RenderSettings::ambientIntensity;
    for (Light* light : RenderSystem::Instance().lights()) {
        // The limit counts enabled lights only: disabled ones take no place, and lights after the
        // fourth enabled one are ignored whatever their distance.
        if (pass.lightCount >= kMaxLights)
            break;
        if (!light->isActiveAndEnabled())
            continue;
        // The w component tells the two cases apart: 0 marks a direction towards the light, 1 a
        // position. The light's range travels in the w of its colour.
        if (light->type == Light::Type::Directional)
            pass.lightVector[pass.lightCount] = glm::vec4(-light->transform()->forward(), 0.0f);
        else
            pass.lightVector[pass.lightCount] = glm::vec4(light->transform()->position(), 1.0f);
        pass.lightColor[pass.lightCount] =
            glm::vec4(glm::vec3(light->color) * light->intensity, light->range);
        ++pass.lightCount;
    }
    pass.time = static_cast<float>(Time::time());

    // Clearing: an overlay camera keeps what the cameras before it drew and clears only depth.
    const glm::vec4 bg = camera.backgroundColor;
    Material* sky = nullptr;
    if (camera.renderType == Camera::RenderType::Overlay) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        switch (camera.clearFlags) {
            case Camera::ClearFlags::Skybox:
                // The camera's own skybox wins over the one in the render settings. DrawSky
                // repeats this choice for itself, so a change to the rule must be made in both
                // places.
                if (auto* s = camera.gameObject()->GetComponent<Skybox>();
                    s && s->isActiveAndEnabled() && s->material())
                    sky = s->material();
                else
                    sky = RenderSettings::skybox();
                // A skybox camera clears as well, so the background colour shows when there is no
                // sky material at all.
                [[fallthrough]];
            case Camera::ClearFlags::SolidColor:
                glClearColor(bg.r, bg.g, bg.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::ClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::ClearFlags::Nothing:
                break;
        }
    }
    // Drawn right after the clear and without writing depth, so everything in the list below can
    // cover it.
    if (sky)
        DrawSky(camera, pass);

    m_items.clear();
    for (Renderer* r : renderers) {
        if (!r || !r->isActiveAndEnabled())
            continue;
        Item item;
        item.renderer = r;
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
            Mesh* mesh = mr->mesh();
            if (!mesh || mesh->vertexCount() == 0)
                continue;
            const MeshBounds b = mr->worldBounds();
            // Culling is decided for the renderer as a whole, before it is split into submeshes,
            // and counts once in the statistics.
            if (!pass.Visible(b)) {
                ++m_stats.culled;
                continue;
            }
            item.mesh = mr;
            item.distance = glm::distance(b.center(), pass.cameraPos);
            // Submeshes and materials are paired by index, and a surplus on either side is not
            // drawn. A mesh with 3 submeshes and 2 materials yields at most 2 items.
            const size_t slots = std::min(mesh->submeshCount(), mr->materialCount());
            for (size_t i = 0; i < slots; ++i) {
                Material* m = mr->sharedMaterialAt(i);
                if (!m || mesh->submeshes[i].empty())
                    continue;
                item.slot = i;
                item.material = m;
                item.kind = KindOf(m);
                item.queue = m->renderQueue;
                // These kinds always blend, whatever the material says, so they have to be sorted
                // with the transparent items.
                item.transparent = m->isTransparent() || item.kind == Kind::Hologram ||
                                   item.kind == Kind::ParticleAdditive || item.kind == Kind::ParticleAlpha;
                m_items.push_back(item);
            }
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
            if (ps->particleCount() == 0)
                continue;
            const MeshBounds b = ps->worldBounds();
            if (!pass.Visible(b)) {
                ++m_stats.culled;
                continue;
            }
            item.particles = ps;
            item.material = ps->sharedMaterial();
            item.kind = KindOf(item.material);
            // A material made for opaque surfaces has a lower queue number; raising it to the
            // transparent one keeps particles in step with other blended items. Trails get the
            // same treatment.
            item.queue = item.material ? std::max(item.material->renderQueue, Material::kTransparentQueue)
                                       : Material::kTransparentQueue;
            item.transparent = true;
            item.distance = glm::distance(b.center(), pass.cameraPos);
            m_items.push_back(item);
        } else if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
            if (tr->positionCount() == 0)
                continue;
            item.trail = tr;
            item.material = tr->sharedMaterial();
            item.kind = KindOf(item.material);
            item.queue = item.material ? std::max(item.material->renderQueue, Material::kTransparentQueue)
                                       : Material::kTransparentQueue;
            item.transparent = true;
            item.distance = glm::distance(tr->worldBounds().center(), pass.cameraPos);
            m_items.push_back(item);
        }
    }
    // Opaque items come first and are grouped by kind and material to save state changes, then go
    // near to far so that hidden pixels fail the depth test early. Transparent items must go far
    // to near within a layer and order, since blending depends on what is already there. Comparing
    // material addresses only serves to group them; which material comes first has no meaning.
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent)
            return !a.transparent;
        if (a.queue != b.queue)
            return a.queue < b.queue;
        if (!a.transparent) {
            if (a.kind != b.kind)
                return a.kind < b.kind;
            if (a.material != b.material)
                return a.material < b.material;
            return a.distance < b.distance;
        }
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
    for (const Item& item : m_items) {
        if (item.mesh)
            DrawMesh(item, pass);
        else if (item.particles)
            DrawParticles(item, pass);
        else if (item.trail)
            DrawTrail(item, pass);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GLRenderBackend::DrawSky(const Camera& camera, const PassState& pass) {
    const Ids& ids = PropertyIds();
    Material* m = nullptr;
    if (auto* s = camera.gameObject()->GetComponent<Skybox>(); s && s->isActiveAndEnabled() && s->material())
        m = s->material();
    else
        m = RenderSettings::skybox();
    if (!m)
        return;
    Texture2D* tex = Tex(nullptr, 0, m, ids.mainTex);
    if (!tex)
        tex = Tex(nullptr, 0, m, ids.tex);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    m_sky->Use();
    // Dropping the translation keeps the sky infinitely far away: it turns with the camera but
    // does not move with it.
    const glm::mat4 rotationOnly = glm::mat4(glm::mat3(pass.view));
    m_sky->Set("u_invViewProj", glm::inverse(pass.proj * rotationOnly));
    m_sky->Set("u_hasTex", tex ? 1 : 0);
    m_sky->Set("u_tex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_textures->Get(tex, false));
    m_sky->Set("u_tint", Vec(nullptr, 0, m, ids.tint, {0.5f, 0.5f, 0.5f, 1.0f}));
    m_sky->Set("u_exposure", Num(nullptr, 0, m, ids.exposure, 1.0f));
    m_sky->Set("u_rotation", Num(nullptr, 0, m, ids.rotation, 0.0f));
    m_sky->Set("u_skyColor", Vec(nullptr, 0, m, ids.skyColor, {0.10f, 0.12f, 0.35f, 1.0f}));
    m_sky->Set("u_horizonColor", Vec(nullptr, 0, m, ids.horizonColor, {0.75f, 0.45f, 0.85f, 1.0f}));
    m_sky->Set("u_groundColor", Vec(nullptr, 0, m, ids.groundColor, {0.05f, 0.04f, 0.10f, 1.0f}));
    // No attributes are enabled in this vertex array, so the vertex shader has to derive the three
    // corners by itself. A vertex array must still be bound, because core profiles refuse to draw
    // without one.
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_stats.drawCalls;
    ++m_stats.triangles;
    // Only the depth mask is put back here. Blending, depth testing and culling stay off until
    // ApplyState sets them for the next item.
    glDepthMask(GL_TRUE);
}

void GLRenderBackend::SetCommonSurface(GLShaderProgram& p, const PassState& pass, bool additive) {
    p.Set("u_view", pass.view);
    p.Set("u_proj", pass.proj);
    p.Set("u_cameraPos", pass.cameraPos);
    p.Set("u_fogMode", pass.fogMode);
    p.Set("u_fogParams", pass.fogParams);
    // Additive draws fade to nothing in fog rather than to the fog colour.
    p.Set("u_fogColor", additive ? glm::vec3(0.0f) : pass.fogColor);
}

void GLRenderBackend::DrawMesh(const Item& item, const PassState& pass) {
    const Ids& ids = PropertyIds();
    // May upload the mesh at this point, on first use or after a change. Null means the mesh is
    // empty or failed validation, and the item is skipped.
    const GLMeshCache::Entry* entry = m_meshes->Get(item.mesh->mesh());
    if (!entry || item.slot >= entry->submeshes.size() || entry->submeshes[item.slot].indexCount == 0)
        return;
    const Renderer* r = item.renderer;
    const size_t slot = item.slot;
    const Material* m = item.material;
    const bool hologram = item.kind == Kind::Hologram;
    const bool additive = hologram || item.kind == Kind::ParticleAdditive;
    GLShaderProgram& p = hologram                         ? *m_hologram
                         : item.kind == Kind::Lit         ? *m_lit
                         : item.kind == Kind::ChannelMask ? *m_mask
                                                          : *m_unlit;
    p.Use();
    SetCommonSurface(p, pass, additive);
    const glm::mat4& model = r->transform()->localToWorldMatrix();
    p.Set("u_model", model);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
    // the model matrix itself would tilt them.
    p.Set("u_normalMatrix", glm::inverseTranspose(glm::mat3(model)));
    glm::vec4 st{1, 1, 0, 0};
    Texture2D* tex = MainTexture(r, slot, m, st);
    p.Set("u_texST", st);
    const glm::vec4 color = Tint(r, slot, m);
    p.Set("u_color", color);
    if (hologram) {
        p.Set("u_scanOffset", Num(r, slot, m, ids.scanning, 10.0f));
        glm::vec4 hits[kMaxHits] = {};
        if (const MaterialProperty* h = Find(r, slot, m, ids.hits);
            h && h->type == MaterialProperty::Type::VectorArray)
            for (size_t i = 0; i < h->vectors.size() && i < kMaxHits; ++i)
                hits[i] = h->vectors[i];
        p.Set("u_hits", hits, kMaxHits);
        p.Set("u_time", pass.time);
        p.Set("u_cameraUp", pass.up);
    } else {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_textures->Get(tex));
        p.Set("u_mainTex", 0);
        if (item.kind == Kind::ChannelMask) {
            p.Set("u_maskR", Vec(r, slot, m, ids.maskR, {1, 0, 0, 1}));
            p.Set("u_maskG", Vec(r, slot, m, ids.maskG, {0, 1, 0, 1}));
            p.Set("u_maskB", Vec(r, slot, m, ids.maskB, {0, 0, 1, 1}));
        }
        p.Set("u_emission", Num(r, slot, m, ids.emission, 0.0f));
        const float showDistance = Num(r, slot, m, ids.showDistance, 0.0f);
        p.Set("u_showDistance", showDistance);
        // Blended surfaces get a tiny threshold and opaque ones with a show distance get 0.5. The
        // remaining opaque surfaces get -1, which no alpha between 0 and 1 falls below.
        p.Set("u_alphaClip", item.transparent ? 0.002f : showDistance > 0.0f ? 0.5f : -1.0f);
        if (item.kind == Kind::Lit) {
            p.Set("u_ambient", pass.ambient);
            p.Set("u_lightCount", pass.lightCount);
            // With no lights the arrays hold nothing that was set, so they are not sent; the count
            // of 0 is.
            if (pass.lightCount > 0) {
                p.Set("u_lightVector", pass.lightVector, pass.lightCount);
                p.Set("u_lightColor", pass.lightColor, pass.lightCount);
            }
        }
    }
    // When the material has no _Cull, holograms show both sides and other surfaces drop their back
    // faces.
    const int cull = static_cast<int>(Num(r, slot, m, ids.cull, hologram ? 0.0f : 2.0f));
    const Blend blend = hologram ? Blend::Premultiplied : additive ? Blend::Additive : Blend::Alpha;
    // Opaque surfaces write depth and do not blend; transparent ones blend and only test against
    // it. The hologram branch below switches depth writing on again for its first half.
    ApplyState(item.transparent, blend, !item.transparent, cull);
    glBindVertexArray(entry->vao);
    const auto& sub = entry->submeshes[slot];
    const auto drawSubmesh = [&] {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)));
        // Counted per call, so a hologram adds two draws and twice its triangles.
        ++m_stats.drawCalls;
        m_stats.triangles += sub.indexCount / 3;
    };
    if (hologram) {
        // Depth first, then colour where the depth matched: a shape lights up once, at its nearest
        // surface, however many of its own layers lie behind (stacked, they would read as solid).
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        drawSubmesh();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
    }
    drawSubmesh();
}

void GLRenderBackend::DrawParticles(const Item& item, const PassState& pass) {
    const ParticleSystem& ps = *item.particles;
    const bool local = ps.simulationSpace == ParticleSystem::SimulationSpace::Local;
    // Local particles follow their transform, while others are already in world space. Positions
    // are transformed with w = 1 and velocities with w = 0, so that moving the system does not add
    // to the velocity.
    const glm::mat4 model = local ? ps.transform()->localToWorldMatrix() : glm::mat4(1.0f);
    // A quad has one size, so only the x scale of a local system is applied to it.
    const float scale = local ? ps.transform()->lossyScale().x : 1.0f;
    // m_stream is shared by all particle systems and trails; each fills it and draws it before the
    // next one starts. Clearing keeps the memory for reuse.
    m_stream.clear();
    m_stream.reserve(ps.particleCount() * 6 * kFloatsPerStreamVertex);
    auto push = [&](const glm::vec3& p, float u, float v, const glm::vec4& c) {
        m_stream.insert(m_stream.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    };
    for (const auto& particle : ps.particles()) {
        const glm::vec3 c = local ? glm::vec3(model * glm::vec4(particle.position, 1.0f)) : particle.position;
        const glm::vec3 v = local ? glm::vec3(model * glm::vec4(particle.velocity, 0.0f)) : particle.velocity;
        const ParticleSystem::Corners q = ps.QuadCorners(c, v, particle.size * scale, pass.right, pass.up);
        // Two triangles per quad, corners 0-1-2 and 0-2-3, since the stream is drawn without an
        // index buffer. Each particle therefore takes 6 vertices, or 54 floats.
        push(q.p[0], 0, 0, particle.color);
        push(q.p[1], 1, 0, particle.color);
        push(q.p[2], 1, 1, particle.color);
        push(q.p[0], 0, 0, particle.color);
        push(q.p[2], 1, 1, particle.color);
        push(q.p[3], 0, 1, particle.color);
    }
    DrawStream(item, pass, m_stream.size() / kFloatsPerStreamVertex);
}

void GLRenderBackend::DrawTrail(const Item& item, const PassState& pass) {
    const TrailRenderer& trail = *item.trail;
    std::vector<TrailRenderer::Point> points = trail.points();
    const glm::vec3 head = trail.transform()->position();
    // Works on a copy, so the extra point does not enter the trail itself. It joins the ribbon to
    // the object's present position, and is left out when the newest point is practically there
    // already, as that would give a segment without length.
    if (trail.emitting && (points.empty() || glm::distance(points.back().position, head) > 1e-4f))
        points.push_back(TrailRenderer::Point{head, 0.0f});
    const size_t n = points.size();
    // A ribbon needs at least one segment between two points.
    if (n < 2)
        return;
    m_stream.clear();
    m_stream.reserve((n - 1) * 6 * kFloatsPerStreamVertex);
    std::vector<glm::vec3> left(n), right(n);
    std::vector<glm::vec4> colors(n);
    for (size_t i = 0; i < n; ++i) {
        // t runs from 0 for a new point to 1 for one at the end of its life. With a lifetime of 2
        // and an age of 0.5 it is 0.25, so a width going from 1 to 0 is 0.75 there. A lifetime of
        // zero or less would break the division, so t stays 0.
        const float t = trail.time > 0.0f ? std::clamp(points[i].age / trail.time, 0.0f, 1.0f) : 0.0f;
        const float width = trail.startWidth + (trail.endWidth - trail.startWidth) * t;
        colors[i] = trail.startColor + (trail.endColor - trail.startColor) * t;
        // The direction spans the neighbours on both sides, which smooths the bends. At the two
        // ends the missing neighbour is replaced by the point itself.
        glm::vec3 dir = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        glm::vec3 toCamera = pass.cameraPos - points[i].position;
        glm::vec3 side = glm::cross(dir, toCamera);
        float len = glm::length(side);
        // The side vector is perpendicular to both the trail and the line to the camera, so the
        // ribbon turns its flat side to the viewer. It vanishes when the trail points straight at
        // the camera or has no direction, and the camera's right axis then stands in.
        side = len > 1e-6f ? side / len : pass.right;
        left[i] = points[i].position - side * (width * 0.5f);
        right[i] = points[i].position + side * (width * 0.5f);
    }
    auto push = [&](const glm::vec3& p, float u, float v, const glm::vec4& c) {
        m_stream.insert(m_stream.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        // The texture is spread by point index and not by distance: 5 points get u values of 0,
        // 0.25, 0.5, 0.75 and 1.
        const float u0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        push(left[i], u0, 0, colors[i]);
        push(right[i], u0, 1, colors[i]);
        push(right[i + 1], u1, 1, colors[i + 1]);
        push(left[i], u0, 0, colors[i]);
        push(right[i + 1], u1, 1, colors[i + 1]);
        push(left[i + 1], u1, 0, colors[i + 1]);
    }
    DrawStream(item, pass, m_stream.size() / kFloatsPerStreamVertex);
}

void GLRenderBackend::DrawStream(const Item& item, const PassState& pass, size_t vertexCount) {
    if (vertexCount == 0)
        return;
    const Renderer* r = item.renderer;
    const Material* m = item.material;
    // Everything but the alpha particle kind and the three ordinary surface kinds adds its light.
    // A missing material resolves to Unlit and is therefore alpha blended.
    const bool additive = item.kind != Kind::ParticleAlpha && item.kind != Kind::Unlit &&
                          item.kind != Kind::Lit && item.kind != Kind::ChannelMask;
    m_particle->Use();
    m_particle->Set("u_viewProj", pass.viewProj);
    m_particle->Set("u_cameraPos", pass.cameraPos);
    m_particle->Set("u_fogMode", pass.fogMode);
    m_particle->Set("u_fogParams", pass.fogParams);
    m_particle->Set("u_fogColor", additive ? glm::vec3(0.0f) : pass.fogColor);
    m_particle->Set("u_color", m ? Tint(r, 0, m) : glm::vec4(1.0f));
    glm::vec4 st;
    Texture2D* tex = m ? MainTexture(r, 0, m, st) : nullptr;
    glActiveTexture(GL_TEXTURE0);
    // Without a texture, particles get a soft spot so that they do not show as hard squares, while
    // trails are plain white and show only their colours.
    glBindTexture(GL_TEXTURE_2D, tex ? m_textures->Get(tex)
                                     : (item.particles ? m_textures->softSpot() : m_textures->white()));
    m_particle->Set("u_mainTex", 0);
    // Streams test depth but never write it, so overlapping quads do not cut holes in each other,
    // and both sides are visible.
    ApplyState(true, additive ? Blend::Additive : Blend::Alpha, false, 0);
    glBindVertexArray(m_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_streamVbo);
    // Specifying the whole buffer anew lets the driver hand out fresh storage instead of waiting
    // for an earlier draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_stream.size() * sizeof(float)), m_stream.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertexCount));
    ++m_stats.drawCalls;
    m_stats.triangles += vertexCount / 3;
}

void GLRenderBackend::OverrideBloomCapabilities(bool floatTargets, int maxTextureSize) {
    m_bloomCapsOverridden = true;
    m_bloomFloatTargets = floatTargets;
    m_bloomMaxTexture = maxTextureSize;
    // Forgets an earlier refusal along with the existing pass, so the next GlowAvailable decides
    // again from the new values. Call it between frames, since a redirected scene still needs
    // m_bloom until FinishGlowScene is done.
    m_bloomOff = false;
    m_bloom.reset();
}

// Creates the glow pass the first time it is wanted. The size is checked only while no pass
// exists. One failure sets m_bloomOff, so the query and the warning are not repeated for every
// camera and frame.
bool GLRenderBackend::GlowAvailable(glm::ivec2 size) {
    if (m_bloom)
        return true;
    if (m_bloomOff)
        return false;
    GLBloomPass::Capabilities caps = GLBloomPass::Query(m_gles);
    if (m_bloomCapsOverridden) {
        caps.floatTargets = m_bloomFloatTargets;
        caps.maxTextureSize = m_bloomMaxTexture;
    }
    std::string why = GLBloomPass::Unsupported(caps, size);
    if (why.empty()) {
        m_bloom = GLBloomPass::Create(m_gles, &why);
        if (!m_bloom && why.empty())
            why = "its programs do not build";
    }
    if (!m_bloom) {
        m_bloomOff = true;
        Log::Warning("render: glow pass off: " + why);
        return false;
    }
    return true;
}

void GLRenderBackend::BeginGlowScene(const Camera& camera, const glm::ivec4& rect) {
    // The cheap tests come first, so a camera with no glow to show does not cause the pass to be
    // created.
    if (!m_bloomAllowed || camera.bloom.intensity <= 0.0f || !GlowAvailable({rect.z, rect.w}))
        return;
    // A failure here turns glow off for later frames too. m_sceneRedirected is still false, so the
    // camera goes on to draw straight to the screen.
    if (!m_bloom->BeginScene({rect.z, rect.w})) {
        m_bloomOff = true;
        m_bloom.reset();
        Log::Warning("render: glow pass off: its targets are incomplete here");
        return;
    }
    m_sceneRedirected = true;
    m_sceneOrigin = {rect.x, rect.y};
    m_bloomSettings = camera.bloom;
    // A camera that does not clear its colour draws over what the cameras before it left on the screen.
    if (camera.clearFlags != Camera::ClearFlags::Skybox &&
        camera.clearFlags != Camera::ClearFlags::SolidColor) {
        // The scissor box also clips blits, and one left on would cut the copy short. Draw turns
        // it on again with its own rectangle.
        glDisable(GL_SCISSOR_TEST);
        // Only the read side moves to the screen; the blit writes to the scene target that
        // BeginScene has to leave bound for drawing. The last line then points both sides at the
        // scene again.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBlitFramebuffer(rect.x, rect.y, rect.x + rect.z, rect.y + rect.w, 0, 0, rect.z, rect.w,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, m_bloom->sceneFramebuffer());
    }
}

void GLRenderBackend::FinishGlowScene() {
    if (!m_sceneRedirected)
        return;
    m_sceneRedirected = false;
    // Glow may have been disallowed after the redirection began. The scene is still off screen in
    // that case and has to be copied back, or the picture would be lost.
    if (!m_bloomAllowed) {
        m_bloom->CopyScene(m_sceneOrigin);
        return;
    }
    m_bloom->Apply(m_sceneOrigin, m_bloomSettings);
    m_stats.glow = true;
    m_stats.drawCalls += static_cast<uint32_t>(m_bloom->lastDraws());
}

void GLRenderBackend::EndFrame() {
    if (m_frameOpen) {
        // Must come before the UI, so that the interface is drawn over the finished picture and
        // does not glow itself.
        FinishGlowScene();
        if (m_drawUI) {
            m_canvas->Draw(m_origin, m_size);
            m_stats.uiGraphics = m_canvas->lastFrame().graphics;
            m_stats.uiBatches = m_canvas->lastFrame().batches;
        }
        // Follows the canvas, which may still use the text renderer while it draws.
        if (m_text)
            m_text->EndFrame();
        // Looking for meshes and textures whose objects are gone means walking the whole caches,
        // so it is done only once in 60 frames.
        if (RenderSystem::Instance().framesRendered() % 60 == 0) {
            m_textures->Sweep();
            m_meshes->Sweep();
        }
        // The count is static and never reset, so at most 8 errors are logged in the life of the
        // process and a fault that recurs each frame cannot flood the log.
        static int reported = 0;
        for (GLenum err = glGetError(); err != GL_NO_ERROR && reported < 8; err = glGetError(), ++reported)
            Log::Error("render: GL error " + std::to_string(err));
    }
    m_frameOpen = false;
    // Published for suspended frames as well, where the statistics are still the empty ones from
    // BeginFrame.
    m_last = m_stats;
}

}  // namespace Engine
