#pragma once

#include "data/music/PressKeyType.h"
#include "engine/core/Ref.h"
#include "race/state/BaseGameState.h"
#include "sdk/analytics/SS_FirstMusic_Attr.h"

namespace Engine {
class SplineFollower;
}

namespace TempoDrive {

// The song: the follower crosses the main road in exactly the song's time; stars from the progress,
// milestones from the beats passed.
class GameRunningState : public BaseGameState {
public:
    static constexpr GameState kKey = GameState::GameRunningState;
    explicit GameRunningState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // Stars for a progress (0 to 1), advancing at most one from `current`.
    static int NextStar(int current, float progress);
    // Milestone of the passed beat index i of n: ratio and analytics attribute, or false for none.
    static bool Milestone(int index, int count, float& ratio, SS_FirstMusic_Attr& attribute);

    // The race follower this state subscribed to; weak, it goes with the scene.
    Engine::Ref<Engine::SplineFollower> _follower;
    // Stars reached so far in this race, kept across re-entries.
    int _currentStar = 0;

private:
    void UpdateMusicProgress();
    void OnPassRhythmPoint(int index, PressKeyType kind);
    void OnEndReached();

    int m_endHandler = 0;
    bool m_listening = false;
};

}  // namespace TempoDrive
