/*
 * Converts points between world, viewport and screen space for a camera, and keeps it registered
 * with the render system while enabled. World to screen passes through viewport fractions, and
 * screen to world undoes the same steps in reverse, so a change to one direction needs its match
 * in the other. No matrix is cached here: each call works from the current transform, fields and
 * target size.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

Camera::~Camera() {
    RenderSystem::Instance().UnregisterCamera(this);
}

void Camera::AddToStack(Camera* overlay) {
    if (!overlay || overlay == this)
        return;
    Ref<Camera> r(overlay);
    // Stack order is draw order, so a camera already present keeps its place.
    if (std::find(stack.begin(), stack.end(), r) == stack.end())
        stack.push_back(r);
}

bool Camera::RemoveFromStack(Camera* overlay) {
    Ref<Camera> r(overlay);
    auto it = std::find(stack.begin(), stack.end(), r);
    if (it == stack.end())
        return false;
    stack.erase(it);
    return true;
}

glm::vec2 Camera::pixelSize() const {
    glm::vec2 screen = glm::vec2(RenderSystem::Instance().screenSize());
    if (const RenderTexture* target = targetTexture.get())
        screen = glm::vec2(target->size());
    return {screen.x * rect.z, screen.y * rect.w};
}

float Camera::aspect() const {
    glm::vec2 s = pixelSize();
    // A rect of zero height gives 1, which keeps the division out of the projection.
    return s.y > 0.0f ? s.x / s.y : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform* t = transform();
    glm::mat4 camToWorld = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The engine's forward is +Z; the backend's view space looks down -Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(camToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Size 5 at aspect 0.5 spans 5 units across and 10 up.
        float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // View space looks down -Z, so negating z gives the distance in front. Behind a perspective
    // camera it is negative and x and y come out mirrored, so check z before using them.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& vp) const {
    const float d = vp.z;
    const float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
    glm::vec3 view;
    if (orthographic) {
        view = {nx * orthographicSize * aspect(), ny * orthographicSize, -d};
    } else {
        float halfH = std::tan(glm::radians(fieldOfView) * 0.5f);
        // The visible half height grows with distance: at 60 degrees and d = 10 it is about 5.77.
        // At d = 0 every point falls on the camera's position.
        view = {nx * d * halfH * aspect(), ny * d * halfH, -d};
    }
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 vp = WorldToViewportPoint(world);
    glm::vec2 screen = glm::vec2(RenderSystem::Instance().screenSize());
    glm::vec2 size = pixelSize();
    return {rect.x * screen.x + vp.x * size.x, rect.y * screen.y + vp.y * size.y, vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    glm::vec2 screen = glm::vec2(RenderSystem::Instance().screenSize());
    glm::vec2 size = pixelSize();
    glm::vec3 vp{size.x > 0 ? (s.x - rect.x * screen.x) / size.x : 0.0f,
                 size.y > 0 ? (s.y - rect.y * screen.y) / size.y : 0.0f, s.z};
    return ViewportToWorldPoint(vp);
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& s) const {
    // Two depths one unit apart give the direction for both projections: perspective rays spread,
    // orthographic ones stay parallel. The origin lies on the near plane.
    glm::vec3 nearPoint = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    glm::vec3 farPoint = ScreenToWorldPoint({s.x, s.y, nearClipPlane + 1.0f});
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Camera* Camera::main() {
    for (Camera* c : RenderSystem::Instance().cameras())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

void Camera::OnEnable() {
    RenderSystem::Instance().RegisterCamera(this);
}

void Camera::OnDisable() {
    RenderSystem::Instance().UnregisterCamera(this);
}

}  // namespace Engine
