/*
 * Keeps the callbacks that MusicManager::Play runs with a song id once a preview has started, and
 * that MusicManager::Clear removes.
 */
#pragma once

#include <string>

#include "framework/events/CallBack.h"
#include "framework/events/CallBackList.h"

namespace TempoDrive {

// Raised by the catalogue with the song id whenever a preview starts playing.
class ChangeMusicEvent {
public:
    using Listener = NimbusFramework::CallBack<std::string>;

    ChangeMusicEvent() = default;
    ChangeMusicEvent(const ChangeMusicEvent&) = delete;
    ChangeMusicEvent& operator=(const ChangeMusicEvent&) = delete;

    // An empty callback is dropped, so Invoke never meets one.
    void AddListener(Listener listener) {
        if (listener)
            m_listeners.Add(std::move(listener));
    }
    // A listener added twice stays registered once after one removal.
    void RemoveListener(const Listener& listener) { m_listeners.RemoveLast(listener); }
    void RemoveAllListeners() { m_listeners.Clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.count()); }
    void Invoke(const std::string& musicID) const { m_listeners.Invoke(musicID); }

private:
    NimbusFramework::CallBackList<std::string> m_listeners;
};

}  // namespace TempoDrive
