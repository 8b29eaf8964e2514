#pragma once

#include <span>

#include <glm/glm.hpp>

namespace Engine {

class Camera;
class Renderer;
class RenderTexture;

// What draws a frame. The RenderSystem calls, once per frame in the render phase:
//   BeginFrame(), then Draw(camera, renderers) for each base camera in order of depth, each followed by the
//   overlay cameras of its stack, then EndFrame(). Cameras that draw into a render texture come first;
//   SetTarget names the texture (null: the screen) before each base camera and its overlays.
// `renderers` are the active, enabled renderers on layers the camera draws, in no particular order; the
// backend sorts them (render queue, distance) and resolves their properties.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Drawable size in pixels; cameras map screen points with it.
    virtual glm::ivec2 screenSize() const = 0;
    virtual void BeginFrame() = 0;
    virtual void Draw(const Camera& camera, std::span<Renderer* const> renderers) = 0;
    virtual void EndFrame() = 0;
    virtual void SetTarget(RenderTexture* target) {}
    // False lets the system skip gathering renderers per camera (Draw then gets an empty list).
    virtual bool wantsRenderers() const { return true; }
    // The switch of the glow that cameras ask for (Camera::bloom); back ends without one report false.
    virtual void setBloomAllowed(bool) {}
    virtual bool bloomAllowed() const { return false; }
};

}  // namespace Engine
