/*
 * Builds an instance of a template by running its stored builder, then switches the returned root
 * on; a missing builder or a null root logs an error and gives null instead.
 */
#include "engine/assets/Prefab.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {

GameObject* Prefab::Instantiate(Transform* parent) const {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!m_builder) {
        Log::Error("template '" + name() + "' has no builder");
        return nullptr;
    }
    GameObject* root = m_builder(parent);
    if (!root) {
        Log::Error("template '" + name() + "' built nothing");
        return nullptr;
    }
    root->SetActive(true);
    return root;
}

GameObject* Prefab::CreateRoot(const std::string& name, Transform* parent, bool ui) {
    GameObject* root = ui ? GameObject::CreateUI(name, parent) : GameObject::Create(name, parent);
    root->SetActive(false);
    return root;
}

}  // namespace Engine
