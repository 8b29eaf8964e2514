#include "race/scenes/HomeScene.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "race/bootstrap/TagConstant.h"

namespace TempoDrive {

void HomeScene::Build(Engine::Scene&) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->setTag(TagConstant::MainCamera);
    cameraObject->transform()->setLocalPosition({0.0f, 3.0f, -10.0f});
    cameraObject->transform()->setLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.05f, 0.04f, 0.12f, 1.0f};

    Engine::GameObject* lightObject = Engine::GameObject::Create("Directional Light");
    lightObject->transform()->setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    lightObject->AddComponent<Engine::Light>();
}

}  // namespace TempoDrive
