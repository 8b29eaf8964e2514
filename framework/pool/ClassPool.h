#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace NimbusFramework {

// Reuses plain objects made by a factory. Objects are shared pointers, so a spawned object may be held
// in several places; the pool keeps at most `capacity` idle ones, first in, first out.
//
//   ClassPool<RhythmData> pool(32);
//   pool.setOnCreate([] { return std::make_shared<RhythmData>(); });
//   pool.PreLoad();
//   auto data = pool.Spawn();
//   pool.UnSpawn(std::move(data));
//
// Without a factory, PreLoad fills the queue with nulls and Spawn on an empty queue returns null.
template <class T>
class ClassPool {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    // Keeps nothing: every UnSpawn drops its value.
    ClassPool() : ClassPool(0) {}
    explicit ClassPool(int capacity) : m_Capacity(capacity) {}

    const Factory& onCreate() const { return m_onCreate; }
    void setOnCreate(Factory factory) { m_onCreate = std::move(factory); }

    void PreLoad() {
        for (int i = 0; i < m_Capacity; ++i)
            m_Queue.push_back(Make());
    }

    std::shared_ptr<T> Spawn() {
        if (m_Queue.empty())
            return Make();
        std::shared_ptr<T> oldest = std::move(m_Queue.front());
        m_Queue.pop_front();
        return oldest;
    }

    void UnSpawn(std::shared_ptr<T> value) {
        if (static_cast<int>(m_Queue.size()) < m_Capacity)
            m_Queue.push_back(std::move(value));
    }

    int capacity() const { return m_Capacity; }
    int count() const { return static_cast<int>(m_Queue.size()); }

private:
    std::shared_ptr<T> Make() const { return m_onCreate ? m_onCreate() : nullptr; }

    std::deque<std::shared_ptr<T>> m_Queue;
    int m_Capacity;
    Factory m_onCreate;
};

}  // namespace NimbusFramework
