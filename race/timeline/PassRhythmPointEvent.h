/*
 * Passes a beat index and its kind from the music timeline to registered listeners. Registration
 * and Invoke work on one private callback list, and copying is deleted, so a listener has to
 * register on the very object that fires.
 */
#pragma once

#include "data/music/PressKeyType.h"
#include "framework/events/CallBack.h"
#include "framework/events/CallBackList.h"

namespace TempoDrive {

// Fired by the music timeline once per beat: (beat index, kind).
class PassRhythmPointEvent {
public:
    using Listener = NimbusFramework::CallBack<int, PressKeyType>;

    PassRhythmPointEvent() = default;
    PassRhythmPointEvent(const PassRhythmPointEvent&) = delete;
    PassRhythmPointEvent& operator=(const PassRhythmPointEvent&) = delete;

    void AddListener(Listener listener) {
        // An empty callback is dropped here, so it does not count in listenerCount.
        if (listener)
            m_listeners.Add(std::move(listener));
    }
    void RemoveListener(const Listener& listener) { m_listeners.RemoveLast(listener); }
    void RemoveAllListeners() { m_listeners.Clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.count()); }
    void Invoke(int index, PressKeyType kind) const { m_listeners.Invoke(index, kind); }

private:
    NimbusFramework::CallBackList<int, PressKeyType> m_listeners;
};

}  // namespace TempoDrive
