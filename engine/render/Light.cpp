/*
 * Keeps a light registered with the render system while it is enabled, and unregisters it on
 * destruction.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace Engine {

Light::~Light() {
    RenderSystem::Instance().UnregisterLight(this);
}

void Light::OnEnable() {
    RenderSystem::Instance().RegisterLight(this);
}

void Light::OnDisable() {
    RenderSystem::Instance().UnregisterLight(this);
}

}  // namespace Engine
