/*
 * Keeps cameras, renderers and lights in lists of plain pointers and turns them into backend calls
 * once per render phase. Registering a camera or renderer also installs the frame hook;
 * RenderFrame then orders the base cameras and passes each, followed by its overlays, to
 * DrawCamera, which filters the renderers for it. Every listed object stores its own place in its
 * list, so that index and the list must change together.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Swap-and-pop registry with the index kept in the member, so register and unregister are O(1).
template <class T>
void RenderSystem::Add(std::vector<T*>& list, T* item, int& index) {
    // An index of 0 or more means the item is already listed, so registering twice adds no
    // duplicate.
    if (index >= 0)
        return;
    index = static_cast<int>(list.size());
    list.push_back(item);
}

template <class T>
void RenderSystem::Remove(std::vector<T*>& list, T* item, int& index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || list[static_cast<size_t>(index)] != item)
        return;
    T* last = list.back();
    list[static_cast<size_t>(index)] = last;
    // Removing A from [A, B, C] puts C at 0 and gives it index 0. When the item is itself the
    // last, this writes its own index, so the -1 must come after.
    last->m_registryIndex = index;
    list.pop_back();
    index = -1;
}

RenderSystem& RenderSystem::Instance() {
    // Never destroyed: components torn down at exit still unregister.
    static RenderSystem* system = new RenderSystem();
    return *system;
}

RenderSystem::RenderSystem() : m_backend(std::make_unique<NullRenderBackend>()) {}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Falling back to the null backend keeps m_backend non-null, so the other methods use it
    // unchecked.
    m_backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    Install();
}

void RenderSystem::Install() {
    if (!m_hookAlive.expired())
        return;
    // Once this call returns, only the hook holds the token, so m_hookAlive expires when the
    // runtime drops the hook and the next Install adds a new one.
    auto token = std::make_shared<int>(0);
    m_hookAlive = token;
    Runtime::Instance().AddHook(Phase::Render, [this, token] { RenderFrame(); });
}

void RenderSystem::RenderFrame() {
    ++m_frames;
    // Equal depths keep registry order, which Remove may change by moving the last camera into a
    // gap.
    m_order.clear();
    for (Camera* c : m_cameras)
        if (c->renderType == Camera::RenderType::Base)
            m_order.push_back(c);
    // Insertion sort: stable, in place and without allocation for the handful of cameras there are.
    for (size_t i = 1; i < m_order.size(); ++i)
        for (size_t j = i; j > 0 && m_order[j]->depth < m_order[j - 1]->depth; --j)
            std::swap(m_order[j], m_order[j - 1]);
    m_backend->BeginFrame();
    // Off-screen cameras first, so the screen's cameras and the UI can show their pictures this frame.
    for (const bool offScreen : {true, false})
        for (Camera* base : m_order) {
            RenderTexture* target = base->targetTexture.get();
            if ((target != nullptr) != offScreen)
                continue;
            m_backend->SetTarget(target);
            DrawCamera(*base);
            for (const auto& ref : base->stack) {
                Camera* overlay = ref.get();
                // The stack may still name a camera that is freed, disabled or no longer an
                // overlay; an index below 0 means unregistered.
                if (overlay && overlay->m_registryIndex >= 0 &&
                    overlay->renderType == Camera::RenderType::Overlay)
                    DrawCamera(*overlay);
            }
        }
    m_backend->SetTarget(nullptr);
    m_backend->EndFrame();
}

void RenderSystem::DrawCamera(Camera& camera) {
    // Reused for each camera in turn, so the span given to Draw holds only until the next
    // DrawCamera.
    m_scratch.clear();
    if (m_backend->wantsRenderers())
        for (Renderer* r : m_renderers)
            if (!r->destroyRequested() && camera.DrawsLayer(r->gameObject()->layer()))
                m_scratch.push_back(r);
    m_backend->Draw(camera, m_scratch);
}

void RenderSystem::RegisterCamera(Camera* c) {
    Add(m_cameras, c, c->m_registryIndex);
    Install();
}
void RenderSystem::UnregisterCamera(Camera* c) {
    Remove(m_cameras, c, c->m_registryIndex);
}
void RenderSystem::RegisterRenderer(Renderer* r) {
    Add(m_renderers, r, r->m_registryIndex);
    Install();
}
void RenderSystem::UnregisterRenderer(Renderer* r) {
    Remove(m_renderers, r, r->m_registryIndex);
}
void RenderSystem::RegisterLight(Light* l) {
    Add(m_lights, l, l->m_registryIndex);
}
void RenderSystem::UnregisterLight(Light* l) {
    Remove(m_lights, l, l->m_registryIndex);
}

}  // namespace Engine
