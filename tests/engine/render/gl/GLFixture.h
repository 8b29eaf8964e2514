#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tests/engine/render/gl/GLTestWindow.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace TestSupport {

// A GL test on a kScreen x kScreen hidden window (skipped where no GL context can be had) with default
// render settings, and the scene pieces the GL tests draw: an orthographic camera over x and y in -5..5
// and squares facing it. Meshes and materials made here live as long as the test.
class GLFixture : public EngineFixture {
public:
    static constexpr int kScreen = 100;  // pixels, both ways

protected:
    GLFixture();
    ~GLFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A camera at the origin looking along +Z, orthographic over x and y in -5..5, clearing to background.
    Engine::Camera* MakeCamera(const char* name = "Camera", glm::vec4 background = {0, 0, 0, 1});
    // A square of half-size h facing the camera (clockwise seen from -Z), uv 0..1 from its lower-left.
    Engine::Mesh* QuadMesh(float h = 1.0f, bool facingCamera = true);
    Engine::MeshRenderer* Quad(const glm::vec3& centre, Engine::Material* material, float h = 1.0f,
                               bool facingCamera = true);
    Engine::Material* Mat(const char* shader, const glm::vec4& color = glm::vec4(1.0f));

    std::unique_ptr<GLTestWindow> m_gl;
    std::vector<std::unique_ptr<Engine::Mesh>> m_meshes;
    std::vector<std::unique_ptr<Engine::Material>> m_materials;
};

}  // namespace TestSupport
