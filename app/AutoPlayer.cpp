#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Canvas.h"
#include "framework/view/BaseView.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameConfig.h"
#include "race/manager/GameManager.h"
#include "race/manager/RaceRig.h"
#include "race/state/GameFSM.h"
#include "race/state/GameReadyState.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/MapManager.h"
#include "race/track/RhythmPlanner.h"
#include "race/vehicle/MoveController.h"

namespace TempoDrive {

namespace {

// A person's reaction times, seconds.
constexpr double kTouchDelay = 0.6;
constexpr double kRetouchDelay = 3.0;
constexpr double kPopupDelay = 0.5;
constexpr double kResultDelay = 2.5;
// After a video was asked for and the revive view is still up this long, the video did not count.
constexpr double kVideoGiveUp = 6.0;

// Where the finger goes down to steer (a fraction of the screen from the top-left: low and central, clear
// of the HUD's buttons), and how far it may wander before it is lifted and put down again.
constexpr float kHoldX = 0.5f;
constexpr float kHoldY = 0.72f;
constexpr float kEdge = 0.12f;
// Largest finger move per frame, a fraction of the screen width.
constexpr float kMaxStep = 0.2f;
// Lateral percent close enough to the wanted one (about a sixth of a world unit).
constexpr float kDeadBand = 0.025f;
// The event system starts a drag only past its threshold; the first move has to clear it.
constexpr float kDragStartPixels = 24.0f;

// Pickups are looked at from this far ahead (world units), obstacles from this far.
constexpr float kPickupLookAhead = 45.0f;
constexpr float kObstacleLookAhead = 40.0f;
// Half widths that overlap: vehicle against a pickup or an obstacle.
constexpr float kClearance = 2.4f;

const char* const kResultViews[][2] = {
    {"SettlementView", "Main/BtnNextMusic"},
    {"InfiniteSettlementView", "Main/BtnNextMusic"},
    {"PVPSettlementView", "Main/BtnContinue"},
};

// Pop-ups answered by the button a player would press; anything else that is not part of the race is
// closed. The lobby's vehicle offer is declined, so every race of a run drives the player's own car.
const char* const kPopups[][2] = {
    {"GetNewVehicleView", "Main/BtnConfirm"},   {"GetInfiniteRewardView", "Main/BtnGetAllReward"},
    {"NetErrorView", "Main/BtnRetry"},          {"GamePauseView", "Main/BtnContinue"},
    {"RecommendVehicleView", "Main/BtnCancel"},
};

// The race's own views, and the PVP matching that starts its race by itself.
const char* const kLeftAlone[] = {"GameView",
                                  "TipsView",
                                  "LoadingView",
                                  "ReviveView",
                                  "SettlementView",
                                  "PVPSettlementView",
                                  "InfiniteSettlementView",
                                  "PVPMatchView"};

bool IsOneOf(const std::string& name, const char* const* list, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (name == list[i])
            return true;
    return false;
}

NimbusFramework::BaseView* ShownView(const std::string& name) {
    auto* ui = NimbusFramework::UISystem::Instance();
    if (!ui->Contains(name))
        return nullptr;
    NimbusFramework::BaseView* view = ui->Get(name);
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(Options options, RunReport& report)
    : m_options(std::move(options)), m_report(report), m_crashesLeft(m_options.crashes) {}

bool AutoPlayer::IsMissed(int index, double missRate) {
    if (missRate <= 0.0 || index < 0)
        return false;
    // Spread evenly: beat i is missed when floor((i + 1) r) steps past floor(i r).
    return std::floor((index + 1) * missRate) > std::floor(index * missRate);
}

float AutoPlayer::ChooseLane(float pickupX, const float* obstacleX, int count, float clearance) {
    auto clear = [&](float x) {
        for (int i = 0; i < count; ++i)
            if (std::fabs(x - obstacleX[i]) < clearance)
                return false;
        return true;
    };
    if (clear(pickupX))
        return pickupX;
    const float lanes[] = {-RhythmPlanner::kLaneOffset, 0.0f, RhythmPlanner::kLaneOffset};
    float best = pickupX;
    float bestDistance = 1e9f;
    for (float lane : lanes)
        if (clear(lane) && std::fabs(lane - pickupX) < bestDistance) {
            best = lane;
            bestDistance = std::fabs(lane - pickupX);
        }
    return best;
}

void AutoPlayer::OnStateChange(GameState to) {
    m_state = to;
    m_stateSince = Engine::Time::unscaledTime();
    if (to == GameState::GameLoadState) {
        m_lastTouch = -1.0;
        m_aimedObstacle = -1;
        m_input.Release();
    }
    if (to == GameState::GameEndState || to == GameState::GameSettlementState)
        m_input.Release();
}

bool AutoPlayer::ClickIn(const char* view, const char* control) {
    std::string error;
    Engine::GameObject* target = InputDriver::FindControl(view, control, &error);
    if (!target || !InputDriver::Click(target, &error)) {
        m_report.AddFailure(std::string("autoplay: cannot click '") + control + "' in " + view + ": " +
                            error);
        return false;
    }
    return true;
}

void AutoPlayer::Update() {
    m_input.Update(Engine::Time::unscaledDeltaTime());
    if (!GameApp::started())
        return;
    // The run ends after the last asked-for race: its result and pop-ups stay as they are.
    if (m_options.races && m_report.finalRaces() >= *m_options.races)
        return;
    const double now = Engine::Time::unscaledTime();
    AnswerViews(now);
    if (!m_state)
        return;
    switch (*m_state) {
        case GameState::GameReadyState:
            StartRace(now);
            break;
        case GameState::GameRunningState:
        case GameState::GameInterludeState:
        case GameState::GameRewardState:
            Steer();
            break;
        default:
            break;
    }
}

void AutoPlayer::AnswerViews(double now) {
    auto* ui = NimbusFramework::UISystem::Instance();
    const std::vector<std::string> open = ui->openViewNames();

    // The view to answer: a pop-up first (it covers what is under it), then the revive view, then a result.
    std::string pick;
    for (const std::string& name : open)
        if (!IsOneOf(name, kLeftAlone, std::size(kLeftAlone)) && ShownView(name))
            pick = name;
    if (pick.empty() && ShownView("ReviveView"))
        pick = "ReviveView";
    if (pick.empty())
        for (const auto& result : kResultViews)
            if (ShownView(result[0]))
                pick = result[0];
    if (pick != m_answering) {
        m_answering = pick;
        m_answerSince = now;
        m_answered = false;
    }
    if (pick.empty())
        return;
    const double waited = now - m_answerSince;

    if (pick == "ReviveView") {
        if (m_input.pressed())
            m_input.Release();
        if (waited < kPopupDelay)
            return;
        const bool accept =
            m_options.reviveAccept && (!m_options.maxRevives || m_revivesAccepted < *m_options.maxRevives);
        if (!m_answered) {
            m_answered = true;
            if (accept && ClickIn("ReviveView", "Main/BtnConfirm")) {
                ++m_revivesAccepted;
                return;
            }
            ClickIn("ReviveView", "Main/BtnCancel");
        } else if (waited > kVideoGiveUp) {
            // The video was not watched: the view waits for the cancel button.
            m_answerSince = now;
            ClickIn("ReviveView", "Main/BtnCancel");
        }
        return;
    }

    for (const auto& result : kResultViews) {
        if (pick != result[0])
            continue;
        if (m_answered || waited < kResultDelay)
            return;
        m_answered = true;
        if (ClickIn(result[0], result[1]) && m_options.mode) {
            // The result's button starts the next race in default_song; the run's mode holds for every race.
            GameApp::Instance()->gameMode =
                Engine::EnumTable<GameMode>::Parse(*m_options.mode).value_or(GameMode::default_song);
        }
        return;
    }

    if (m_answered || waited < (pick == "GamePauseView" ? m_options.pauseHold : kPopupDelay))
        return;
    m_answered = true;
    ClickIn(pick.c_str(), AnswerControl(pick));
}

const char* AutoPlayer::AnswerControl(const std::string& view) {
    for (const auto& result : kResultViews)
        if (view == result[0])
            return result[1];
    for (const auto& popup : kPopups)
        if (view == popup[0])
            return popup[1];
    return "Main/BtnClose";
}

void AutoPlayer::StartRace(double now) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->fsm || !ShownView("GameView"))
        return;
    const GameReadyState* ready = gm->fsm->GetCurrentState<GameReadyState>();
    if (!ready || ready->_isGameStart || !m_answering.empty())
        return;
    const double since = now - m_stateSince;
    if (since < kTouchDelay || (m_lastTouch >= 0.0 && now - m_lastTouch < kRetouchDelay))
        return;
    m_lastTouch = now;
    m_input.Touch({kHoldX, kHoldY});
}

void AutoPlayer::Steer() {
    GameManager* gm = GameManager::Instance;
    MapManager* map = MapManager::Instance();
    if (!gm || !map || !gm->follower || !gm->move || !gm->musicMedia || gm->isGamePause ||
        !m_answering.empty())
        return;
    const Engine::Transform* rig = gm->follower->transform();
    const glm::vec3 origin = rig->position();
    const glm::vec3 right = rig->right();
    const glm::vec3 forward = rig->forward();
    MoveController* move = gm->move;

    // Which way a larger lateral percent goes, read off the vehicle once it stands off the middle.
    if (!m_sideKnown && move->skinRoot && std::fabs(move->currentValue() - 0.5f) > 0.1f) {
        const float x = glm::dot(move->skinRoot->position() - origin, right);
        if (std::fabs(x) > 0.2f) {
            m_side = (x > 0.0f) == (move->currentValue() > 0.5f) ? 1.0f : -1.0f;
            m_sideKnown = true;
        }
    }

    // The next pickup still ahead.
    float target = 0.0f;
    bool haveTarget = false;
    const auto& rhythms = map->rhythmConfigList();
    const int next = gm->musicMedia->currentShowRhythmPointIndex();
    for (int i = std::max(0, next - 1); i < static_cast<int>(rhythms.size()) && i <= next + 2; ++i) {
        const glm::vec3 d = rhythms[static_cast<size_t>(i)].positionAndRotation.position - origin;
        const float ahead = glm::dot(d, forward);
        if (ahead < -1.0f)
            continue;
        if (ahead > kPickupLookAhead)
            break;
        target = glm::dot(d, right);
        if (IsMissed(i, m_options.missRate))
            target = target >= 0.0f ? -RhythmPlanner::kLaneOffset : RhythmPlanner::kLaneOffset;
        haveTarget = true;
        break;
    }

    // Obstacles ahead: kept clear of, or driven into while crashes are asked for.
    float blocked[8];
    int blockedCount = 0;
    const auto& obstacles = map->obstacleConfigList();
    for (int i = 0; i < static_cast<int>(obstacles.size()); ++i) {
        const glm::vec3 d = obstacles[static_cast<size_t>(i)].position - origin;
        const float ahead = glm::dot(d, forward);
        if (ahead < -2.0f || ahead > kObstacleLookAhead)
            continue;
        const float x = glm::dot(d, right);
        const bool crash =
            m_crashesLeft != 0 && !gm->isInvincible && Engine::Time::unscaledTime() >= m_options.crashFrom;
        if (crash || m_aimedObstacle == i) {
            if (m_aimedObstacle != i) {
                m_aimedObstacle = i;
                if (m_crashesLeft > 0)
                    --m_crashesLeft;
            }
            target = x;
            haveTarget = true;
            blockedCount = 0;
            break;
        }
        if (blockedCount < static_cast<int>(std::size(blocked)))
            blocked[blockedCount++] = x;
    }
    if (!haveTarget && blockedCount == 0)
        return;
    if (blockedCount > 0)
        target = ChooseLane(haveTarget ? target : 0.0f, blocked, blockedCount, kClearance);
    SteerTo(target);
}

void AutoPlayer::SteerTo(float lateral) {
    MoveController* move = GameManager::Instance->move;
    const float halfWidth = RaceRig::kCrossHalfWidth;
    const float wanted = std::clamp(0.5f + m_side * lateral / (2.0f * halfWidth), 0.0f, 1.0f);
    // A drag against the last one first drops the motion still pending (the target falls back to where
    // the vehicle is), so a reversal is measured from the current position.
    float error = wanted - move->targetValue();
    const MoveController::MoveDir dir =
        error < 0.0f ? MoveController::MoveDir::Left : MoveController::MoveDir::Right;
    if (dir != move->moveDir())
        error = wanted - move->currentValue();
    if (std::fabs(error) < kDeadBand)
        return;
    const float sensitivity = std::max(GameConfig::Sensitivity(), 0.01f);
    const float step = std::clamp(error / sensitivity, -kMaxStep, kMaxStep);

    if (!m_input.pressed() || m_recentre) {
        m_recentre = false;
        m_input.Release();
        m_input.Hold({kHoldX, kHoldY});
        // The first move only starts the drag.
        const float start = kDragStartPixels / Engine::Canvas::screenSize().x;
        m_input.MoveBy({step > 0.0f ? start : -start, 0.0f});
        return;
    }
    m_input.MoveBy({step, 0.0f});
    // A finger near the screen's edge is lifted and put down in the middle again.
    if (m_input.at().x < kEdge || m_input.at().x > 1.0f - kEdge)
        m_recentre = true;
}

}  // namespace TempoDrive
