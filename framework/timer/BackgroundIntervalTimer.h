#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace NimbusFramework {

// Runs tick on its own thread every intervalMs milliseconds (measured from the end of the previous tick)
// until destroyed. Destroying it waits for a tick in progress, except from inside a tick, where the
// thread is left to finish that tick and end by itself.
class BackgroundIntervalTimer {
public:
    BackgroundIntervalTimer(int intervalMs, std::function<void()> tick);
    ~BackgroundIntervalTimer();
    BackgroundIntervalTimer(const BackgroundIntervalTimer&) = delete;
    BackgroundIntervalTimer& operator=(const BackgroundIntervalTimer&) = delete;

    int intervalMs() const { return m_intervalMs; }

private:
    struct State;
    int m_intervalMs;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

}  // namespace NimbusFramework
