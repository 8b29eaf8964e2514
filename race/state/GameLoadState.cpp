/*
 * Prepares a race as a chain of asynchronous steps: OnEnter starts the music, whose callback calls
 * LoadMap, then LoadVehicle, then Completed, which enters GameReadyState. The callbacks share one
 * guard, so a result that comes after the state was left or entered again is dropped. A missing
 * manager, song or track generator ends the chain and leaves the machine in this state.
 */
#include "race/state/GameLoadState.h"

#include <cstdio>
#include <string>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameReadyState.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

namespace {
// The first song of an infinite run already plays faster than the race manager's own speed.
constexpr float kInfiniteFirstSpeed = 1.05f;
}  // namespace

void GameLoadState::OnEnter() {
    m_CreateTime = static_cast<float>(Engine::Time::unscaledTime());
    // Marks this entry; the later steps copy the number and compare it when their callback
    // arrives.
    const int generation = ++m_generation;
    GameManager* gm = Manager();
    if (!gm || !gm->musicMedia) {
        Engine::Log::Error("GameLoadState: 赛道场景没有比赛管理器或音乐时间线");
        return;
    }
    Music* song = MusicManager::Instance()->currentSelectMusic();
    gm->music = song;
    if (!song) {
        Engine::Log::Error("GameLoadState: 歌曲目录为空, 无法加载比赛");
        return;
    }
    const GameApp* app = GameApp::Instance();
    // The mode is read from the app; without one the song plays at normal speed.
    const float speed = app && app->gameMode == GameMode::infinite ? kInfiniteFirstSpeed : 1.0f;
    std::weak_ptr<int> life = lifeToken();
    gm->musicMedia->Init(
        *song,
        [this, life, generation] {
            // The token is tested first, because the other two tests read this object and it may
            // be gone.
            if (!life.expired() && generation == m_generation && IsCurrent())
                LoadMap();
        },
        speed);
}

void GameLoadState::LoadMap() {
    MapManager* map = MapManager::Instance();
    if (!map) {
        Engine::Log::Error("GameLoadState: 赛道场景没有赛道生成器");
        return;
    }
    // Not incremented here: the step belongs to the same entry, and its caller has just checked
    // the number.
    const int generation = m_generation;
    std::weak_ptr<int> life = lifeToken();
    map->Init([this, life, generation] {
        if (!life.expired() && generation == m_generation && IsCurrent())
            LoadVehicle();
    });
}

void GameLoadState::LoadVehicle() {
    GameManager* gm = Manager();
    if (!gm)
        return;
    const int generation = m_generation;
    std::weak_ptr<int> life = lifeToken();
    // Falls back to vehicle 1 when there is no vehicle store.
    const int vehicleId = DBManager::vehicle() ? DBManager::vehicle()->equipedVehicleID.value() : 1;
    gm->ReplaceVehicle(
        vehicleId,
        [this, life, generation](Engine::GameObject*) {
            if (!life.expired() && generation == m_generation && IsCurrent())
                Completed();
        },
        false, true);
}

// Runs the manager's load callback before the change of state, and broadcasts LoadGameSceneDone
// after it, so GameReadyState has already been entered when listeners are told.
void GameLoadState::Completed() {
    if (GameManager* gm = Manager())
        if (gm->onLoadCallback)
            gm->onLoadCallback();
    m_FSM->ChangeStatus<GameReadyState>();
    // This object is still valid after the change, as the machine keeps its states. The time
    // includes entering GameReadyState: entry at 12.5 and now 15.0 gives 2.5 s, logged as "2.5".
    const float seconds = static_cast<float>(Engine::Time::unscaledTime()) - m_CreateTime;
    GameData::songLevel.loading_time_v2 = seconds;
    NimbusFramework::EventCenter::Broadcast(EventName::LoadGameSceneDone);
    char text[64];
    std::snprintf(text, sizeof text, "%g", seconds);
    Engine::Log::Info(std::string("地图构建时间:") + text);
}

}  // namespace TempoDrive
