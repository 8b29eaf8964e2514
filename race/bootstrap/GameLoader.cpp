/*
 * Loads the race scene, has the race manager set itself up and feeds a smoothed progress to the
 * caller. The scene callback starts Init and the Progress routine; OnLoadCompleted then raises the
 * target the routine is heading for.
 */
#include "race/bootstrap/GameLoader.h"

#include <algorithm>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/manager/GameManager.h"

namespace TempoDrive {

namespace {
// Progress per frame while the race is being built, and the fill rate (per second) once it is ready.
constexpr float kCreepStep = 0.005f;
constexpr float kFillRate = 3.0f;
constexpr float kCeilingWhileLoading = 0.9f;
}  // namespace

void GameLoader::StartLoadGameScene(LoadAction loadAction, InitScene initScene) {
    const Music* song = MusicManager::Instance()->currentSelectMusic();
    Engine::Log::Info(std::string("<color=#00FF00><b>Music info ==========================</b></color> \n ") +
                      (song ? song->ToString() : std::string()));
    // Assets nobody holds any more are freed by their reference counts as they drop; there is no
    // collector to run here.
    _loadAction = std::move(loadAction);
    // State and target are reset on each start, so a reused loader creeps again instead of filling
    // at once.
    _loadComplete = false;
    _targetPercentage = kCeilingWhileLoading;
    Engine::Ref<GameLoader> self(this);
    Engine::AsyncOperationPtr load = NimbusFramework::AssetService::Instance()->LoadSceneAsync(
        AssetName::scene_game, Engine::LoadSceneMode::Single, true);
    load->OnCompleted([self, initScene] {
        GameLoader* loader = self.get();
        if (!loader)
            return;
        if (GameManager* gm = GameManager::Instance) {
            gm->Init([self] {
                if (GameLoader* l = self.get())
                    l->OnLoadCompleted();
            });
        } else {
            Engine::Log::Error("GameLoader: 场景 Game 没有比赛管理器");
        }
        // Written after the Init call, because GameData::Reset replaces the whole songLevel record
        // and would wipe an earlier value.
        GameData::songLevel.scene = initScene;
        loader->StartRoutine(loader->Progress());
    });
}

void GameLoader::OnLoadCompleted() {
    _targetPercentage = 1.0f;
    _loadComplete = true;
    RaceViews::Get().OpenRaceView();
}

Engine::Routine GameLoader::Progress() {
    float p = 0.0f;
    while (true) {
        float step = kCreepStep;
        if (_loadComplete) {
            // Tested before stepping, so the loop ends only after the target itself was reported.
            // With 0.016 s frames, 0.9 goes to 0.948, 0.996 and then a capped 1.
            if (p >= _targetPercentage)
                break;
            step = kFillRate * Engine::Time::unscaledDeltaTime();
        }
        // The cap holds the bar at 0.9 after about 180 creeping frames if the race is still not
        // ready.
        p = std::min(p + step, _targetPercentage);
        if (_loadAction)
            _loadAction(p);
        co_await Engine::WaitNextFrame{};
    }
}

}  // namespace TempoDrive
