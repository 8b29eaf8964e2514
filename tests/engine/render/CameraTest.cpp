/*
 * Checks the camera's mapping between world and screen, in both projections, and how the main
 * camera is chosen. Screen points are in pixels from the bottom left, with the distance along the
 * view direction as z; the first test relies on that to convert points back again.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class CameraTest : public TestSupport::EngineFixture {};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrip) {
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->setPosition({0, 3, -10});
    cam->transform()->setLocalEulerAngles({10, 25, 0});
    const glm::vec2 screen = glm::vec2(RenderSystem::Instance().screenSize());
    EXPECT_EQ(screen, glm::vec2(1125, 2436));

    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        cam->orthographicSize = 8.0f;
        // Each point lies in front of the camera; the depth kept in z is what makes the way back
        // unique.
        for (const glm::vec3& p : {glm::vec3(0, 0, 0), glm::vec3(2, -1, 5), glm::vec3(-3, 4, 20)}) {
            glm::vec3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f, ortho ? "ortho" : "perspective");
        }
        // The point straight ahead lands mid-screen at its distance.
        glm::vec3 ahead = cam->transform()->position() + cam->transform()->forward() * 7.0f;
        ExpectNear(cam->WorldToScreenPoint(ahead), glm::vec3(screen.x / 2, screen.y / 2, 7.0f), 1e-2f,
                   "ahead");
    }

    // Right and up in the world are right and up on screen.
    cam->orthographic = false;
    glm::vec3 centre = cam->transform()->position() + cam->transform()->forward() * 10.0f;
    EXPECT_GT(cam->WorldToScreenPoint(centre + cam->transform()->right()).x, screen.x / 2);
    EXPECT_GT(cam->WorldToScreenPoint(centre + cam->transform()->up()).y, screen.y / 2);
    // The vertical field of view spans the screen height.
    float halfH = 10.0f * std::tan(glm::radians(cam->fieldOfView) / 2);
    // Ten units ahead, half the view is 10 * tan(fov / 2) high, so a point that far up lands on
    // the top edge.
    EXPECT_NEAR(cam->WorldToScreenPoint(centre + cam->transform()->up() * halfH).y, screen.y, 0.5f);

    Camera::Ray ray = cam->ScreenPointToRay({300, 900});
    // The distance of 12 is arbitrary: points in front along the ray project to the pixel the ray
    // came from.
    glm::vec3 onRay = ray.GetPoint(12.0f);
    glm::vec3 s = cam->WorldToScreenPoint(onRay);
    EXPECT_NEAR(s.x, 300, 0.1f);
    EXPECT_NEAR(s.y, 900, 0.1f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    auto* other = GameObject::Create("UI")->AddComponent<Camera>();
    // An untagged camera is no fallback, even when it is the sole one.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* g = GameObject::Create("Main");
    g->setTag("MainCamera");
    auto* cam = g->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // Deactivating the object is enough; the tag and the component stay in place.
    g->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}

}  // namespace
