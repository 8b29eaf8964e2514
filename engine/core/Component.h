#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// A behaviour attached to a GameObject. Hooks are called by the Runtime:
//   Awake once when the component first lives in an active hierarchy (at AddComponent if already active),
//   OnEnable / OnDisable whenever it becomes active-and-enabled or stops being so,
//   Start once before its first Update, then Update, FixedUpdate (fixed step), LateUpdate each frame,
//   OnDestroy once when it is freed at the end-of-frame flush.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;

    // Routines are coroutines hosted on this component: they stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Component* other) {}
    virtual void OnTriggerExit(Component* other) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    void RefreshActive();

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_activeCached = false;  // last state told through OnEnable/OnDisable
    bool m_destroyed = false;     // OnDestroy ran
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
}  // namespace Engine
