/*
 * Builds a demonstration scene entirely in code. Register hands Build to the scene manager under a
 * name, and loading that scene runs it. Build first creates one object that owns the meshes,
 * materials and textures; BuildWorld then fills the 3D part with pointers borrowed from that
 * owner, and BuildCanvas lays out the 2D part, which needs none of them. Small components move the
 * sky, some of the objects and the trail on each update. Fog, ambient light and the selected UI
 * object are shared engine state, not part of the objects built here.
 */
#include "app/window/DemoScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/TrailRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace TempoDrive {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// Splits 0xRRGGBB into bytes and scales each from 0..255 to 0..1, so the header's byte constants
// can colour materials and images. 0x1A994D gives 26, 153 and 77, or about 0.10, 0.60 and 0.30.
glm::vec4 Rgb(unsigned hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// Owns the scene's meshes, materials and textures; they go with the scene.
class DemoAssets : public Engine::Component {
public:
    // Creates an asset, files it by type and returns a borrowed pointer, which callers must not
    // delete or keep past this component. The list is chosen at compile time; what is neither a
    // mesh nor a material goes to the textures, so a new kind of asset needs its own branch.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move empties the owner. It stays good when a vector grows, because the
        // unique_ptr moves and the asset does not.
        T* raw = owned.get();
        if constexpr (std::is_same_v<T, Engine::Mesh>)
            m_meshes.push_back(std::move(owned));
        else if constexpr (std::is_same_v<T, Engine::Material>)
            m_materials.push_back(std::move(owned));
        else
            m_textures.push_back(std::move(owned));
        return raw;
    }

private:
    std::vector<std::unique_ptr<Engine::Mesh>> m_meshes;
    std::vector<std::unique_ptr<Engine::Material>> m_materials;
    std::vector<std::unique_ptr<Engine::Texture2D>> m_textures;
};

// Turns the sky backwards as the race's scene camera does, faster so a short run shows it.
class SkySpin : public Engine::Component {
public:
    // Borrowed, and must be set before the first Update, which uses it unchecked.
    Engine::Material* sky = nullptr;
    void Update() override {
        // The angle is read back from the material, so the value set there is where the turn
        // starts. From 30 at 6 degrees a second it reaches 0 after 5 seconds and then wraps: -0.1
        // becomes 359.9.
        float r = sky->GetFloat("_Rotation") - 6.0f * Engine::Time::deltaTime();
        sky->SetFloat("_Rotation", r < 0.0f ? r + 360.0f : r);
    }
};

class Spin : public Engine::Component {
public:
    // The default turns once in 8 seconds. Update scales it by the frame time, so the speed does
    // not depend on the frame rate.
    glm::vec3 degreesPerSecond{0.0f, 45.0f, 0.0f};
    void Update() override { transform()->Rotate(degreesPerSecond * Engine::Time::deltaTime()); }
};

class Orbit : public Engine::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 3.0f;
    float speed = 2.5f;  // radians per second
    void Update() override {
        // The position comes from the absolute time, not from the last position, so no error
        // builds up and any position set elsewhere is overwritten. A circle takes 2 pi / 2.5,
        // about 2.5 seconds; the doubled angle makes the height swing twice in that time, 0.8 up
        // and down.
        const float a = static_cast<float>(Engine::Time::time()) * speed;
        transform()->setPosition(
            centre + glm::vec3(std::cos(a) * radius, std::sin(a * 2.0f) * 0.8f, std::sin(a) * radius));
    }
};

