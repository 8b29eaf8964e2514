/*
 * Ties three scene names to the static Build functions that fill those scenes, passing on the
 * scene object the manager supplies.
 */
#include "race/scenes/SceneBuilders.h"

#include "engine/core/SceneManager.h"
#include "race/bootstrap/AssetName.h"
#include "race/scenes/GameScene.h"
#include "race/scenes/HomeScene.h"
#include "race/scenes/LaunchScene.h"

namespace TempoDrive {

void SceneBuilders::RegisterAll() {
    Engine::SceneManager::RegisterBuilder(kLaunch, [](Engine::Scene& scene) { LaunchScene::Build(scene); });
    // The race and home names come from AssetName, so code that loads these scenes has to use the
    // same constants.
    Engine::SceneManager::RegisterBuilder(AssetName::scene_game,
                                          [](Engine::Scene& scene) { GameScene::Build(scene); });
    Engine::SceneManager::RegisterBuilder(AssetName::scene_home,
                                          [](Engine::Scene& scene) { HomeScene::Build(scene); });
}

}  // namespace TempoDrive
