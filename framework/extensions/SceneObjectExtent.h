#pragma once

#include "engine/core/GameObject.h"

namespace NimbusFramework {

// Shortcuts on a scene object itself (ComponentExtent starts from one of its components).
class SceneObjectExtent {
public:
    // The existing T of the object, or a new one; null for a null object.
    template <class T>
    static T* GetOrAddComponent(Engine::GameObject* object) {
        if (!object)
            return nullptr;
        if (T* existing = object->GetComponent<T>())
            return existing;
        return object->AddComponent<T>();
    }
};

}  // namespace NimbusFramework
