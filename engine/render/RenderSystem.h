#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderBackend.h"

namespace Engine {

class Camera;
class Light;
class Renderer;

// Keeps the live cameras, renderers and lights (each registers itself while active and enabled) and draws
// them through the active backend in the render phase of every frame. The null backend is active until
// another is set. Main thread only.
class RenderSystem {
public:
    static RenderSystem& Instance();

    // Null restores the null backend.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *m_backend; }
    glm::ivec2 screenSize() const { return m_backend->screenSize(); }

    // Hooks the render phase of the current runtime (again after a runtime reset). Registration does it too.
    void Install();
    // Draws one frame now.
    void RenderFrame();
    uint64_t framesRendered() const { return m_frames; }

    const std::vector<Camera*>& cameras() const { return m_cameras; }
    const std::vector<Renderer*>& renderers() const { return m_renderers; }
    const std::vector<Light*>& lights() const { return m_lights; }

    void RegisterCamera(Camera* c);
    void UnregisterCamera(Camera* c);
    void RegisterRenderer(Renderer* r);
    void UnregisterRenderer(Renderer* r);
    void RegisterLight(Light* l);
    void UnregisterLight(Light* l);

private:
    RenderSystem();
    void DrawCamera(Camera& camera);
    template <class T>
    static void Add(std::vector<T*>& list, T* item, int& index);
    template <class T>
    static void Remove(std::vector<T*>& list, T* item, int& index);

    std::unique_ptr<RenderBackend> m_backend;
    std::vector<Camera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<Light*> m_lights;
    std::vector<Renderer*> m_scratch;
    std::vector<Camera*> m_order;
    std::weak_ptr<int> m_hookAlive;  // expires when the runtime that holds the hook is torn down
    uint64_t m_frames = 0;
};

}  // namespace Engine