// The cube has side 1 and is centred on the origin, so an object's scale is its size in units.
// Each face has four vertices of its own, 24 in all, because faces that meet at a corner need
// different normals there.
Engine::Mesh* Cube(DemoAssets& assets) {
    auto* mesh = assets.Make<Engine::Mesh>("Cube");
    std::vector<glm::vec3> pos, nrm;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> idx;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normals) {
        // Two axes across the face with u x v = n.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // This product is zero if u is parallel to n, hence the x axis for top and bottom and the
        // y axis for the sides. For n = (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1).
        glm::vec3 v = glm::cross(n, u);
        // Read before the corners are added, so it is the index of this face's first vertex: 0, 4,
        // 8 and so on up to 20.
        const uint32_t base = static_cast<uint32_t>(pos.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // Stepping half a unit out along n and half a unit along each axis gives the corner:
            // (-1, -1) on the +x face lands at (0.5, -0.5, -0.5).
            pos.push_back((n + u * c.x + v * c.y) * 0.5f);
            nrm.push_back(n);
            uv.push_back((c + 1.0f) * 0.5f);
        }
        // (c1 - c0) x (c2 - c0) = n: clockwise seen from outside in the engine's left-handed world.
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetPositions(pos);
    mesh->SetNormals(nrm);
    mesh->SetUV(uv);
    mesh->SetIndices(idx);
    return mesh;
}

// The radius is 1, so a scale means a radius here, while for the cube it means a full side. The
// vertices form a grid of rings + 1 rows by segments + 1 columns, 17 by 25 by default. Both counts
// are divisors and must be positive.
Engine::Mesh* Sphere(DemoAssets& assets, int rings = 16, int segments = 24) {
    auto* mesh = assets.Make<Engine::Mesh>("Sphere");
    std::vector<glm::vec3> pos, nrm;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> idx;
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.14159265f * static_cast<float>(r) / rings;  // from the top
        // The last column repeats the position of the first with u = 1 instead of 0. Without it
        // the closing strip would run the texture backwards from near 1 to 0.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 6.2831853f * static_cast<float>(s) / segments;
            glm::vec3 p(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            pos.push_back(p);
            // On a unit sphere around the origin a point is also its own normal.
            nrm.push_back(p);
            uv.push_back({static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Here a and b are neighbours on one ring, and c and d lie below them: with rows of
            // 25, r = 1 and s = 0 give 25, 26, 50 and 51. Both triangles wind like the cube's
            // faces. At the poles a whole row falls on one point, so one triangle of each quad
            // there has no area.
            uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            idx.insert(idx.end(), {a, b, c, b, d, c});
        }
    mesh->SetPositions(pos);
    mesh->SetNormals(nrm);
    mesh->SetUV(uv);
    mesh->SetIndices(idx);
    return mesh;
}

// The mesh and material are borrowed from DemoAssets, so several objects can share them, as the
// pillars do.
GameObject* MeshObject(const char* name, Engine::Mesh* mesh, Engine::Material* material,
                       const glm::vec3& position, const glm::vec3& scale) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(scale);
    go->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
    go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(material);
    return go;
}

// The road mask: side panels in red, lane lines and edges in green, the body in blue.
Engine::Texture2D* RoadMask(DemoAssets& assets) {
    constexpr int w = 64, h = 8;
    auto* tex = assets.Make<Engine::Texture2D>(w, h, "RoadMask");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w;
            glm::vec4 c(0, 0, 1, 1);
            if (u < 0.08f || u > 0.92f)
                c = {1, 0, 0, 1};
            else if (std::abs(u - 0.09f) < 0.015f || std::abs(u - 0.91f) < 0.015f ||
                     (std::abs(u - 1.0f / 3.0f) < 0.012f && y < h / 2) ||
                     (std::abs(u - 2.0f / 3.0f) < 0.012f && y < h / 2))
                c = {0, 1, 0, 1};
            tex->SetPixel(x, y, c);
        }
    tex->wrapMode = Engine::Texture2D::WrapMode::Repeat;
    tex->Apply();
    return tex;
}

