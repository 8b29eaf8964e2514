/*
 * Gives race states their shared lookups: the race manager and the machine's current state.
 */
#include "race/state/BaseGameState.h"

#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"

namespace TempoDrive {

GameManager* BaseGameState::Manager() {
    return GameManager::Instance;
}

// Compares by address; without a machine the answer is false.
bool BaseGameState::IsCurrent() const {
    return m_FSM && m_FSM->currentState() == this;
}

}  // namespace TempoDrive
