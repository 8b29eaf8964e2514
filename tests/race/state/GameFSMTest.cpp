/*
 * Drives the state machine with states that only write to a trace, so the order of enter, update
 * and exit calls can be compared as a list of strings. The fixture swaps the machine's own states
 * for three tracing ones and points a global at its trace vector. Tests then change state, update,
 * and check the trace together with the captured log and the observer's calls. One test outside
 * the fixture looks at the registrations a new machine starts with.
 */
#include "race/state/GameFSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/state/GameLoadState.h"
#include "race/state/GameSettlementState.h"
#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

// States that only record what the machine does to them.
std::vector<std::string>* g_trace = nullptr;

// The key is a template argument, so each alias below is a distinct type. The typed ChangeStatus
// and GetState calls in the tests rely on that to tell the states apart.
template <GameState Key>
class TraceState : public BaseGameState {
public:
    static constexpr GameState kKey = Key;
    explicit TraceState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}
    void OnEnter() override { Trace("enter "); }
    void OnUpdate() override { Trace("update "); }
    void OnExit() override { Trace("exit "); }

private:
    // Joins the verb and the key's name, giving for example "enter GameLoadState". With no trace
    // attached the call does nothing, so a state may be called outside a running test.
    static void Trace(const char* what) {
        if (g_trace)
            g_trace->push_back(what + std::string(EnumMemberName(kKey)));
    }
};
using Load = TraceState<GameState::GameLoadState>;
using Ready = TraceState<GameState::GameReadyState>;
using Running = TraceState<GameState::GameRunningState>;

class GameFSMTest : public ::testing::Test {
protected:
    // Empties the machine before adding the tracing states, because a second registration under a
    // taken key is refused. The loop runs over the enum's numbers from 0 to GameSettlementState,
    // so it relies on contiguous keys with that one last. The start key is skipped as it has no
    // state to remove.
    void SetUp() override {
        g_trace = &trace;
        // A machine whose states are the tracing ones.
        for (int i = 0; i <= static_cast<int>(GameState::GameSettlementState); ++i)
            if (static_cast<GameState>(i) != GameState::GameStartState)
                fsm.UnRegisteState(static_cast<GameState>(i));
        fsm.RegisteState(std::make_unique<Load>(&fsm));
        fsm.RegisteState(std::make_unique<Ready>(&fsm));
        fsm.RegisteState(std::make_unique<Running>(&fsm));
    }
    // The observer is shared by all machines and may hold references to a test's locals, so it is
    // cleared here. The trace pointer is dropped before the vector it points to is destroyed.
    void TearDown() override {
        GameFSM::SetObserver({});
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
    GameFSM fsm;
};

TEST(GameFSMRegistration, RegistersOneStateForEveryKeyButTheUnusedStart) {
    GameFSM fsm;
    EXPECT_EQ(fsm.currentState(), nullptr);
    EXPECT_FALSE(fsm.currentKey().has_value());
    EXPECT_NE(fsm.GetState<GameLoadState>(), nullptr);
    EXPECT_NE(fsm.GetState<GameSettlementState>(), nullptr);
    TestSupport::LogCapture log;
    // The start key exists in the enum but has no state, so the change is logged as missing and
    // the machine stays without a current state.
    fsm.ChangeStatus(GameState::GameStartState);
    EXPECT_TRUE(log.Contains("不存在状态: GameStartState"));
    EXPECT_EQ(fsm.currentState(), nullptr);
}

TEST_F(GameFSMTest, ChangesExitTheOldStateBeforeEnteringTheNewOneAndLogTheChange) {
    TestSupport::LogCapture log;
    std::vector<std::pair<std::string, std::string>> observed;
    GameFSM::SetObserver([&](std::optional<GameState> from, GameState to) {
        // On the first change there is no previous state, so from is empty and is recorded as an
        // empty string.
        observed.emplace_back(from ? EnumMemberName(*from) : "", EnumMemberName(to));
    });
    fsm.ChangeStatus<Load>();
    fsm.OnUpdate();
    fsm.ChangeStatus<Ready>();
    // The exit of the load state must stand before the entry of the ready state; comparing the
    // whole list also rules out extra calls.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter GameLoadState", "update GameLoadState",
                                               "exit GameLoadState", "enter GameReadyState"}));
    EXPECT_TRUE(log.Contains("状态切换: <b> => GameLoadState</b>"));
    EXPECT_TRUE(log.Contains("状态切换: <b>GameLoadState => GameReadyState</b>"));
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed[1], std::make_pair(std::string("GameLoadState"), std::string("GameReadyState")));
    EXPECT_NE(fsm.GetCurrentState<Ready>(), nullptr);
    EXPECT_EQ(fsm.GetCurrentState<Load>(), nullptr);
}

TEST_F(GameFSMTest, TheCurrentStateIsNeverReenteredFromItself) {
    fsm.ChangeStatus<Running>();
    // The capture begins after the first change, so that change's own log line does not spoil the
    // check for an empty log.
    TestSupport::LogCapture log;
    fsm.ChangeStatus<Running>();
    EXPECT_EQ(trace, (std::vector<std::string>{"enter GameRunningState"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameFSMTest, AChangeToAnUnregisteredStateIsLoggedAndTheCurrentStateStays) {
    fsm.ChangeStatus<Ready>();
    TestSupport::LogCapture log;
    fsm.ChangeStatus(GameState::GameEndState);
    EXPECT_TRUE(log.Contains("不存在状态: GameEndState"));
    EXPECT_EQ(fsm.currentKey(), GameState::GameReadyState);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter GameReadyState"}));
}

TEST_F(GameFSMTest, ASecondRegistrationOfAKeyIsRefusedAndTheFirstStays) {
    TestSupport::LogCapture log;
    auto* first = fsm.GetState<Load>();
    // SetUp already registered this key. The refused object is discarded, and the pointer
    // comparison below shows that the first one was not replaced.
    EXPECT_FALSE(fsm.RegisteState(std::make_unique<Load>(&fsm)));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(fsm.GetState<Load>(), first);
    // SetUp removed this state already, so a second removal finds nothing and logs it.
    fsm.UnRegisteState(GameState::GameRewardState);
    EXPECT_TRUE(log.Contains("不存在状态: GameRewardState"));
}

TEST_F(GameFSMTest, UpdatesGoOnlyToTheCurrentState) {
    // With no state entered yet an update must be harmless and reach none of the registered
    // states.
    fsm.OnUpdate();
    EXPECT_TRUE(trace.empty());
    fsm.ChangeStatus<Running>();
    fsm.OnUpdate();
    fsm.OnUpdate();
    EXPECT_EQ(trace, (std::vector<std::string>{"enter GameRunningState", "update GameRunningState",
                                               "update GameRunningState"}));
}

}  // namespace
