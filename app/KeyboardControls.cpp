/*
 * Turns the keyboard into button presses, lane shifts and pausing, polled once per Update call.
 * Escape and space or Enter go first to the view on top, where a button is searched by name and
 * pressed; the race is reached only when no such view is open. Nothing is kept between frames:
 * each handler asks the UI system and GameManager::Instance afresh, so a key handled earlier in an
 * Update can change what a later one finds.
 */
#include "app/KeyboardControls.h"

#include <deque>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/view/BaseView.h"
#include "framework/view/UISystem.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameReadyState.h"
#include "race/vehicle/MoveController.h"

namespace TempoDrive {

namespace {

using Key = Engine::Input::Key;

bool Pressed(std::initializer_list<Key> keys) {
    for (Key key : keys)
        if (Engine::Input::GetKeyDown(key))
            return true;
    return false;
}

// Accepts null, so the result of GetComponent can be passed straight in. A button under a hidden
// parent fails too, since the whole hierarchy must be active.
bool Usable(Engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

// Breadth first, so a view's own buttons come before those of pages nested in it.
Engine::Button* FindButton(Engine::GameObject* root, std::initializer_list<const char*> names) {
    // The names form the outer loop, so their order outranks depth: a usable BtnClose deep in the
    // tree beats a BtnReturn at the root. A node with the right name but no usable button does not
    // end the search.
    for (const char* name : names) {
        std::deque<Engine::Transform*> queue{root->transform()};
        while (!queue.empty()) {
            Engine::Transform* node = queue.front();
            queue.pop_front();
            if (node->gameObject()->name() == name) {
                auto* button = node->gameObject()->GetComponent<Engine::Button>();
                if (Usable(button))
                    return button;
            }
            for (int i = 0; i < node->childCount(); ++i)
                queue.push_back(node->GetChild(i));
        }
    }
    return nullptr;
}

bool Ignored(const std::string& view) {
    return view == "GameView" || view == "TipsView" || view == "LoadingView";
}

// Without a race manager the state is nullopt, which equals neither state, so the answer is false.
bool RaceRunning(const GameManager* race) {
    const std::optional<GameState> state = race ? race->gameState() : std::nullopt;
    return state == GameState::GameRunningState || state == GameState::GameInterludeState;
}

}  // namespace

NimbusFramework::BaseView* KeyboardControls::TopView() {
    auto* ui = NimbusFramework::UISystem::Instance();
    if (!ui)
        return nullptr;
    NimbusFramework::BaseView* top = nullptr;
    for (const std::string& name : ui->openViewNames()) {
        if (Ignored(name))
            continue;
        NimbusFramework::BaseView* view = ui->Get(name);
        if (!view || !view->gameObject()->activeInHierarchy())
            continue;
        // With >= a later name replaces an earlier one on the same layer: layers 1, 2, 2 give the
        // third view.
        if (!top || static_cast<int>(view->layer) >= static_cast<int>(top->layer))
            top = view;
    }
    return top;
}

Engine::Button* KeyboardControls::BackButton(NimbusFramework::BaseView* view) {
    if (!view)
        return nullptr;
    return FindButton(view->gameObject(), {"BtnClose", "BtnReturn", "BtnContinue", "BtnCancel", "BtnBack"});
}

Engine::Button* KeyboardControls::ConfirmButton(NimbusFramework::BaseView* view) {
    if (!view)
        return nullptr;
    // A selection outside the view is passed over, so the key cannot press a button lying beneath
    // the view on top.
    if (Engine::GameObject* selected = Engine::EventSystem::Instance().currentSelectedGameObject()) {
        auto* button = selected->GetComponent<Engine::Button>();
        if (Usable(button) && selected->transform()->IsChildOf(view->transform()))
            return button;
    }
    if (Engine::Button* button = FindButton(
            view->gameObject(), {"BtnConfirm", "BtnContinue", "BtnClaim", "BtnGet", "BtnRetry", "BtnStart"}))
        return button;
    return BackButton(view);
}

void KeyboardControls::Update() {
    if (Pressed({Key::Escape}))
        OnBack();
    if (Pressed({Key::Space, Key::Enter}))
        OnConfirm();
    if (Pressed({Key::Left, Key::A}))
        OnLane(-1);
    if (Pressed({Key::Right, Key::D}))
        OnLane(1);
}

void KeyboardControls::OnBack() {
    if (NimbusFramework::BaseView* view = TopView()) {
        if (Engine::Button* back = BackButton(view))
            back->Press();
        // Returns even when the view has no usable back button, so Escape does not pause the race
        // underneath it.
        return;
    }
    GameManager* race = GameManager::Instance;
    if (RaceRunning(race) && !race->isGamePause)
        race->OpenPauseView();
}

void KeyboardControls::OnConfirm() {
    if (NimbusFramework::BaseView* view = TopView()) {
        if (Engine::Button* button = ConfirmButton(view))
            button->Press();
        return;
    }
    GameManager* race = GameManager::Instance;
    if (!race || !race->fsm)
        return;
    // TopView skips GameView, so its presence has to be asked for separately before the race may
    // start.
    auto* ui = NimbusFramework::UISystem::Instance();
    if (!ui || !ui->Contains("GameView"))
        return;
    if (GameReadyState* lobby = race->fsm->GetCurrentState<GameReadyState>())
        lobby->StartGame();
}

void KeyboardControls::OnLane(int direction) {
    GameManager* race = GameManager::Instance;
    if (!RaceRunning(race) || race->isGamePause || !race->move || TopView())
        return;
    race->move->ShiftLane(direction);
}

}  // namespace TempoDrive
