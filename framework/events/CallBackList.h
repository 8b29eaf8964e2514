#pragma once

#include <memory>
#include <vector>

#include "framework/events/CallBack.h"
#include "framework/events/EventDelegate.h"

namespace NimbusFramework {

// An ordered list of listeners of one type, called in the order they were added. The list is replaced,
// never changed in place, so a call already under way keeps the listeners it started with even when one
// of them adds or removes listeners.
template <class... Args>
class CallBackList final : public EventDelegate {
public:
    using List = std::vector<CallBack<Args...>>;

    void Add(CallBack<Args...> callBack) {
        auto next = std::make_shared<List>(*m_list);
        next->push_back(std::move(callBack));
        m_list = std::move(next);
    }

    // Removes the last listener equal to callBack; false when there is none.
    bool RemoveLast(const CallBack<Args...>& callBack) {
        for (size_t i = m_list->size(); i-- > 0;) {
            if ((*m_list)[i] == callBack) {
                auto next = std::make_shared<List>(*m_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_list = std::move(next);
                return true;
            }
        }
        return false;
    }

    void Clear() { m_list = std::make_shared<const List>(); }

    // Calls every listener; an exception from one stops the rest and propagates.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = m_list;
        for (const auto& callBack : *snapshot)
            callBack(args...);
    }

    // The listeners as they are now; stays valid while the list changes or goes away.
    std::shared_ptr<const List> Snapshot() const { return m_list; }

    bool empty() const { return m_list->empty(); }
    size_t count() const override { return m_list->size(); }
    std::string typeName() const override { return CallBack<Args...>::TypeName(); }
    std::vector<std::string> targets() const override {
        std::vector<std::string> out;
        for (const auto& callBack : *m_list)
            out.push_back(callBack.target());
        return out;
    }

private:
    std::shared_ptr<const List> m_list = std::make_shared<const List>();
};

}  // namespace NimbusFramework
