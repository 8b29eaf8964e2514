#pragma once

#include <string>
#include <vector>

#include "app/InputDriver.h"
#include "app/InputScript.h"
#include "engine/platform/Input.h"
#include "race/state/GameState.h"

namespace TempoDrive {

class RunReport;

// Plays an InputScript into a run: each frame, before the event system dispatches, the actions whose
// trigger has come and whose delay has passed are done through the InputDriver. An action that cannot be
// done (its view or control is missing or hidden) or an expectation that does not hold is a failure of
// the run, reported with the action's number, and the run stops.
class ScriptPlayer {
public:
    ScriptPlayer(InputScript script, RunReport& report);

    // The state machine entered a state.
    void OnStateChange(GameState to);
    // Once per frame, at the start of the frame.
    void Update();

    bool failed() const { return m_failed; }
    bool quitRequested() const { return m_quit; }

private:
    struct Pending {
        const InputScript::Action* action;
        double due;  // unscaled seconds
    };
    void Arm(const InputScript::Action& action, double now);
    void Do(const InputScript::Action& action);
    void WatchViews(double now);
    // Arms "shown" actions whose control came into view this frame.
    void WatchControls(double now);
    void WatchCrashes(double now);
    // Arms "gone" actions whose view or root object showed last frame and no longer does.
    void WatchGone(double now);
    static bool Showing(const std::string& name);
    // Empty when the expectation holds, else what was found instead.
    static std::string CheckExpectation(const InputScript::Action& action);

    InputScript m_script;
    RunReport& m_report;
    InputDriver m_input;
    std::vector<bool> m_fired;  // per action: once-only actions already armed
    std::vector<bool> m_shown;  // per action: a "shown" action's control, or a "gone" action's view, showed
                                // last frame
    std::vector<Pending> m_pending;
    std::vector<std::string> m_openViews;
    int m_lastLife = -1;                         // the race's lives at the last frame
    int m_crashes = 0;                           // lives lost in the run so far
    std::vector<Engine::Input::Key> m_heldKeys;  // pressed by the script this frame, let go the next
    bool m_failed = false;
    bool m_quit = false;
    // Screenshots still to ask for, one a frame.
    struct Shot {
        std::string file;
        int next = 1, frames = 1;
    };
    std::vector<Shot> m_shots;
};

}  // namespace TempoDrive
