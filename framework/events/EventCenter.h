#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/events/CallBack.h"
#include "framework/events/CallBackList.h"
#include "framework/events/EventDelegate.h"
#include "framework/events/EventKey.h"

namespace NimbusFramework {

// The process-wide event bus, keyed by enumeration values. One event holds listeners of exactly one
// CallBack type at a time; misuse throws FrameworkException with the fixed messages below. Main thread
// only; nothing is locked and nothing is caught here.
//
//   EventCenter::AddListener(EventName::SelectVehicle, CallBack<int>(this, &Garage::OnSelect));
//   EventCenter::Broadcast(EventName::SelectVehicle, vehicleId);        // Args deduced: int
//   EventCenter::RemoveListener(EventName::SelectVehicle, CallBack<int>(this, &Garage::OnSelect));
//
// Broadcast's argument types must be exactly the listeners' (a string literal is a const char*, not a
// std::string; write Broadcast<std::string>(...) or pass a std::string).
class EventCenter {
public:
    template <class... Args>
    static void AddListener(const EventKey& eventType, CallBack<Args...> callBack) {
        auto& slot = OnListenerAdding(eventType, typeid(CallBackList<Args...>), &CallBack<Args...>::TypeName);
        if (!callBack) {
            OnListenerRemoved(eventType);  // nothing to add: do not leave an empty entry behind
            return;
        }
        if (!slot)
            slot = std::make_unique<CallBackList<Args...>>();
        static_cast<CallBackList<Args...>&>(*slot).Add(std::move(callBack));
    }

    template <class... Args>
    static void RemoveListener(const EventKey& eventType, const CallBack<Args...>& callBack) {
        auto& slot =
            OnListenerRemoving(eventType, typeid(CallBackList<Args...>), &CallBack<Args...>::TypeName);
        static_cast<CallBackList<Args...>&>(*slot).RemoveLast(callBack);
        OnListenerRemoved(eventType);
    }

    template <class... Args>
    static void Broadcast(const EventKey& eventType, Args... args) {
        std::unique_ptr<EventDelegate>* slot = Find(eventType);
        if (!slot)
            return;  // nobody listens: normal
        auto* list = dynamic_cast<CallBackList<Args...>*>(slot->get());
        if (!list || list->empty())
            BroadcastTypeError(eventType);
        // A listener may add or remove listeners, even the event itself: run the list as it was.
        std::shared_ptr<const typename CallBackList<Args...>::List> listeners = list->Snapshot();
        for (const auto& callBack : *listeners)
            callBack(args...);
    }

    static int EventCount();
    // One log line: the number of events, then each event with its listener count and targets.
    static void Print();
    static void Clear();

private:
    struct Entry {
        EventKey key;
        std::unique_ptr<EventDelegate> listeners;  // null: the event's delegate is empty
    };
    using TypeNameFn = std::string (*)();

    // m_EventTable, in the order events got their first listener.
    static std::vector<Entry>& m_EventTable();
    static std::unique_ptr<EventDelegate>* Find(const EventKey& eventType);
    static std::unique_ptr<EventDelegate>& OnListenerAdding(const EventKey& eventType,
                                                            const std::type_info& type, TypeNameFn typeName);
    static std::unique_ptr<EventDelegate>& OnListenerRemoving(const EventKey& eventType,
                                                              const std::type_info& type,
                                                              TypeNameFn typeName);
    static void OnListenerRemoved(const EventKey& eventType);
    [[noreturn]] static void BroadcastTypeError(const EventKey& eventType);
};

}  // namespace NimbusFramework
