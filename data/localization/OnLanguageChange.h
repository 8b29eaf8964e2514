#pragma once

#include "framework/events/CallBack.h"
#include "framework/events/CallBackList.h"

namespace TempoDrive {

// Raised after the interface language changed; listeners take no argument and run in the order added.
class OnLanguageChange {
public:
    OnLanguageChange() = default;
    OnLanguageChange(const OnLanguageChange&) = delete;
    OnLanguageChange& operator=(const OnLanguageChange&) = delete;

    void AddListener(NimbusFramework::CallBack<> listener) {
        if (listener)
            m_listeners.Add(std::move(listener));
    }
    // Removes the last listener equal to this one.
    void RemoveListener(const NimbusFramework::CallBack<>& listener) { m_listeners.RemoveLast(listener); }
    int listenerCount() const { return static_cast<int>(m_listeners.count()); }

    void Invoke() const { m_listeners.Invoke(); }

private:
    NimbusFramework::CallBackList<> m_listeners;
};

}  // namespace TempoDrive
