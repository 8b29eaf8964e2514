#pragma once

#include <memory>

#include "framework/core/SingletonRegistry.h"

namespace NimbusFramework {

// Base of a plain service object (not a component), created with its parameterless constructor on the
// first access of Instance() and kept for the whole run:
//
//   class LocalizationManager : public Singleton<LocalizationManager> { ... };
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* Instance() {
        if (!s_instance) {
            SingletonRegistry::Register(&Singleton<T>::ResetForTests);
            s_instance = std::make_unique<T>();
            static_cast<Singleton<T>*>(s_instance.get())->OnCreate();
        }
        return s_instance.get();
    }

    // Test-only: drops the instance so the next access builds a fresh one.
    static void ResetForTests() { s_instance.reset(); }

protected:
    virtual void OnCreate() {}

private:
    static inline std::unique_ptr<T> s_instance;
};

}  // namespace NimbusFramework
