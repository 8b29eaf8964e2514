#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "framework/core/TypeName.h"

namespace NimbusFramework {

namespace CallBackDetail {
// A listener's identity: the target object plus the method (or function) it calls, or a unique number for
// a callable without one. Copies of a CallBack share its identity.
struct Identity {
    const void* target = nullptr;
    const std::type_info* method = nullptr;  // type of the member or function pointer
    std::string methodBytes;                 // its object representation
    uint64_t unique = 0;                     // non-zero for lambdas and other function objects

    bool operator==(const Identity& o) const {
        if (unique != 0 || o.unique != 0)
            return unique == o.unique;
        return target == o.target && method && o.method && *method == *o.method &&
               methodBytes == o.methodBytes;
    }
};

inline uint64_t NextUnique() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class P>
Identity ForPointer(const void* target, P pointer) {
    Identity id;
    id.target = target;
    id.method = &typeid(P);
    id.methodBytes.assign(reinterpret_cast<const char*>(&pointer), sizeof(P));
    return id;
}

// What "------{0}" prints for a listener's target: an engine object's name and class, else the class.
template <class C>
std::string Describe(const C* target) {
    if constexpr (std::is_base_of_v<Engine::Object, C>)
        return target->name() + " (" + TypeName<std::remove_cv_t<C>>() + ")";
    else
        return TypeName<std::remove_cv_t<C>>();
}

template <class T>
std::string ArgName() {
    if constexpr (std::is_same_v<T, std::string>)
        return "std::string";
    else
        return QualifiedTypeName<T>();
}
}  // namespace CallBackDetail

// A listener that returns nothing and takes Args (zero to five arguments). Listeners are comparable:
// two CallBacks are equal when they call the same method on the same object (so a listener removes itself
// with a freshly made CallBack(this, &Foo::OnSelect)), or the same free function; a CallBack made from a
// lambda is equal only to its own copies.
//
//   CallBack<int>(this, &Garage::OnSelectVehicle)   // or MakeCallBack(this, &Garage::OnSelectVehicle)
//   CallBack<>([this] { Resume(); })                // keep it to remove it later
template <class... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "event listeners take at most five arguments");

public:
    CallBack() = default;

    // A method on an object; the method may take its parameters by value or by reference.
    template <class Obj, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Obj*, Args...> CallBack(
        Obj* target, Method method)
        : m_fn([target, method](Args... args) { std::invoke(method, target, std::forward<Args>(args)...); }),
          m_id(CallBackDetail::ForPointer(static_cast<const void*>(target), method)),
          m_target(CallBackDetail::Describe(target)) {}

    // A function object on behalf of a target (shown by Print); its identity is unique.
    template <class Obj, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) &&
        std::is_invocable_v<F&, Args...> CallBack(Obj* target, F&& fn)
        : m_fn(std::forward<F>(fn)),
    m_target(CallBackDetail::Describe(target)) {
        m_id.unique = CallBackDetail::NextUnique();
    }

    // A free function (identity: the function) or any other function object (identity: unique).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, CallBack>) && std::is_invocable_v<F&, Args...> CallBack(F&& fn)
        : m_fn(std::forward<F>(fn)) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>)
            m_id = CallBackDetail::ForPointer(nullptr, static_cast<D>(fn));
        else
            m_id.unique = CallBackDetail::NextUnique();
    }

    void operator()(Args... args) const { m_fn(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(m_fn); }
    bool operator==(const CallBack& other) const { return m_id == other.m_id; }

    // The listener's target as Print shows it; empty for free functions and bare lambdas.
    const std::string& target() const { return m_target; }

    // "CallBack" for no argument, "CallBack<int>", "CallBack<int, std::string>"...
    static std::string TypeName() {
        if constexpr (sizeof...(Args) == 0) {
            return "CallBack";
        } else {
            std::string name = "CallBack<";
            bool first = true;
            ((name += (first ? "" : ", ") + CallBackDetail::ArgName<Args>(), first = false), ...);
            return name + ">";
        }
    }

private:
    std::function<void(Args...)> m_fn;
    CallBackDetail::Identity m_id;
    std::string m_target;
};

// CallBack deduced from the method: MakeCallBack(this, &Foo::OnSelect) is a CallBack<int> when OnSelect
// takes an int (or a const int&).
template <class Obj, class C, class... A>
requires std::is_base_of_v<C, Obj> CallBack<std::decay_t<A>...> MakeCallBack(Obj* target,
                                                                             void (C::*method)(A...)) {
    return CallBack<std::decay_t<A>...>(target, method);
}
template <class Obj, class C, class... A>
requires std::is_base_of_v<C, Obj> CallBack<std::decay_t<A>...> MakeCallBack(const Obj* target,
                                                                             void (C::*method)(A...) const) {
    return CallBack<std::decay_t<A>...>(target, method);
}

}  // namespace NimbusFramework
