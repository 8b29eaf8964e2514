#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/BloomSettings.h"

namespace Engine {

// A view of the world from its transform, looking along the transform's forward (+Z) with its up (+Y).
//
// Screen points are in pixels of the backend's screen (RenderSystem::screenSize) from the lower-left corner;
// their z is the distance in front of the camera along its forward axis, in world units. Viewport points are
// the same in fractions 0..1 of the camera's rect.
//
// A Base camera draws on its own, in order of depth, followed by the Overlay cameras of its `stack` in list
// order. An Overlay camera is drawn only through a stack.
class RenderTexture;

class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    enum class RenderType { Base, Overlay };
    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
        glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
    };

    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: objects on layer n are drawn
    RenderType renderType = RenderType::Base;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, width, height as fractions of the screen
    // Glow over what this camera (and its overlay stack) drew; base cameras only.
    BloomSettings bloom;

    // Where a base camera draws: a render texture, or the screen when null. Its rect is then a fraction of
    // the texture, and the aspect ratio follows the texture.
    Ref<RenderTexture> targetTexture;

    // Overlay cameras drawn after this one. Destroyed cameras read null and are skipped.
    std::vector<Ref<Camera>> stack;
    // Appends unless already present.
    void AddToStack(Camera* overlay);
    bool RemoveFromStack(Camera* overlay);

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    // Pixel size of the camera's rect on its render texture or the current screen.
    glm::vec2 pixelSize() const;
    float aspect() const;
    // Right-handed view space (looking down -Z) as the backend expects it.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The first active, enabled camera tagged "MainCamera", or null.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    int m_registryIndex = -1;
};

}  // namespace Engine
