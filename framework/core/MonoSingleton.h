#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/core/TypeName.h"

namespace NimbusFramework {

// Base of a service that is a component on its own scene object:
//
//   class TimerSystem : public MonoSingleton<TimerSystem> {
//   protected:
//       void OnCreate() override;  // set-up; runs once, right after the instance exists
//   };
//   TimerSystem::Instance()->AddTimeTask(...);
//
// Instance() creates a root object named after the class ("TimerSystem") on first use and marks it to
// survive scene loads. A T placed in a scene that loads first is adopted instead. The instance handle is
// weak: once the object is destroyed Instance() returns null for the rest of the run.
// Awake is the adoption hook and is final; services do their set-up in OnCreate.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    static T* Instance();
    // Does nothing itself; calling it through Instance() forces creation at a chosen moment.
    virtual void Init() {}

    // Test-only: forgets the instance and the created flag (the object itself goes with the runtime).
    static void ResetForTests() {
        s_Instance = nullptr;
        s_isCreated = false;
    }

protected:
    virtual void OnCreate() {}
    void Awake() final;

private:
    static void Adopt(T* instance);

    static inline Engine::Ref<T> s_Instance;
    static inline bool s_isCreated = false;
};

template <class T>
T* MonoSingleton<T>::Instance() {
    if (T* existing = s_Instance.get())
        return existing;
    if (!s_isCreated) {
        s_isCreated = true;
        SingletonRegistry::Register(&MonoSingleton<T>::ResetForTests);
        Engine::GameObject* go = Engine::GameObject::Create(TypeName<T>());
        // Awake runs inside AddComponent, sees s_isCreated and leaves the adoption to us.
        Adopt(go->AddComponent<T>());
    }
    return s_Instance.get();
}

template <class T>
void MonoSingleton<T>::Awake() {
    if (s_isCreated)
        return;
    s_isCreated = true;
    SingletonRegistry::Register(&MonoSingleton<T>::ResetForTests);
    Adopt(static_cast<T*>(this));
}

template <class T>
void MonoSingleton<T>::Adopt(T* instance) {
    s_Instance = instance;
    static_cast<MonoSingleton<T>*>(instance)->OnCreate();
    Engine::SceneManager::DontDestroyOnLoad(instance->gameObject());
}

}  // namespace NimbusFramework
