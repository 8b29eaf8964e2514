#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Progress and completion of work that finishes on a later frame (asset and scene loads, requests).
// Shared between the producer and any number of waiters; completion callbacks run on the main thread.
class AsyncOperation {
public:
    AsyncOperation() = default;

    bool isDone() const { return m_done; }
    float progress() const { return m_progress; }
    void setProgress(float p) { m_progress = p; }
    // Runs at once when already done.
    void OnCompleted(std::function<void()> fn);
    // Called by the producer on the main thread.
    void Complete();

    // Scene loads: when false the load waits at progress 0.9 until set true.
    bool allowSceneActivation = true;

private:
    bool m_done = false;
    float m_progress = 0.0f;
    std::vector<std::function<void()>> m_callbacks;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Engine
