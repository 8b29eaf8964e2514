#include "race/scenes/LaunchScene.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "race/bootstrap/GameApp.h"

namespace TempoDrive {

void LaunchScene::Build(Engine::Scene&) {
    // Adopted as the application root; it marks itself to survive scene loads.
    Engine::GameObject* root = Engine::GameObject::Create(kRootName);
    root->AddComponent<GameApp>();

    Engine::GameObject* splash = Engine::AssetStore::Instance().Instantiate(kSplashTemplate, nullptr);
    if (!splash) {
        Engine::Log::Error(std::string("LaunchScene: 无法创建启动画面 ") + kSplashTemplate);
        return;
    }
    Engine::SceneManager::DontDestroyOnLoad(splash);
}

}  // namespace TempoDrive
