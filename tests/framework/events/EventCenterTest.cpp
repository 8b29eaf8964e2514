/*
 * Exercises a global event table keyed by enum values, where the first listener fixes an event's
 * argument types and the removal of the last one deletes the event. Listeners append to a shared
 * list of strings, so a single comparison checks who ran, in what order and with which argument.
 * Misuse throws a FrameworkException whose exact text is compared through MessageOf. Broadcasts
 * are synchronous, so results can be read on the next line.
 */
#include "framework/events/EventCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/FrameworkException.h"
#include "framework/events/EventName.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using NimbusFramework::CallBack;
using NimbusFramework::EventCenter;
using NimbusFramework::FrameworkException;
using NimbusFramework::MakeCallBack;
using TempoDrive::EventName;

namespace {

// A second key type, so that the same number can occur in two enumerations.
enum class OtherEvent { Five = 5, Six = 6 };

// Holds a pointer to a list it does not own; the id tells two listeners on the same method apart
// in the recorded calls.
struct Listener {
    std::vector<std::string>* calls;
    std::string id;
    void OnRun() { calls->push_back(id + ".run"); }
    void OnSelect(int v) { calls->push_back(id + ".select" + std::to_string(v)); }
    void OnPair(int a, const std::string& b) { calls->push_back(id + ".pair" + std::to_string(a) + b); }
};

// Turns a thrown error into text that can be compared. A call that throws nothing gives a marker
// no expected message equals, and other exception types pass through and fail the test.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FrameworkException& e) {
        return e.what();
    }
    return "<no error>";
}

class EventCenterTest : public TestSupport::GameFixture {
protected:
    // Declared before the listeners, which store its address, so it is built first and destroyed
    // last.
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
};

