/*
 * Keeps the scene's sky and its main camera. LoadSkybox picks a material by play count and loads
 * it asynchronously; the callback swaps it in, then sets exposure and tint through SkyMaterial,
 * which reads whatever the skybox holds at that moment. RegisterSkyboxes has to run before a load
 * can find those addresses in the asset store.
 */
#include "race/camera/SceneCameraController.h"

#include <string>

#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Skybox.h"
#include "framework/service/AssetService.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

SceneCameraController* SceneCameraController::instance() {
    return s_instance.get();
}

void SceneCameraController::Awake() {
    // The newest controller takes the slot, so OnDestroy clears it only if it still points here.
    s_instance = this;
    m_Camera = GetComponent<Engine::Camera>();
    m_Skybox = GetComponent<Engine::Skybox>();
}

void SceneCameraController::OnDestroy() {
    if (s_instance.get() == this)
        s_instance = nullptr;
    if (Engine::Material* m = m_loaded.get())
        if (auto* assets = NimbusFramework::AssetService::Instance())
            assets->Release(m);
    m_loaded = nullptr;
}

Engine::Material* SceneCameraController::SkyMaterial() const {
    return m_Skybox ? m_Skybox->material() : nullptr;
}

void SceneCameraController::StepRotation(float seconds) {
    Engine::Material* m = SkyMaterial();
    if (!m)
        return;
    // One unit per second, so a full turn takes 360 seconds. A step below zero wraps to 360.
    const float rotation = m->GetFloat("_Rotation", 0.0f) - seconds;
    m->SetFloat("_Rotation", rotation < 0.0f ? 360.0f : rotation);
}

void SceneCameraController::FixedUpdate() {
    StepRotation(Engine::Time::fixedDeltaTime());
}

void SceneCameraController::LoadSkybox() {
    const MusicDB* music = DBManager::music();
    const int played = music ? music->PlayNewTimes() : 0;
    // The second modulo keeps a negative count in range: 4 gives 1, and -1 gives 2.
    const int index = ((played % kSkyboxCount) + kSkyboxCount) % kSkyboxCount;
    auto* assets = NimbusFramework::AssetService::Instance();
    if (!assets)
        return;
    // The controller may be destroyed before the load ends, so the callback holds a reference that
    // can be tested instead of a bare this.
    Engine::Ref<SceneCameraController> self(this);
    const int generation = ++m_loadGeneration;
    assets->LoadAssetAsync<Engine::Material>(
        kSkyboxPrefix + std::to_string(index), [self, generation](Engine::Material* material) {
            SceneCameraController* sky = self.get();
            auto* store = NimbusFramework::AssetService::Instance();
            // Only the newest request may change the sky. An older one that finishes late gives
            // its material back, or it would replace the later choice.
            if (!sky || generation != sky->m_loadGeneration || !sky->m_Skybox) {
                if (store)
                    store->Release(material);
                return;
            }
            // Each load took one reference; the sky holds one at a time.
            if (Engine::Material* previous = sky->m_loaded.get(); previous && store)
                store->Release(previous);
            sky->m_loaded = material;
            // The material goes in first, because the exposure and tint calls below write to the
            // skybox's current material.
            sky->m_Skybox->setMaterial(material);
            sky->SetSkyboxExposure(kSkyboxExposure);
            if (const MapManager* map = MapManager::Instance())
                sky->UpdateSkyboxThemeColor(map->currentColorConfig().bottomColor);
        });
}

void SceneCameraController::UpdateSkyboxThemeColor(const glm::vec4& color) {
    if (Engine::Material* m = SkyMaterial())
        m->SetColor("_Tint", color);
}

void SceneCameraController::SetSkyboxExposure(float value) {
    if (Engine::Material* m = SkyMaterial())
        m->SetFloat("_Exposure", value);
}

float SceneCameraController::GetSkyboxExposure() const {
    const Engine::Material* m = SkyMaterial();
    // A material without the property counts as 1, a missing sky as 0.
    return m ? m->GetFloat("_Exposure", 1.0f) : 0.0f;
}

void SceneCameraController::AddOverrideCamera(Engine::Camera* overlay) {
    // CameraCtrl can call this from its own Awake before this object has woken, so the camera may
    // still have to be fetched.
    if (!m_Camera)
        m_Camera = GetComponent<Engine::Camera>();
    if (!m_Camera || !overlay || overlay == m_Camera)
        return;
    overlay->renderType = Engine::Camera::RenderType::Overlay;
    m_Camera->AddToStack(overlay);
}

void SceneCameraController::RegisterSkyboxes() {
    struct Sky {
        glm::vec4 top, horizon, ground;
    };
    static const Sky kSkies[kSkyboxCount] = {
        {{0.06f, 0.05f, 0.25f, 1.0f}, {0.80f, 0.35f, 0.80f, 1.0f}, {0.04f, 0.02f, 0.10f, 1.0f}},
        {{0.02f, 0.10f, 0.28f, 1.0f}, {0.20f, 0.75f, 0.90f, 1.0f}, {0.02f, 0.05f, 0.10f, 1.0f}},
        {{0.20f, 0.04f, 0.12f, 1.0f}, {0.95f, 0.55f, 0.25f, 1.0f}, {0.08f, 0.02f, 0.05f, 1.0f}},
    };
    for (int i = 0; i < kSkyboxCount; ++i) {
        const std::string address = kSkyboxPrefix + std::to_string(i);
        // Skipping known addresses lets this run again without replacing a factory.
        if (Engine::AssetStore::HasRegistration(address))
            continue;
        const Sky sky = kSkies[i];
        // Address and colours are captured by value, since the factory can run long after this
        // loop has ended.
        Engine::AssetStore::RegisterAssetFactory(address, [address, sky]() -> std::unique_ptr<Engine::Asset> {
            auto m = std::make_unique<Engine::Material>("Skybox/Procedural", address);
            m->SetColor("_SkyColor", sky.top);
            m->SetColor("_HorizonColor", sky.horizon);
            m->SetColor("_GroundColor", sky.ground);
            m->SetColor("_Tint", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
            m->SetFloat("_Exposure", 1.0f);
            m->SetFloat("_Rotation", 0.0f);
            return m;
        });
    }
}

}  // namespace TempoDrive