void BuildWorld(DemoAssets& assets) {
    // These settings are static, so they hold until something sets them again. Linear fog grows
    // evenly between its two distances and is half way at 107.5 units. The road's far end, 240
    // units ahead of the camera in z, lies beyond the fog's end.
    Engine::RenderSettings::fog = true;
    Engine::RenderSettings::fogMode = Engine::RenderSettings::FogMode::Linear;
    Engine::RenderSettings::fogStartDistance = 45.0f;
    Engine::RenderSettings::fogEndDistance = 170.0f;
    Engine::RenderSettings::fogColor = {0.30f, 0.16f, 0.42f, 1.0f};
    Engine::RenderSettings::ambientLight = {0.35f, 0.35f, 0.42f, 1.0f};

    auto* sky = assets.Make<Engine::Material>("Skybox/Procedural", "DemoSky");
    sky->SetColor("_SkyColor", {0.10f, 0.14f, 0.42f, 1.0f});
    sky->SetColor("_HorizonColor", {0.85f, 0.42f, 0.75f, 1.0f});
    sky->SetColor("_GroundColor", {0.06f, 0.04f, 0.12f, 1.0f});
    sky->SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1.0f});
    sky->SetFloat("_Exposure", 1.0f);
    sky->SetFloat("_Rotation", 30.0f);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0.0f, 6.0f, -10.0f});
    // The direction depends on where the camera stands, so the position is set first. The view
    // drops 6 units over 35, about 10 degrees.
    cam->transform()->LookAt({0.0f, 0.0f, 25.0f});
    auto* camera = cam->AddComponent<Engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 600.0f;
    cam->AddComponent<Engine::Skybox>()->setMaterial(sky);
    // The skybox and the spinner hold the same material, which is how the turning reaches the
    // picture.
    cam->AddComponent<SkySpin>()->sky = sky;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->setEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<Engine::Light>();
    light->color = {1.0f, 0.95f, 0.9f, 1.0f};
    light->intensity = 1.0f;

    // The road: channels 0 and 1 before the climax, 2 and 3 after it, each pair clipped to its half.
    GameObject* road = GameObject::Create("MainRoad");
    auto* spline = road->AddComponent<Engine::SplineComputer>();
    std::vector<Engine::SplinePoint> points;
    const float xs[] = {0, 0, 2, -3, 5, 1, -6, 0};
    // One point every 35 units, from z = -15 just behind the camera to z = 230. The table of x
    // values bends the road sideways and needs an entry for each point.
    for (int i = 0; i < 8; ++i) {
        Engine::SplinePoint p;
        p.position = {xs[i], 0.0f, -15.0f + 35.0f * i};
        points.push_back(p);
    }
    spline->SetPoints(points);
    road->AddComponent<Engine::MeshFilter>();
    auto* ribbon = road->AddComponent<Engine::SplineMesh>();
    ribbon->setSpline(spline);
    ribbon->setWidth(9.0f);
    ribbon->setUvLength(12.0f);
    // The ranges are fractions of the spline. Both pairs meet at 0.5, so the road changes its look
    // there without a gap or an overlap.
    ribbon->SetChannelClipRange(0, 0.0, 0.5);
    ribbon->SetChannelClipRange(1, 0.0, 0.5);
    ribbon->SetChannelClipRange(2, 0.5, 1.0);
    ribbon->SetChannelClipRange(3, 0.5, 1.0);
    // Comes after the spline, width and clip ranges, so that the mesh is built from all of them.
    ribbon->Rebuild();
    Engine::Texture2D* mask = RoadMask(assets);
    auto* surface = assets.Make<Engine::Material>("ChannelMask", "RoadSurface");
    surface->SetTexture("_MainTex", mask);
    auto* walls = assets.Make<Engine::Material>("Unlit", "RoadWalls");
    walls->SetColor("_BaseColor", {0.2f, 0.9f, 1.0f, 1.0f});
    walls->SetFloat("_Emission", 0.3f);
    auto* surfaceAfter = assets.Make<Engine::Material>("ChannelMask", "RoadSurfaceAfter");
    surfaceAfter->SetTexture("_MainTex", mask);
    surfaceAfter->SetColor("_BChannelMaskColor", {0.35f, 0.05f, 0.25f, 1.0f});
    auto* wallsAfter = assets.Make<Engine::Material>("Unlit", "RoadWallsAfter");
    wallsAfter->SetColor("_BaseColor", {1.0f, 0.3f, 0.8f, 1.0f});
    auto* roadRenderer = road->AddComponent<Engine::MeshRenderer>();
    // The slots follow the channel order: surface and walls before the middle, then surface and
    // walls after it. The block below covers slot 0, so the other three keep their materials' own
    // colours.
    roadRenderer->setSharedMaterials({surface, walls, surfaceAfter, wallsAfter});
    // Theme colours through a block on the first slot, as the road pieces recolour themselves.
    Engine::MaterialPropertyBlock theme;
    theme.SetColor("_RChannelMaskColor", {0.95f, 0.35f, 0.75f, 1.0f});
    theme.SetColor("_GChannelMaskColor", {0.4f, 1.0f, 1.0f, 1.0f});
    theme.SetColor("_BChannelMaskColor", Rgb(DemoScene::kRoadBody));
    roadRenderer->SetPropertyBlock(theme, 0);

    Engine::Mesh* cube = Cube(assets);
    Engine::Mesh* sphere = Sphere(assets);
    auto* block = assets.Make<Engine::Material>("Standard", "Block");
    block->SetColor("_BaseColor", {0.55f, 0.6f, 0.95f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        const float z = 8.0f + 22.0f * i;
        // Left pillars stand at z = 8, 30 and so on to 118, right ones 10 units further. The
        // remainders vary offset and height: i = 2 gives x = -11 and a height of 10. The left ones
        // are all centred at y = 3, so a height of 6 ends at y = 0 and taller ones reach below it.
        MeshObject("Pillar", cube, block, {-11.0f - (i % 2) * 3.0f, 3.0f, z},
                   {2.5f, 6.0f + 2.0f * (i % 3), 2.5f});
        GameObject* right =
            MeshObject("Pillar", cube, block, {12.0f + (i % 2) * 2.0f, 2.5f, z + 10.0f}, {3.0f, 5.0f, 3.0f});
        if (i == 1) {
            // A block recolours this one renderer. Changing the shared material instead would turn
            // all twelve pillars yellow.
            Engine::MaterialPropertyBlock yellow;
            yellow.SetColor("_BaseColor", {1.0f, 0.85f, 0.2f, 1.0f});
            right->GetComponent<Engine::MeshRenderer>()->SetPropertyBlock(yellow);
        }
        if (i == 0)
            right->AddComponent<Spin>();
    }

    // The competitor's hologram and a shield.
    auto* hologram = assets.Make<Engine::Material>("Hologram", "Hologram");
    hologram->SetColor("_BaseColor", {1.0f, 0.15f, 0.1f, 1.0f});
    hologram->SetTransparent(true);
    GameObject* rival = MeshObject("Competitor", cube, hologram, {2.2f, 0.9f, 9.0f}, {1.8f, 1.2f, 3.6f});
    // Overrides the default speed: a turn takes 18 seconds.
    rival->AddComponent<Spin>()->degreesPerSecond = {0.0f, 20.0f, 0.0f};
    auto* shield = assets.Make<Engine::Material>("Hologram", "Shield");
    shield->SetColor("_BaseColor", {0.3f, 0.8f, 1.0f, 1.0f});
    shield->SetFloat("_ScanningOffsetY", 0.2f);
    // The first three numbers are a point 1.97 units from the shield's centre, just inside its
    // radius of 2.2, so they must be moved along with the shield.
    shield->SetVectorArray("HitPosArray", {{-3.5f, 3.0f, 20.5f, 0.6f}});  // a fading ripple on its near side
    shield->SetTransparent(true);
    MeshObject("Shield", sphere, shield, {-2.5f, 2.2f, 22.0f}, {2.2f, 2.2f, 2.2f});

    // Fireworks, a pickup burst and a trail.
    auto* sparks = assets.Make<Engine::Material>("Particles/Additive", "Sparks");
    sparks->SetColor("_BaseColor", {1.0f, 0.85f, 0.4f, 1.0f});
    GameObject* fw = GameObject::Create("Firework");
    fw->transform()->setPosition({-7.0f, 16.0f, 70.0f});
    auto* firework = fw->AddComponent<Engine::ParticleSystem>();
    firework->setSharedMaterial(sparks);
    firework->shape = Engine::ParticleSystem::Shape::Sphere;
    firework->duration = 1.6f;
    // There is no steady stream; the single burst releases 90 particles at time 0.
    firework->rateOverTime = 0.0f;
    firework->bursts = {{0.0f, 90}};
    firework->startSpeed = {5.0f, 8.0f};
    firework->startLifetime = {1.2f, 1.6f};
    firework->startSize = {0.6f, 1.0f};
    firework->startColor = {1.0f, 0.75f, 0.3f, 1.0f};
    firework->gravityModifier = 0.25f;
    firework->fadeOut = true;
    firework->simulationSpace = Engine::ParticleSystem::SimulationSpace::World;
    // It started on creation, before its burst was set: start it over.
    firework->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    firework->Play();

    auto* glow = assets.Make<Engine::Material>("Particles/Additive", "PickupGlow");
    glow->SetColor("_BaseColor", {0.4f, 1.0f, 1.0f, 1.0f});
    GameObject* pb = GameObject::Create("PickupBurst");
    pb->transform()->setPosition({-1.5f, 1.2f, 14.0f});
    auto* burst = pb->AddComponent<Engine::ParticleSystem>();
    burst->setSharedMaterial(glow);
    burst->shape = Engine::ParticleSystem::Shape::Sphere;
    // A steady rate needs no restart, unlike the burst above. At 60 a second with lifetimes of 0.5
    // to 0.8 seconds, some 30 to 48 particles are alive once it has settled.
    burst->rateOverTime = 60.0f;
    burst->startLifetime = {0.5f, 0.8f};
    burst->startSpeed = {1.5f, 3.0f};
    burst->startSize = {0.25f, 0.45f};
    burst->sizeAtEnd = 0.2f;
    burst->fadeOut = true;

    auto* ribbonGlow = assets.Make<Engine::Material>("Particles/Additive", "TrailGlow");
    GameObject* tr = GameObject::Create("Trail");
    auto* orbit = tr->AddComponent<Orbit>();
    orbit->centre = {-3.5f, 2.5f, 12.0f};
    auto* trail = tr->AddComponent<Engine::TrailRenderer>();
    trail->setSharedMaterial(ribbonGlow);
    // In 0.8 seconds the orbit turns 0.8 * 2.5 = 2 radians, so the trail covers about a third of
    // the circle. Width and alpha both end at 0, so the tail thins and fades out instead of
    // stopping at a hard edge.
    trail->time = 0.8f;
    trail->startWidth = 0.7f;
    trail->endWidth = 0.0f;
    trail->startColor = {1.0f, 0.3f, 0.9f, 1.0f};
    trail->endColor = {0.3f, 0.3f, 1.0f, 0.0f};
}

