#pragma once

#include "framework/events/CallBack.h"
#include "framework/events/CallBackList.h"

namespace NimbusFramework {

// A bindable value's change event: listeners taking the new value, called in the order they were added.
//   coins.onValueChange().AddListener(CallBack<int>(this, &CoinLabel::OnCoins));
template <class T>
class OnValueChangeEvent {
public:
    OnValueChangeEvent() = default;
    OnValueChangeEvent(const OnValueChangeEvent&) = delete;
    OnValueChangeEvent& operator=(const OnValueChangeEvent&) = delete;

    void AddListener(CallBack<T> listener) {
        if (listener)
            m_listeners.Add(std::move(listener));
    }
    // Removes the last listener equal to this one (same method on the same object); others stay.
    void RemoveListener(const CallBack<T>& listener) { m_listeners.RemoveLast(listener); }
    void RemoveAllListeners() { m_listeners.Clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.count()); }

    void Invoke(T value) const { m_listeners.Invoke(value); }

private:
    CallBackList<T> m_listeners;
};

}  // namespace NimbusFramework
