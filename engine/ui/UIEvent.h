#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A control's event (a button's onClick, a slider's onValueChanged). Listeners run in the order they
// were added; a listener may add or remove listeners (the change applies from the next Invoke).
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        int id = ++m_nextId;
        m_listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (it->first == id) {
                m_listeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    size_t listenerCount() const { return m_listeners.size(); }

    void Invoke(Args... args) const {
        auto snapshot = m_listeners;
        for (auto& [id, fn] : snapshot)
            if (fn)
                fn(args...);
    }

private:
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextId = 0;
};

}  // namespace Engine