// The cast is unchecked: the object must come from CreateUI, which gives it a RectTransform, and
// not from plain Create.
RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

// A UI object at a canvas point (pivot at its centre) in a parent that spans the canvas.
GameObject* Place(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
    GameObject* go = GameObject::CreateUI(name, parent->transform());
    // Both anchors sit at the parent's lower-left corner, and the centre counts from there. In a
    // smaller parent it is therefore local: the toggle's check at (35, 35) is in the middle of its
    // 70 by 70 box.
    Rt(go)->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    return go;
}

// Anchors at opposite corners with no offset and no extra size make the child follow its parent's
// rectangle, whatever size that takes.
GameObject* Stretch(const char* name, GameObject* parent) {
    GameObject* go = GameObject::CreateUI(name, parent->transform());
    Rt(go)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go;
}

Engine::Image* Img(GameObject* go, const glm::vec4& color) {
    auto* image = go->AddComponent<Engine::Image>();
    image->setColor(color);
    return image;
}

// Raycasts are turned off so that a press on the text reaches the button or field behind it.
Engine::Text* Label(GameObject* go, const char* text, int size, const glm::vec4& color,
                    Engine::TextAnchor align, const char* font = "") {
    auto* t = go->AddComponent<Engine::Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(align);
    t->setFont(font);
    t->setRaycastTarget(false);
    return t;
}

