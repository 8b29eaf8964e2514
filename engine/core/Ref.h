#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {

// Weak handle to an Object: null once the target has been freed. Copyable, comparable, cheap.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            m_slot = target->slot();
            m_generation = target->generation();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : m_slot(other.slot()), m_generation(other.generation()) {
        static_assert(std::is_base_of_v<T, U>, "Ref<T> from Ref<U> needs U derived from T");
    }

    T* get() const { return static_cast<T*>(Object::Resolve(m_slot, m_generation)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Alive and not waiting for its end-of-frame destroy.
    bool valid() const {
        T* t = get();
        return t && !t->destroyRequested();
    }

    bool operator==(const Ref& o) const { return m_slot == o.m_slot && m_generation == o.m_generation; }
    bool operator!=(const Ref& o) const { return !(*this == o); }

    uint32_t slot() const { return m_slot; }
    uint32_t generation() const { return m_generation; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace Engine
