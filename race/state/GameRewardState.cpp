/*
 * Sends the follower over its current spline once more and enters GameEndState when it reaches the
 * end.
 */
#include "race/state/GameRewardState.h"

#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePositioner.h"
#include "race/manager/GameManager.h"
#include "race/state/GameEndState.h"
#include "race/state/GameFSM.h"

namespace TempoDrive {

void GameRewardState::OnEnter() {
    GameManager* gm = Manager();
    if (!gm || !gm->follower)
        return;
    Engine::SplineFollower* follower = gm->follower;
    // Subscribed before the restart, so the end of this lap is the one that counts.
    m_endHandler = follower->onEndReached.Add([this](double) { m_FSM->ChangeStatus<GameEndState>(); });
    // The follower keeps the running state's timed mode: the lap lasts one song time.
    follower->Rebuild();
    follower->Restart(0.0);
    if (gm->positioner) {
        gm->positioner->Rebuild();
        gm->positioner->SetPercent(0.5);
    }
}

// The handler is 0 if OnEnter found no follower, and then there is nothing to remove.
void GameRewardState::OnExit() {
    GameManager* gm = Manager();
    if (gm && gm->follower && m_endHandler)
        gm->follower->onEndReached.Remove(m_endHandler);
    m_endHandler = 0;
}

}  // namespace TempoDrive
