/*
 * Holds callbacks until the work is done, then runs them in registration order.
 */
#include "engine/core/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (m_done) {
        fn();
        return;
    }
    m_callbacks.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (m_done)
        return;
    m_done = true;
    m_progress = 1.0f;
    // Taken into a local, so a callback may release the operation itself.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& cb : callbacks)
        cb();
}

}  // namespace Engine