void BuildCanvas() {
    const glm::vec4 white(1.0f);
    GameObject* root = GameObject::CreateUI("UISystem");
    root->AddComponent<Engine::Canvas>();
    // The order of these four calls is the stacking order: later siblings are drawn over earlier
    // ones.
    GameObject* bottom = Stretch("Bottom", root);
    GameObject* middle = Stretch("Middle", root);
    GameObject* top = Stretch("Top", root);
    GameObject* tip = Stretch("Tip", root);

    // Bottom: the header bar and the control panel.
    GameObject* bar = GameObject::CreateUI("TopBar", bottom->transform());
    // Anchors along the top edge and a pivot on it give full width and a height of 260 hanging
    // down. The panel does the same from the bottom edge, 520 high.
    Rt(bar)->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, 260});
    Img(bar, Rgb(DemoScene::kTopBar));
    GameObject* panel = GameObject::CreateUI("Panel", bottom->transform());
    Rt(panel)->SetLayout({0, 0}, {1, 0}, {0.5f, 0.0f}, {0, 0}, {0, 520});
    Img(panel, {0.08f, 0.08f, 0.18f, 0.92f});

    // Middle: filled images.
    auto* radial = Img(Place("RadialFill", middle, {180, 1900}, {240, 240}), Rgb(DemoScene::kRadialFill));
    radial->setType(Engine::Image::Type::Filled);
    radial->setFillMethod(Engine::Image::FillMethod::Radial360);
    radial->setFillOrigin(0);
    radial->setFillAmount(0.75f);
    auto* progress = Img(Place("Progress", middle, {562.5f, 1700}, {600, 40}), Rgb(DemoScene::kProgressFill));
    progress->setType(Engine::Image::Type::Filled);
    progress->setFillMethod(Engine::Image::FillMethod::Horizontal);
    // Of the 600 units of width, 0.6 fills 360.
    progress->setFillAmount(0.6f);

    // Scroll view: the third item straddles the viewport's lower edge and is cut there.
    GameObject* viewport = Place("ScrollView", middle, {975, 1250}, {300, 400});
    Img(viewport, {0.0f, 0.0f, 0.0f, 0.35f});
    viewport->AddComponent<Engine::RectMask2D>();
    GameObject* content = GameObject::CreateUI("Content", viewport->transform());
    // As wide as the viewport and hung from its top; 700 high in a view of 400 leaves 300 to
    // scroll.
    Rt(content)->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, 700});
    for (int i = 0; i < 7; ++i) {
        GameObject* item = GameObject::CreateUI("Item", content->transform());
        // Each item starts 100 below the one before and is 90 high, which leaves gaps of 10. The
        // item with i = 3 runs from 350 to 440 below the top, so the edge at 400 shows 50 of it
        // and hides 40; later ones start out of view.
        Rt(item)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1.0f}, {0, -50.0f - 100.0f * i}, {280, 90});
        Img(item, Rgb(DemoScene::kScrollItem));
    }
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    // The same object is mask, viewport and scroller, so the area that clips the items is also the
    // one they scroll in.
    scroll->setViewport(Rt(viewport));
    scroll->setContent(Rt(content));
    scroll->setHorizontal(false);

    // Top: texts and controls.
    GameObject* title = GameObject::CreateUI("Title", top->transform());
    // Offsets from the top are negative because y points up. The title takes 20 to 170 below the
    // edge and the subtitle 172 to 252, both within the header bar's 260.
    Rt(title)->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -20}, {0, 150});
    Label(title, "节奏赛车", 110, white, Engine::TextAnchor::MiddleCenter);
    GameObject* subtitle = GameObject::CreateUI("Subtitle", top->transform());
    Rt(subtitle)->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -172}, {0, 80});
    Label(subtitle, "TempoDrive Racing", 54, white, Engine::TextAnchor::MiddleCenter);
    GameObject* menu = GameObject::CreateUI("Menu", top->transform());
    Rt(menu)->SetLayout({0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 475}, {0, 70});
    Label(menu, "設定  音樂  車庫", 56, white, Engine::TextAnchor::MiddleCenter, "zh-Hant");

    GameObject* buttonGo = Place("StartButton", top, {562.5f, 380}, {500, 130});
    Img(buttonGo, Rgb(DemoScene::kButton));
    buttonGo->AddComponent<Engine::Button>();
    Label(Stretch("Label", buttonGo), "开始游戏 Start", 52, white, Engine::TextAnchor::MiddleCenter);

    GameObject* toggleGo = Place("Vibration", top, {150, 240}, {70, 70});
    auto* toggleBg = Img(toggleGo, {0.9f, 0.9f, 0.95f, 1.0f});
    GameObject* check = Place("Check", toggleGo, {35, 35}, {46, 46});
    auto* checkImg = Img(check, {0.2f, 0.8f, 0.3f, 1.0f});
    auto* toggle = toggleGo->AddComponent<Engine::Toggle>();
    toggle->setTargetGraphic(toggleBg);
    toggle->setGraphic(checkImg);
    // Set once the check image is attached, so that the image can show the state.
    toggle->setIsOn(true);

    GameObject* sliderGo = Place("Volume", top, {640, 240}, {600, 24});
    Img(sliderGo, {0.3f, 0.3f, 0.4f, 1.0f});
    GameObject* fillArea = Stretch("Fill Area", sliderGo);
    GameObject* fill = Stretch("Fill", fillArea);
    Img(fill, {1.0f, 0.75f, 0.2f, 1.0f});
    GameObject* handleArea = Stretch("Handle Area", sliderGo);
    GameObject* handle = GameObject::CreateUI("Handle", handleArea->transform());
    // The anchors span the parent's height, so the 30 is added to it: a slider 24 high gets a
    // handle 54 high and 44 wide.
    Rt(handle)->SetLayout({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {44, 30});
    Img(handle, white);
    auto* slider = sliderGo->AddComponent<Engine::Slider>();
    slider->setFillRect(Rt(fill));
    slider->setHandleRect(Rt(handle));
    // Set after both rects are attached, so that the value can place them.
    slider->setValue(0.4f);

    GameObject* fieldGo = Place("NameField", top, {562.5f, 110}, {560, 90});
    Img(fieldGo, {0.95f, 0.95f, 0.97f, 1.0f});
    GameObject* fieldText = GameObject::CreateUI("Text", fieldGo->transform());
    Rt(fieldText)->Stretch(20, 8, 20, 8);
    auto* label = Label(fieldText, "", 48, {0.1f, 0.1f, 0.15f, 1.0f}, Engine::TextAnchor::MiddleLeft);
    auto* field = fieldGo->AddComponent<Engine::InputField>();
    field->setTextComponent(label);
    field->setCharacterLimit(16);
    // Eleven characters fit the limit of 16, although they take 19 bytes in UTF-8.
    field->setText("玩家一号 Player");
    // Selecting the field gives it focus without a click.
    Engine::EventSystem::Instance().SetSelectedGameObject(fieldGo);

    // Tip: above everything; a badge and a half-transparent group over the header bar.
    Img(Place("Badge", tip, {1000, 2300}, {120, 120}), Rgb(DemoScene::kTipBadge));
    GameObject* faded = Place("Faded", tip, {125, 2300}, {120, 120});
    // The group's alpha scales that of its children, so the opaque white image shows at half
    // strength. Over the header bar's 0.10, 0.60, 0.30 a plain blend gives about 0.55, 0.80, 0.65.
    faded->AddComponent<Engine::CanvasGroup>()->setAlpha(0.5f);
    Img(Stretch("White", faded), white);
}

}  // namespace

// Stores the function without building anything; it must run before the scene is loaded by that
// name.
void DemoScene::Register() {
    Engine::SceneManager::RegisterBuilder(kName, &DemoScene::Build);
}

// The argument is unused because GameObject::Create puts new objects into the scene being loaded.
// The asset owner is made first, since BuildWorld creates its assets through it.
void DemoScene::Build(Engine::Scene&) {
    GameObject* holder = GameObject::Create("DemoAssets");
    auto* assets = holder->AddComponent<DemoAssets>();
    BuildWorld(*assets);
    BuildCanvas();
}

}  // namespace TempoDrive
