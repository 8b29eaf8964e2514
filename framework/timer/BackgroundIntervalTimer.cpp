/*
 * Runs the tick loop on a thread that sleeps on a condition variable, so the destructor can cut a
 * wait short. The two sides meet in the shared State, whose stop flag is written and read under
 * its mutex.
 */
#include "framework/timer/BackgroundIntervalTimer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace NimbusFramework {

struct BackgroundIntervalTimer::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
};

BackgroundIntervalTimer::BackgroundIntervalTimer(int intervalMs, std::function<void()> tick)
    : m_intervalMs(intervalMs < 1 ? 1 : intervalMs), m_state(std::make_shared<State>()) {
    // The thread owns a share of the state so it can outlive this object when stopped from inside a tick.
    m_thread = std::thread(
        [state = m_state, interval = std::chrono::milliseconds(m_intervalMs), tick = std::move(tick)] {
            std::unique_lock lock(state->mutex);
            // wait_for returns the value of stop: a time-out gives false and runs a tick, while a
            // stop set during a tick is seen here before the next wait.
            while (!state->wake.wait_for(lock, interval, [&] { return state->stop; })) {
                // Held during the tick, the mutex would block a destructor called from inside it.
                lock.unlock();
                tick();
                lock.lock();
            }
        });
}

BackgroundIntervalTimer::~BackgroundIntervalTimer() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stop = true;
    }
    m_state->wake.notify_all();
    // A thread cannot join itself.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

}  // namespace NimbusFramework
