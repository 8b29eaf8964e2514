/*
 * Sends touches through the real EventSystem at the surface that fills the race screen and checks
 * what reaches the race: the start of the race, steering through MoveController, and pausing.
 * SetUp builds a race with its own move controller and opens the HUD, and each test then picks the
 * race state it needs. Drag and Lift are separate so that a test can look at the steering while
 * the finger is still down.
 */
#include "screens/hud/UIOperation.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "race/manager/GameManager.h"
#include "race/state/GameEndState.h"
#include "race/state/GameFSM.h"
#include "race/state/GameReadyState.h"
#include "race/state/GameRunningState.h"
#include "race/vehicle/MoveController.h"
#include "screens/hud/GamePauseView.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class UIOperationTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        race = MakeRace();
        // The tests read steering back through race->move, so a controller has to be attached
        // before any drag.
        race->move = Engine::GameObject::Create("Move")->AddComponent<MoveController>();
        hud = OpenNow<GameView>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use hud and
        // surface without checking them again.
        ASSERT_NE(hud, nullptr);
        surface = Child(hud, "Operation")->GetComponent<UIOperation>();
        ASSERT_NE(surface, nullptr);
    }
    // The free middle of the screen, where the waiting vehicle is.
    glm::vec2 Middle() const { return Engine::Canvas::screenSize() * 0.5f; }
    // A finger pressed at from and moved by dx pixels in steps, then lifted.
    void Drag(glm::vec2 from, float dx, int steps = 6) {
        auto& events = Engine::EventSystem::Instance();
        events.PointerDown(0, from);
        Frames(1);
        // Each position is measured from the press point, not from the previous step: with dx = 60
        // and 6 steps the finger is at +10, +20 up to +60. A frame runs after every move so the
        // game sees a gradual drag.
        for (int i = 1; i <= steps; ++i) {
            events.PointerMove(0, from + glm::vec2(dx * i / steps, 0.0f));
            Frames(1);
        }
        // The finger is still down here. The end point is kept for Lift, which has to follow
        // before the next Drag because both use pointer 0.
        lifted = from + glm::vec2(dx, 0.0f);
    }
    void Lift() {
        Engine::EventSystem::Instance().PointerUp(0, lifted);
        Frames(1);
    }

    GameManager* race = nullptr;
    GameView* hud = nullptr;
    UIOperation* surface = nullptr;
    glm::vec2 lifted{0.0f};
};

TEST_F(UIOperationTest, TheFirstTouchInTheReadyStateStartsTheRaceOnce) {
    race->fsm->ChangeStatus<GameReadyState>();
    auto* ready = race->fsm->GetCurrentState<GameReadyState>();
    ASSERT_NE(ready, nullptr);
    Engine::EventSystem::Instance().ClickAt(Middle());
    EXPECT_TRUE(surface->_isClick);
    EXPECT_TRUE(ready->_isGameStart);
    EXPECT_FALSE(ActiveAt(hud, "Menu"));  // the lobby made way for the HUD
    // The second tap lands in the same place; the event count of 1 shows that it did not start the
    // race again.
    Engine::EventSystem::Instance().ClickAt(Middle());
    EXPECT_EQ(CountEvents("ue", "ue_action", "game_start_click"), 1);
}

TEST_F(UIOperationTest, ATouchOutsideTheReadyStateStartsNothing) {
    // No state is entered after SetUp, so this tap arrives outside the ready state and the lobby
    // menu has to stay.
    Engine::EventSystem::Instance().ClickAt(Middle());
    EXPECT_FALSE(surface->_isClick);
    EXPECT_TRUE(ActiveAt(hud, "Menu"));
}

TEST_F(UIOperationTest, DragsSteerByTheirShareOfTheScreenWidthAndEndingSendsZero) {
    // The distance is a share of the screen width, so the bound of 0.6 does not depend on the
    // resolution of the test screen.
    Drag(Middle(), Engine::Canvas::screenSize().x * 0.1f);
    const float right = race->move->targetValue();
    EXPECT_GT(right, 0.6f);
    EXPECT_EQ(race->move->moveDir(), MoveController::MoveDir::Right);
    // _beginX holds a value only while a finger is down; lifting puts it back to zero and the
    // direction back to Middle.
    EXPECT_NE(surface->_beginX, 0.0f);
    Lift();
    EXPECT_FLOAT_EQ(surface->_beginX, 0.0f);
    EXPECT_EQ(race->move->moveDir(), MoveController::MoveDir::Middle);

    Drag(Middle(), -Engine::Canvas::screenSize().x * 0.1f);
    EXPECT_EQ(race->move->moveDir(), MoveController::MoveDir::Left);
    // The margin of 0.01 allows a target equal to the current value, but not one clearly to the
    // right of it.
    EXPECT_LT(race->move->targetValue(), race->move->currentValue() + 0.01f);
    Lift();
}

TEST_F(UIOperationTest, TheEndAnimationIgnoresDrags) {
    race->fsm->ChangeStatus<GameEndState>();
    // Read after the state change, so that only the drag could make the two values differ.
    const float before = race->move->targetValue();
    Drag(Middle(), Engine::Canvas::screenSize().x * 0.2f);
    EXPECT_FLOAT_EQ(race->move->targetValue(), before);
    EXPECT_EQ(race->move->moveDir(), MoveController::MoveDir::Middle);
    Lift();
}

// In the race the HUD's pause button takes a tap at its centre, over the input surface that fills the
// screen; everywhere else, the score, the lives and the boost gauge included, a drag still steers.
TEST_F(UIOperationTest, InTheRaceThePauseButtonTakesItsTapAndDragsOverTheRestOfTheHudSteer) {
    // The race is started by a tap first, which hides the lobby menu, and only then is the running
    // state entered.
    race->fsm->ChangeStatus<GameReadyState>();
    Engine::EventSystem::Instance().ClickAt(Middle());
    race->fsm->ChangeStatus<GameRunningState>();
    Frames(40);  // the HUD has faded in

    ASSERT_TRUE(Click(hud, "Game/BtnPause"));
    // Gives the pause view up to ten frames to open and stops as soon as it has.
    for (int i = 0; i < 10 && !IsOpen<GamePauseView>(); ++i)
        Frames(1);
    EXPECT_TRUE(race->isGamePause);
    ASSERT_TRUE(IsOpen<GamePauseView>());
    ASSERT_TRUE(Click(ui->Get<GamePauseView>(), "Main/BtnContinue"));
    EXPECT_FALSE(race->isGamePause);

    const float width = Engine::Canvas::screenSize().x;
    for (const char* over :
         {"Game/TopBar/TxtScore", "Game/Lifes", "Game/Charge", "Game/TopBar/NormalProgress"}) {
        SCOPED_TRACE(over);
        glm::vec2 from{0.0f};
        // The drag starts at the centre of the HUD element itself, so an element that swallowed
        // the touch would leave the direction at Middle.
        ASSERT_TRUE(Engine::EventSystem::ScreenCenterOf(Child(hud, over), from));
        Drag(from, width * 0.1f);
        EXPECT_EQ(race->move->moveDir(), MoveController::MoveDir::Right);
        Lift();
        EXPECT_EQ(race->move->moveDir(), MoveController::MoveDir::Middle);
    }
    // None of the four drags may have counted as a tap on the pause button.
    EXPECT_FALSE(race->isGamePause);
}

}  // namespace
}  // namespace ScreenTests
