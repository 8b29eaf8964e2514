#pragma once

#include <functional>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

class GameObject;
class Transform;

// A template: a named builder of an object tree.
//
// Builder contract: create the root under `parent` with local placement (Prefab::CreateRoot does this and
// leaves the root inactive), add children and components, and return the root. Instantiate activates the
// returned root only after the builder is done, so every Awake and OnEnable of the tree runs once the whole
// tree exists and can find its siblings and children. Objects the builder leaves inactive below the root
// stay inactive. A builder returning null is a failed instantiation.
class Prefab : public Asset {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    Prefab(std::string name, Builder builder) : Asset(std::move(name)), m_builder(std::move(builder)) {}

    // Builds one instance under parent (null: the root of the active scene) and returns its root, active.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    // An inactive object under parent, for builders to fill.
    static GameObject* CreateRoot(const std::string& name, Transform* parent, bool ui = false);

    const Builder& builder() const { return m_builder; }

private:
    Builder m_builder;
};

}  // namespace Engine
