#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A multicast callback list. Handlers may add or remove handlers (themselves included) while the event is
// being invoked: a handler removed during an invocation is not called afterwards, one added during it is
// first called on the next invocation. Invoking does not allocate.
template <class... Args>
class SplineEvent {
public:
    using Handler = std::function<void(Args...)>;

    SplineEvent() = default;
    SplineEvent(const SplineEvent&) = delete;
    SplineEvent& operator=(const SplineEvent&) = delete;

    // Returns an id for Remove; 0 (and nothing added) for an empty handler.
    int Add(Handler handler) {
        if (!handler)
            return 0;
        const int id = m_nextId++;
        m_entries.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    // Returns whether a handler with this id was registered.
    bool Remove(int id) {
        for (auto& e : m_entries)
            if (e.id == id && e.fn) {
                e.fn.reset();
                m_holes = true;
                Compact();
                return true;
            }
        return false;
    }

    void Clear() {
        for (auto& e : m_entries)
            e.fn.reset();
        m_holes = true;
        Compact();
    }

    size_t count() const {
        size_t n = 0;
        for (auto& e : m_entries)
            n += e.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++m_depth;
        const size_t n = m_entries.size();
        for (size_t i = 0; i < n; ++i) {
            // A local reference keeps the handler alive if it removes itself or the list reallocates.
            std::shared_ptr<Handler> fn = m_entries[i].fn;
            if (fn)
                (*fn)(args...);
        }
        --m_depth;
        Compact();
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> fn;
    };

    void Compact() {
        if (m_depth > 0 || !m_holes)
            return;
        std::erase_if(m_entries, [](const Entry& e) { return !e.fn; });
        m_holes = false;
    }

    std::vector<Entry> m_entries;
    int m_nextId = 1;
    int m_depth = 0;
    bool m_holes = false;
};

}  // namespace Engine
