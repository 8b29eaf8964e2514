#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace NimbusFramework {

// Shortcuts from a component to its object and the object's children (paths are "/"-separated child
// names, as Transform::Find takes them). A null component yields null and changes nothing.
class ComponentExtent {
public:
    static void SetActive(Engine::Component* component, bool value) {
        if (component && component->gameObject())
            component->gameObject()->SetActive(value);
    }

    // The child transform at path, or null.
    static Engine::Transform* Find(Engine::Component* component, const std::string& path) {
        return component ? component->transform()->Find(path) : nullptr;
    }

    // The T on the child at path; null when the child or the T is missing.
    template <class T>
    static T* GetComponent(Engine::Component* component, const std::string& path) {
        Engine::Transform* child = Find(component, path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // The T on the component's object, added when missing.
    template <class T>
    static T* GetOrAddComponent(Engine::Component* component) {
        if (!component || !component->gameObject())
            return nullptr;
        Engine::GameObject* go = component->gameObject();
        if (T* existing = go->GetComponent<T>())
            return existing;
        return go->AddComponent<T>();
    }

    // The T on the child at path, added when missing; null when the child is missing.
    template <class T>
    static T* GetOrAddComponent(Engine::Component* component, const std::string& path) {
        return GetOrAddComponent<T>(Find(component, path));
    }
};

}  // namespace NimbusFramework
