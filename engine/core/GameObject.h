#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Transform;
class Scene;

// A scene object: name, tag, active flag, one Transform (or RectTransform) and components.
// Ownership: a GameObject owns its components and its children; root objects are owned by their Scene.
class GameObject : public Object {
public:
    // Creates an active object under parent, or at the root of the active scene.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return m_transform; }

    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    // Layers pick which cameras draw an object (Camera::cullingMask). Everything starts on the default
    // layer; the interface's overlay camera draws only the UI layer, so it never films the world (its
    // orthographic view, one unit a canvas pixel, would lay the road as a thin line across the screen).
    static constexpr int kDefaultLayer = 0;
    static constexpr int kUILayer = 5;

    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    // Whether the object was made by CreateUI (its transform is a RectTransform).
    bool isUI() const { return m_ui; }
    // Bumped by every change to what the UI hierarchy holds and shows: a UI object created, reparented,
    // reordered or destroyed, a component of one enabled or disabled (active state included). The UI
    // caches (layout, raycast draw lists) compare it to know when to rebuild.
    static uint64_t uiVersion();
    static void NoteUIChange();

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // The scene whose root (directly or through parents) holds this object.
    Scene* scene() const;

    // Delivers a text message to every handler registered under method on this object's components.
    // Returns false when no component handles it.
    bool SendMessage(const std::string& method, const std::string& text);
    void RegisterMessageHandler(const std::string& method, std::function<void(const std::string&)> handler);

    // First active object with this name at any depth of any loaded scene, or null.
    static GameObject* Find(const std::string& name);

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class Component;
    GameObject(const std::string& name, bool ui);
    static GameObject* CreateImpl(const std::string& name, Transform* parent, bool ui);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    void CollectInChildren(const std::type_info& type, bool includeInactive,
                           const std::function<void(Component*)>& sink) const;

    Transform* m_transform = nullptr;  // also the first entry of m_components
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;  // in sibling order
    std::unordered_map<std::string, std::vector<std::function<void(const std::string&)>>> m_messageHandlers;
    Scene* m_rootScene = nullptr;  // set for root objects only
    std::string m_tag = "Untagged";
    int m_layer = kDefaultLayer;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_ui = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectInChildren(typeid(T), includeInactive, [&](Component* c) {
        if (!found)
            if (auto* t = dynamic_cast<T*>(c))
                found = t;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(typeid(T), includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c))
            out.push_back(t);
    });
    return out;
}

}  // namespace Engine

// Component's definition completes the templates above for every includer of this header.
#include "engine/core/Component.h"

namespace Engine {

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested())
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested())
            out.push_back(t);
    return out;
}

}  // namespace Engine
