#pragma once

#include <optional>
#include <string>

#include "app/InputDriver.h"
#include "race/state/GameState.h"

namespace TempoDrive {

class GameManager;
class RunReport;

// A player for headless runs that plays through the same input path as a person: it touches the race
// surface to start, holds a finger down and drags it sideways to put the vehicle on the lane of the next
// pickup (away from obstacles, or into them when told to crash), and answers views by clicking their
// buttons (revive, results, reward pop-ups, the network error's retry). Deterministic: it draws no random
// numbers; which pickups it lets pass follows the miss rate evenly over the beats.
class AutoPlayer {
public:
    struct Options {
        double missRate = 0.0;   // 0..1
        int crashes = 0;         // obstacles to drive into, -1 for every one
        double crashFrom = 0.0;  // clock seconds before the first deliberate crash
        bool reviveAccept = false;
        std::optional<int> maxRevives;
        std::optional<std::string> mode;  // kept for every race: set again when a result view starts the next
        std::optional<int> races;         // results after the last asked-for race are left alone
        double pauseHold = 0.5;           // seconds a pause view stays open before Continue
    };

    AutoPlayer(Options options, RunReport& report);

    void OnStateChange(GameState to);
    // Once per frame, at the start of the frame.
    void Update();

    // Whether the pickup of beat `index` is one to let pass at this miss rate.
    static bool IsMissed(int index, double missRate);
    // Lateral target (world units across the road, + to the rig's right) for a pickup at pickupX and the
    // obstacles ahead at obstacleX (count of them), keeping off an obstacle by at least clearance.
    static float ChooseLane(float pickupX, const float* obstacleX, int count, float clearance);
    // The control (a path under the view) clicked to answer a shown pop-up or result view of that name;
    // a view without an answer of its own is closed by "Main/BtnClose".
    static const char* AnswerControl(const std::string& view);

private:
    void AnswerViews(double now);
    bool ClickIn(const char* view, const char* control);
    void StartRace(double now);
    void Steer();
    void SteerTo(float lateral);

    Options m_options;
    RunReport& m_report;
    InputDriver m_input;
    std::optional<GameState> m_state;
    double m_stateSince = 0.0;
    double m_lastTouch = -1.0;
    // The view being answered, when it appeared, and whether its first button was pressed.
    std::string m_answering;
    double m_answerSince = 0.0;
    bool m_answered = false;
    int m_revivesAccepted = 0;
    int m_crashesLeft = 0;
    int m_aimedObstacle = -1;  // obstacle index being driven into
    float m_side = 1.0f;       // +1 when a larger lateral percent lies to the rig's right
    bool m_sideKnown = false;
    bool m_recentre = false;
};

}  // namespace TempoDrive
