/*
 * Checks that handlers may remove themselves, remove others and add new ones in the middle of
 * SplineEvent's Invoke.
 */
#include "engine/spline/SplineEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

TEST(SplineEventTest, HandlersMayChangeTheListWhileItIsInvoked) {
    SplineEvent<int> event;
    std::vector<std::string> calls;
    int second = 0;
    int added = 0;
    // The lambda captures first by reference while it is still being initialised; that works
    // because it is read only in Invoke, after Add has returned.
    const int first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(first);   // itself
        event.Remove(second);  // one not called yet
        added = event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    EXPECT_EQ(event.count(), 3u);

    event.Invoke(1);
    // A handler removed before its turn is skipped, and one added during the call waits for the
    // next Invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third 2", "added 2"}));
    EXPECT_TRUE(event.Remove(added));
    EXPECT_FALSE(event.Remove(added));
    EXPECT_EQ(event.Add(nullptr), 0);
    event.Clear();
    EXPECT_EQ(event.count(), 0u);
}

}  // namespace
