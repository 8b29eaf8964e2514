/*
 * Opens a new GL window for each test, resets the static render settings before and after it, and
 * builds the cameras, quads and materials the tests draw. When no window can be had the test is
 * skipped with m_gl left null, so a derived SetUp must check IsSkipped before using it. Scene
 * objects get raw pointers to meshes and materials that the fixture's vectors own.
 */
#include "tests/engine/render/gl/GLFixture.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace TestSupport {

using namespace Engine;

// Defined here because the header only forward-declares Mesh and Material, and destroying their
// unique_ptrs needs the full types.
GLFixture::GLFixture() = default;
GLFixture::~GLFixture() = default;

void GLFixture::SetUp() {
    EngineFixture::SetUp();
    RenderSettings::Reset();
    std::string why;
    m_gl = GLTestWindow::Open({kScreen, kScreen}, &why);
    if (!m_gl)
        GTEST_SKIP() << "no GL context: " << why;
}

void GLFixture::TearDown() {
    m_gl.reset();
    RenderSettings::Reset();
    EngineFixture::TearDown();
}

Camera* GLFixture::MakeCamera(const char* name, glm::vec4 background) {
    auto* cam = GameObject::Create(name)->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 100.0f;
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = background;
    return cam;
}

Mesh* GLFixture::QuadMesh(float h, bool facingCamera) {
    auto mesh = std::make_unique<Mesh>("Quad");
    mesh->SetPositions({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, facingCamera ? -1.0f : 1.0f)));
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Swapping two corners of each triangle reverses the winding, so the quad turns its back to
    // the camera along with its normals.
    if (facingCamera)
        mesh->SetIndices({0, 1, 2, 0, 2, 3});
    else
        mesh->SetIndices({0, 2, 1, 0, 3, 2});
    // Growing the vector moves only the owning pointers, so meshes returned earlier stay where
    // they are.
    m_meshes.push_back(std::move(mesh));
    return m_meshes.back().get();
}

MeshRenderer* GLFixture::Quad(const glm::vec3& centre, Material* material, float h, bool facingCamera) {
    GameObject* go = GameObject::Create("Quad");
    go->transform()->setPosition(centre);
    go->AddComponent<MeshFilter>()->setSharedMesh(QuadMesh(h, facingCamera));
    auto* r = go->AddComponent<MeshRenderer>();
    r->setSharedMaterial(material);
    return r;
}

Material* GLFixture::Mat(const char* shader, const glm::vec4& color) {
    m_materials.push_back(std::make_unique<Material>(shader));
    m_materials.back()->SetColor("_BaseColor", color);
    return m_materials.back().get();
}

}  // namespace TestSupport
