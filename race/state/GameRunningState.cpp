/*
 * Runs the song itself: follower and music start together, and the follower's end event closes the
 * run. Each update turns the music's progress into stars and passes it to the race view, while
 * rhythm point events give the analytics milestones and, in an infinite run, extra road.
 * OnEndReached pauses the music and picks the next state from the game mode and the reward
 * setting. OnExit undoes both subscriptions made in OnEnter.
 */
#include "race/state/GameRunningState.h"

#include "data/operation/OperationManager.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/manager/GameManager.h"
#include "race/state/GameEndState.h"
#include "race/state/GameFSM.h"
#include "race/state/GameInterludeState.h"
#include "race/state/GameRewardState.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/MapManager.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/Tally_Level.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

// Without an app the race counts as a default song: milestones are reported and the run does not
// lead to an interlude.
GameMode CurrentMode() {
    const GameApp* app = GameApp::Instance();
    return app ? app->gameMode : GameMode::default_song;
}

// Loop pieces laid ahead at three quarters of an infinite song, so the road never runs out before the
// next song's road is built.
constexpr int kInfiniteLoopPieces = 5;

}  // namespace

// Depends on the current count as well as on progress, so stars are never lost when progress
// starts again from 0. A jump to 0.65 with no star gives 1, and the next call gives 2.
int GameRunningState::NextStar(int current, float progress) {
    if (current == 0 && progress >= 0.3f)
        return 1;
    if (current == 1 && progress >= 0.6f)
        return 2;
    if (current == 2 && progress >= 0.99f)
        return 3;
    return current;
}

// Quarter points are cut to whole indexes: with 10 beats the milestones are 0, 2, 5, 7 and 9. The
// tests run in order, so in a very short song an index that fits two of them takes the earlier
// one. On false, ratio and attribute are left unchanged.
bool GameRunningState::Milestone(int index, int count, float& ratio, SS_FirstMusic_Attr& attribute) {
    if (index == 0) {
        ratio = 0.0f, attribute = SS_FirstMusic_Attr::start_music;
    } else if (index == static_cast<int>(0.25 * count)) {
        ratio = 0.25f, attribute = SS_FirstMusic_Attr::music_25;
    } else if (index == static_cast<int>(0.5 * count)) {
        ratio = 0.5f, attribute = SS_FirstMusic_Attr::music_50;
    } else if (index == static_cast<int>(0.75 * count)) {
        ratio = 0.75f, attribute = SS_FirstMusic_Attr::music_75;
    } else if (index + 1 == count) {
        ratio = 1.0f, attribute = SS_FirstMusic_Attr::music_100;
    } else {
        return false;
    }
    return true;
}

void GameRunningState::OnEnter() {
    GameManager* gm = Manager();
    MapManager* map = MapManager::Instance();
    _follower = gm ? gm->follower : nullptr;
    if (!gm || !map || !_follower || !gm->musicMedia)
        return;
    MusicMedia* media = gm->musicMedia;
    // Read once at entry, while the song's road is the last piece; loop pieces appended later in
    // the song do not change the follower's spline.
    Engine::SplineComputer* road = map->GetLastSpline();
    _follower->setSpline(road);
    _follower->setFollowMode(Engine::SplineFollower::FollowMode::Time);
    // The duration is the song's time, so the speed follows from the length of the road.
    _follower->setFollowDuration(media->MusicTime());
    _follower->setFollow(true);
    m_endHandler = _follower->onEndReached.Add([this](double) { OnEndReached(); });
    _follower->Rebuild();
    _follower->Restart(0.0);
    // The competitor needs a speed instead of a duration: a road of 3000 units and a song of 120 s
    // give 25 units per second. The test for a positive time prevents a division by zero.
    if (CurrentMode() == GameMode::pvp && road && media->MusicTime() > 0.0f) {
        gm->setAiSpeed(static_cast<float>(road->CalculateLength()) / media->MusicTime());
        gm->SetAISpline(road);
    }
    media->ReStart();
    media->OnPassRhythmPoint().AddListener(
        PassRhythmPointEvent::Listener(this, &GameRunningState::OnPassRhythmPoint));
    // Recorded separately because OnEnter may return before it adds the listener.
    m_listening = true;
}

void GameRunningState::OnUpdate() {
    GameManager* gm = Manager();
    if (!gm || !gm->musicMedia)
        return;
    UpdateMusicProgress();
    gm->effectiveTime += Engine::Time::fixedDeltaTime();
}

// Manager and music are used unchecked here; OnUpdate has tested both.
void GameRunningState::UpdateMusicProgress() {
    const float progress = Manager()->musicMedia->Progress();
    RaceViews::Get().UpdateMusicProgress(progress);
    _currentStar = NextStar(_currentStar, progress);
    // The view is told of stars only when the count differs from the shared one. A count left from
    // an earlier race is overwritten on the first update.
    if (_currentStar != GameData::star) {
        GameData::star = _currentStar;
        RaceViews::Get().UpdateStar();
    }
}

void GameRunningState::OnPassRhythmPoint(int index, PressKeyType) {
    GameManager* gm = Manager();
    if (!gm || !gm->musicMedia)
        return;
    const int count = gm->musicMedia->RhythmCount();
    float ratio = 0.0f;
    SS_FirstMusic_Attr attribute = SS_FirstMusic_Attr::start_music;
    if (!Milestone(index, count, ratio, attribute))
        return;
    const GameMode mode = CurrentMode();
    // Comes before the mode test below, which ends the method for infinite runs.
    if (attribute == SS_FirstMusic_Attr::music_75 && mode == GameMode::infinite) {
        if (MapManager* map = MapManager::Instance())
            for (int i = 0; i < kInfiniteLoopPieces; ++i)
                map->AppendLoopRoad();
    }
    if (mode != GameMode::default_song)
        return;
    // From here on the mode is default_song, so the other modes report no milestones.
    Tally_Level::Report_Level_Seat(ratio);
    if (GameData::isNewUser)
        SDKExtension::Report(SS_Event::first_music, KVItems().Set(attribute, "1"), EventLevel::Level_10);
}

void GameRunningState::OnEndReached() {
    GameManager* gm = Manager();
    if (gm && gm->musicMedia)
        gm->musicMedia->Pause();
    // Infinite mode is tested first, so the reward lap setting has no effect there.
    if (CurrentMode() == GameMode::infinite) {
        m_FSM->ChangeStatus<GameInterludeState>();
    } else if (OperationManager::rc_show_reward_state() == 1) {
        m_FSM->ChangeStatus<GameRewardState>();
    } else {
        m_FSM->ChangeStatus<GameEndState>();
    }
}

void GameRunningState::OnExit() {
    GameManager* gm = Manager();
    if (_follower && m_endHandler)
        _follower->onEndReached.Remove(m_endHandler);
    m_endHandler = 0;
    // The listener is rebuilt from the same object and method as in OnEnter, which is how the
    // event finds the one to remove.
    if (gm && gm->musicMedia && m_listening)
        gm->musicMedia->OnPassRhythmPoint().RemoveListener(
            PassRhythmPointEvent::Listener(this, &GameRunningState::OnPassRhythmPoint));
    m_listening = false;
}

}  // namespace TempoDrive