TEST_F(EventCenterTest, ListenersRunInOrderAndAFreshCallBackOnTheSameMethodRemovesOne) {
    EventCenter::AddListener(EventName::SelectVehicle, CallBack<int>(&a, &Listener::OnSelect));
    EventCenter::AddListener(EventName::SelectVehicle, MakeCallBack(&b, &Listener::OnSelect));
    EventCenter::AddListener(EventName::SelectVehicle, CallBack<int>(&a, &Listener::OnSelect));
    EventCenter::Broadcast(EventName::SelectVehicle, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.select7", "b.select7", "a.select7"}));

    // The last occurrence goes: a, b remain in that order.
    EventCenter::RemoveListener(EventName::SelectVehicle, CallBack<int>(&a, &Listener::OnSelect));
    calls.clear();
    EventCenter::Broadcast(EventName::SelectVehicle, 8);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.select8", "b.select8"}));

    // Removing something that is not there changes nothing.
    Listener stranger{&calls, "x"};
    // Same method but another object, so it matches nothing. This is no error, because the event
    // exists and has the same type.
    EventCenter::RemoveListener(EventName::SelectVehicle, CallBack<int>(&stranger, &Listener::OnSelect));
    EXPECT_EQ(EventCenter::EventCount(), 1);

    EventCenter::RemoveListener(EventName::SelectVehicle, CallBack<int>(&a, &Listener::OnSelect));
    EventCenter::RemoveListener(EventName::SelectVehicle, CallBack<int>(&b, &Listener::OnSelect));
    // The event itself goes with its last listener, which is why one more removal throws instead
    // of being ignored.
    EXPECT_EQ(EventCenter::EventCount(), 0);
    EXPECT_EQ(MessageOf([&] {
                  EventCenter::RemoveListener(EventName::SelectVehicle,
                                              CallBack<int>(&b, &Listener::OnSelect));
              }),
              "移除监听错误：没有事件码SelectVehicle");
}

TEST_F(EventCenterTest, LambdaListenersAreRemovedThroughTheirOwnCallBackOnly) {
    int hits = 0;
    // A lambda has no object and method to compare, so the CallBack must be kept: the same one
    // matches again, while a new one made from identical code does not.
    CallBack<> first([&] { ++hits; });
    CallBack<> second([&] { hits += 10; });
    EventCenter::AddListener(EventName::GameRun, first);
    EventCenter::AddListener(EventName::GameRun, second);
    EventCenter::RemoveListener(EventName::GameRun, CallBack<>([&] { ++hits; }));  // a different lambda
    EventCenter::Broadcast(EventName::GameRun);
    // 1 + 10: both listeners ran, so the removal above matched neither. After first is removed,
    // only 10 more are added.
    EXPECT_EQ(hits, 11);
    EventCenter::RemoveListener(EventName::GameRun, first);
    EventCenter::Broadcast(EventName::GameRun);
    EXPECT_EQ(hits, 21);
}

TEST_F(EventCenterTest, MisuseFailsWithTheFixedMessages) {
    // These two listeners fix the types the cases below clash with: no argument for GameRun, one
    // int for SelectVehicle.
    EventCenter::AddListener(EventName::GameRun, CallBack<>(&a, &Listener::OnRun));
    EventCenter::AddListener(EventName::SelectVehicle, CallBack<int>(&a, &Listener::OnSelect));

    struct Case {
        const char* what;
        std::function<void()> action;
        std::string message;
    };
    // Types must match exactly: a float sent to an int event is refused, not converted. The
    // actions are only stored here and run in the loop below.
    const std::vector<Case> cases = {
        {"add another type",
         [&] { EventCenter::AddListener(EventName::GameRun, CallBack<int>(&b, &Listener::OnSelect)); },
         "尝试为事件GameRun添加不同类型的委托，当前事件所对应的委托是CallBack，要添加的委托类型为CallBack<"
         "int>"},
        {"add two arguments",
         [&] {
             EventCenter::AddListener(EventName::SelectVehicle,
                                      CallBack<int, std::string>(&b, &Listener::OnPair));
         },
         "尝试为事件SelectVehicle添加不同类型的委托，当前事件所对应的委托是CallBack<int>，要添加的委托类型为"
         "CallBack<int, std::string>"},
        {"remove from an event without listeners",
         [&] { EventCenter::RemoveListener(EventName::GamePause, CallBack<>(&a, &Listener::OnRun)); },
         "移除监听错误：没有事件码GamePause"},
        {"remove another type",
         [&] { EventCenter::RemoveListener(EventName::SelectVehicle, CallBack<>(&a, &Listener::OnRun)); },
         "移除监听错误：尝试为事件SelectVehicle移除不同类型的委托，当前委托类型为CallBack<int>"
         "，要移除的委托类型为"
         "CallBack"},
        {"broadcast without the argument", [&] { EventCenter::Broadcast(EventName::SelectVehicle); },
         "广播事件错误：事件SelectVehicle对应委托具有不同的类型"},
        {"broadcast another argument type", [&] { EventCenter::Broadcast(EventName::SelectVehicle, 1.5f); },
         "广播事件错误：事件SelectVehicle对应委托具有不同的类型"},
        {"broadcast an argument to a no-argument event",
         [&] { EventCenter::Broadcast(EventName::GameRun, 3); },
         "广播事件错误：事件GameRun对应委托具有不同的类型"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageOf(c.action), c.message) << c.what;

    // The failed additions left both events as they were.
    EXPECT_EQ(EventCenter::EventCount(), 2);
    calls.clear();
    EventCenter::Broadcast(EventName::GameRun);
    EventCenter::Broadcast(EventName::SelectVehicle, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.run", "a.select2"}));
}

TEST_F(EventCenterTest, KeysOfDifferentEnumerationsWithTheSameNumberAreDifferentEvents) {
    EventCenter::AddListener(EventName::SelectVehicle, CallBack<int>(&a, &Listener::OnSelect));
    // Takes no argument, unlike the listener on SelectVehicle, so if the two keys shared an entry
    // this addition would throw.
    EventCenter::AddListener(OtherEvent::Five, CallBack<>(&b, &Listener::OnRun));
    EXPECT_EQ(EventCenter::EventCount(), 2);
    EventCenter::Broadcast(OtherEvent::Five);
    EventCenter::Broadcast(EventName::SelectVehicle, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.run", "a.select4"}));

    // Without registered names a key prints as its number; registered, as the name.
    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(OtherEvent::Five, 1); }),
              "广播事件错误：事件5对应委托具有不同的类型");
    NimbusFramework::EnumNames<OtherEvent>::Register(OtherEvent::Six, "Six");
    EXPECT_EQ(
        MessageOf([&] { EventCenter::RemoveListener(OtherEvent::Six, CallBack<>(&b, &Listener::OnRun)); }),
        "移除监听错误：没有事件码Six");
}

TEST_F(EventCenterTest, BroadcastWithoutListenersDoesNothing) {
    // Without listeners no type is fixed, so broadcasts with or without an argument are accepted.
    // The broadcasts must not create an entry either.
    EXPECT_NO_THROW(EventCenter::Broadcast(EventName::UnlockVehicle));
    EXPECT_NO_THROW(EventCenter::Broadcast(EventName::SelectTyreSkin, 3));
    EXPECT_EQ(EventCenter::EventCount(), 0);
}

TEST_F(EventCenterTest, ABroadcastRunsTheListenersItStartedWithWhenOneRemovesItself) {
    // Declared first and assigned afterwards, so the lambda can capture it by reference and find
    // its own CallBack when it runs. It has to outlive the broadcasts.
    CallBack<> self;
    self = CallBack<>([&] {
        calls.push_back("self");
        EventCenter::RemoveListener(EventName::ShowFirework, self);
    });
    EventCenter::AddListener(EventName::ShowFirework, self);
    EventCenter::Broadcast(EventName::ShowFirework);  // removes the event's only listener mid-call
    EXPECT_EQ(EventCenter::EventCount(), 0);

    EventCenter::AddListener(EventName::ShowFirework, self);
    EventCenter::AddListener(EventName::ShowFirework, CallBack<>(&a, &Listener::OnRun));
    EventCenter::Broadcast(EventName::ShowFirework);
    EventCenter::Broadcast(EventName::ShowFirework);
    // The first broadcast gives self, the second self and a.run, the third a.run alone. In the
    // second, a is neither skipped nor run twice although the list shrinks during the call.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "self", "a.run", "a.run"}));
}

TEST_F(EventCenterTest, AnErrorInAListenerStopsTheRestAndReachesTheBroadcaster) {
    // Added first, so that a stands behind the failure and must not be reached.
    EventCenter::AddListener(EventName::GameRun, CallBack<>([] { throw std::runtime_error("boom"); }));
    EventCenter::AddListener(EventName::GameRun, CallBack<>(&a, &Listener::OnRun));
    EXPECT_THROW(EventCenter::Broadcast(EventName::GameRun), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, PrintWritesOneLineWithEveryEventAndListener) {
    EventCenter::AddListener(EventName::GameRun, CallBack<>(&a, &Listener::OnRun));
    EventCenter::AddListener(EventName::GameRun, CallBack<>(&b, &Listener::OnRun));
    TestSupport::LogCapture log;
    EventCenter::Print();
    // The whole report is one log entry with line breaks inside it: a heading, then a line for the
    // event and one for each of its two listeners.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "<color=red>[Event]</color> EventAmount:1\n"
              "<color=green>GameRun    reference:2</color>\n"
              "------Listener\n"
              "------Listener\n");
}

}  // namespace
