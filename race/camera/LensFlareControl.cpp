/*
 * Sets a flare's brightness from where the camera stands. Update feeds frame time to Step, which
 * recomputes only when enough time has gathered, finds a camera if it holds none, and passes angle
 * and distance to Brightness.
 */
#include "race/camera/LensFlareControl.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "race/camera/CameraCtrl.h"
#include "race/camera/LensFlare.h"
#include "race/manager/GameManager.h"

namespace TempoDrive {

void LensFlareControl::Awake() {
    _lensFlare = GetComponent<LensFlare>();
}

float LensFlareControl::Brightness(float angleDegrees, float distance, float flareBrightness) {
    // Guards the division below. At 30 degrees, distance 10 and flare brightness 3.5 the result is
    // 0.7 x 1.4 / 3, about 0.33.
    if (distance <= 0.0f)
        return 0.0f;
    return ((300.0f - 3.0f * angleDegrees) / 300.0f) * (4.0f / distance * flareBrightness) / 3.0f;
}

Engine::Camera* LensFlareControl::FindCamera() const {
    Engine::Scene* scene = Engine::Runtime::Instance().scenes().activeScene();
    if (scene && scene->name() == "Home") {
        // The garage stage's turntable camera (the stage names it so).
        if (Engine::GameObject* stage = Engine::GameObject::Find("VehicleCamera"))
            return stage->GetComponent<Engine::Camera>();
        return nullptr;
    }
    const GameManager* gm = GameManager::Instance;
    return gm && gm->camera ? gm->camera->gameCamera() : nullptr;
}

void LensFlareControl::Step(float deltaTime) {
    if (_refreshTimer > 1.0f / static_cast<float>(_refreshRate)) {
        _refreshTimer = 0.0f;
        // The reference empties when its camera is destroyed, so a new search happens only then or
        // on the first pass.
        if (!_mainCamera.get())
            _mainCamera = FindCamera();
        Engine::Camera* camera = _mainCamera.get();
        if (!camera)
            return;
        const glm::vec3 toCamera = camera->transform()->position() - transform()->position();
        const float d = glm::length(toCamera);
        float a = 0.0f;
        if (d > 0.0f) {
            // Rounding can push the dot product just past 1, where acos gives NaN, hence the
            // clamp.
            const float cosine =
                glm::clamp(glm::dot(glm::normalize(transform()->forward()), toCamera / d), -1.0f, 1.0f);
            a = glm::degrees(std::acos(cosine));
        }
        // An angle of exactly zero, which also stands for a camera at the flare's own position,
        // keeps the last brightness.
        if (a != 0.0f && _lensFlare)
            _lensFlare->brightness = Brightness(a, d, _flareBrightness);
    }
    _refreshTimer += deltaTime;
}

void LensFlareControl::Update() {
    Step(Engine::Time::deltaTime());
}

}  // namespace TempoDrive
