/*
 * Turns the triggers of an input script into timed deeds and carries them out against the running
 * game. State changes arrive through OnStateChange; the other triggers are polled by Update, which
 * compares this frame's clock, views, controls and life count with what the last frame left in the
 * members. Both routes end in Arm, which queues the action with its due time, and Update then
 * hands the due ones to Do. A failed click or expectation is passed to the run report and, like a
 * quit, makes later Update calls return at once.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <regex>

#include "app/RunReport.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"

namespace TempoDrive {

// The two flag lists are sized from m_script, not from the moved-from parameter, which relies on
// m_script being declared before them in the class.
ScriptPlayer::ScriptPlayer(InputScript script, RunReport& report)
    : m_script(std::move(script)),
      m_report(report),
      m_fired(m_script.actions().size(), false),
      m_shown(m_script.actions().size(), false) {}

// Queues an action for now plus its delay: armed at 12.0 with after 1.5, it is due at 13.5. A
// once-only action is dropped if it was armed before, so a condition that stays true, such as a
// clock time already passed, queues it once. A repeating action gets a new entry at each call.
void ScriptPlayer::Arm(const InputScript::Action& action, double now) {
    // Action numbers count from 1, the flag lists from 0.
    const size_t i = static_cast<size_t>(action.index - 1);
    if (!action.repeat) {
        if (m_fired[i])
            return;
        m_fired[i] = true;
    }
    m_pending.push_back({&action, now + action.after});
}

void ScriptPlayer::OnStateChange(GameState to) {
    const double now = Engine::Time::unscaledTime();
    for (const auto& action : m_script.actions())
        if (action.trigger == InputScript::Trigger::State && action.name == EnumMemberName(to))
            Arm(action, now);
}

// Arms on the frame a name first appears among the open views. A view that closes counts as new
// when it opens again, but one that closes and reopens between two calls goes unnoticed.
void ScriptPlayer::WatchViews(double now) {
    if (!GameApp::started())
        return;
    auto* ui = NimbusFramework::UISystem::Instance();
    std::vector<std::string> open = ui->openViewNames();
    for (const std::string& name : open) {
        const bool isNew = std::find(m_openViews.begin(), m_openViews.end(), name) == m_openViews.end();
        if (!isNew)
            continue;
        for (const auto& action : m_script.actions())
            if (action.trigger == InputScript::Trigger::View && action.name == name)
                Arm(action, now);
    }
    m_openViews = std::move(open);
}

void ScriptPlayer::WatchControls(double now) {
    if (!GameApp::started())
        return;
    for (const auto& action : m_script.actions()) {
        if (action.trigger != InputScript::Trigger::Shown)
            continue;
        // No error string is wanted here: a control that cannot be found simply counts as not
        // shown.
        Engine::GameObject* control = InputDriver::FindControl(action.view, action.name, nullptr);
        const bool shown = control && control->activeInHierarchy();
        const size_t i = static_cast<size_t>(action.index - 1);
        if (shown && !m_shown[i])
            Arm(action, now);
        m_shown[i] = shown;
    }
}

// A view of the view system, open and shown, or an active root object of a loaded scene: the launch
// screen is such an object, drawn under the views until the first race is ready.
bool ScriptPlayer::Showing(const std::string& name) {
    if (GameApp::started()) {
        auto* ui = NimbusFramework::UISystem::Instance();
        if (ui->Contains(name)) {
            NimbusFramework::BaseView* view = ui->Get(name);
            if (view && view->gameObject()->activeInHierarchy())
                return true;
        }
    }
    for (Engine::Scene* scene : Engine::Runtime::Instance().scenes().loadedScenes())
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name() == name && root->activeInHierarchy())
                return true;
    return false;
}

void ScriptPlayer::WatchGone(double now) {
    for (const auto& action : m_script.actions()) {
        if (action.trigger != InputScript::Trigger::Gone)
            continue;
        const bool shown = Showing(action.name);
        const size_t i = static_cast<size_t>(action.index - 1);
        // m_shown starts false, so something that has never been seen cannot be gone; it must show
        // in one frame and be missing in a later one.
        if (!shown && m_shown[i])
            Arm(action, now);
        m_shown[i] = shown;
    }
}

// Checks from the general to the particular and returns the first mismatch. The label may be null
// only when neither text nor pattern is expected, which is what lets the later checks use it
// directly.
std::string ScriptPlayer::CheckExpectation(const InputScript::Action& action) {
    std::string error;
    Engine::GameObject* control = InputDriver::FindControl(action.view, action.control, &error);
    if (!control)
        return error;
    if (!control->activeInHierarchy())
        return "it is hidden";
    const Engine::Text* label = control->GetComponent<Engine::Text>();
    if ((action.expectText || action.expectPattern) && !label)
        return "it has no text";
    if (action.expectText && label->text() != *action.expectText)
        return "it reads \"" + label->text() + "\", not \"" + *action.expectText + "\"";
    // regex_match needs the pattern to cover the whole label: "[0-9]+" accepts "120" but not "120
    // coins".
    if (action.expectPattern && !std::regex_match(label->text(), std::regex(*action.expectPattern)))
        return "it reads \"" + label->text() + "\", which does not match " + *action.expectPattern;
    if (action.expectSprite) {
        const Engine::Image* image = control->GetComponent<Engine::Image>();
        const Engine::Sprite* sprite = image ? image->sprite() : nullptr;
        const std::string shows = sprite ? sprite->name() : std::string("no sprite");
        if (shows != *action.expectSprite)
            return "it shows " + shows + ", not " + *action.expectSprite;
    }
    return {};
}

// A life lost is a crash; more lives (a new race, a revive) are none.
void ScriptPlayer::WatchCrashes(double now) {
    // The first call only records the life count, since m_lastLife is still -1. One drop can count
    // several crashes: with 2 so far and lives going from 3 to 1, from is 2 and m_crashes becomes
    // 4, so actions for crash 3 and crash 4 are both armed.
    const int life = GameData::life;
    if (m_lastLife >= 0 && life < m_lastLife) {
        const int from = m_crashes;
        m_crashes += m_lastLife - life;
        for (const auto& action : m_script.actions())
            if (action.trigger == InputScript::Trigger::Crash && action.crash > from &&
                action.crash <= m_crashes)
                Arm(action, now);
    }
    m_lastLife = life;
}

void ScriptPlayer::Update() {
    if (m_failed || m_quit)
        return;
    const double now = Engine::Time::unscaledTime();
    // A scripted key is down for one frame.
    for (Engine::Input::Key key : m_heldKeys)
        Engine::Input::SetKey(key, false);
    m_heldKeys.clear();
    // Runs before this frame's deeds, so a drag begun below is first advanced in the next frame.
    // It takes unscaled time, like the clock the due times use.
    m_input.Update(Engine::Time::unscaledDeltaTime());
    for (const auto& action : m_script.actions())
        if (action.trigger == InputScript::Trigger::At && now >= action.at)
            Arm(action, now);
    WatchViews(now);
    WatchCrashes(now);
    WatchControls(now);
    WatchGone(now);

    // Due actions in the order they became due, then in file order.
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    // The loop stops at the first entry not yet due, which the sort makes sufficient, and after a
    // failure or quit leaves the rest undone. The action pointer is copied out before its entry is
    // erased and stays valid because it points into m_script.
    while (!m_pending.empty() && m_pending.front().due <= now && !m_failed && !m_quit) {
        const InputScript::Action* action = m_pending.front().action;
        m_pending.erase(m_pending.begin());
        Do(*action);
    }
    // Still runs in the frame that failed or quit, so a screenshot asked for just before a quit
    // gets its first request. With frames 3, next goes 1, 2, 3 and the paths use indexes 0, 1, 2;
    // next is then 4 and the entry is erased. A single shot keeps its plain file name.
    for (Shot& shot : m_shots) {
        Engine::Screenshot::Request(
            shot.frames == 1
                ? shot.file
                : Engine::Screenshot::PathFor(shot.file, shot.next - 1, static_cast<size_t>(shot.frames)));
        ++shot.next;
    }
    std::erase_if(m_shots, [](const Shot& s) { return s.next > s.frames; });
}

void ScriptPlayer::Do(const InputScript::Action& action) {
    switch (action.deed) {
        case InputScript::Deed::Touch:
            m_input.Touch(action.point);
            break;
        case InputScript::Deed::Drag:
            m_input.BeginDrag(action.point, action.by, action.seconds);
            break;
        case InputScript::Deed::Click: {
            std::string error;
            Engine::GameObject* control = InputDriver::FindControl(action.view, action.control, &error);
            // The null test comes first so that Click is never given a missing control.
            if (!control || !InputDriver::Click(control, &error)) {
                m_failed = true;
                m_report.AddFailure("script action " + std::to_string(action.index) + ": cannot click '" +
                                    action.control + "' in " + action.view + ": " + error);
            }
            break;
        }
        case InputScript::Deed::Screenshot:
            m_shots.push_back({action.file, 1, action.frames});
            break;
        case InputScript::Deed::Key: {
            const Engine::Input::Key key = Engine::Input::KeyFromName(action.text);
            Engine::Input::SetKey(key, true);
            // Remembered so that the next Update can release it before any new deed is done.
            m_heldKeys.push_back(key);
            break;
        }
        case InputScript::Deed::Type:
            Engine::EventSystem::Instance().TextInput(action.text);
            break;
        case InputScript::Deed::Expect:
            // An empty string means the expectation holds; anything else is the reason put in the
            // failure.
            if (const std::string found = CheckExpectation(action); !found.empty()) {
                m_failed = true;
                m_report.AddFailure("script action " + std::to_string(action.index) + ": expected '" +
                                    action.control + "' in " + action.view + ": " + found);
            } else {
                // A script's reader sees which expectations were reached, not only which failed.
                Engine::Log::Info("script action " + std::to_string(action.index) + ": '" + action.control +
                                  "' in " + action.view + " as expected");
            }
            break;
        case InputScript::Deed::Quit:
            m_quit = true;
            break;
    }
}

}  // namespace TempoDrive
