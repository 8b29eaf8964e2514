/*
 * Builds the object tree and carries active state down it. Adding a component, calling SetActive
 * and creating an object under a parent all lead to a refresh that runs Awake, OnEnable and
 * OnDisable as needed, an object's own components before its children. Changes to interface
 * objects bump one shared counter. Lookups by type or name walk the same tree depth first.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
uint64_t g_uiVersion = 0;
}

uint64_t GameObject::uiVersion() {
    return g_uiVersion;
}

void GameObject::NoteUIChange() {
    ++g_uiVersion;
}

GameObject::GameObject(const std::string& name, bool ui) : Object(name), m_ui(ui) {
    std::unique_ptr<Transform> t;
    if (ui)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    m_transform = t.get();
    // The transform skips Attach: it is marked awake and active by hand, matching the object's
    // initial active state, so no Awake or OnEnable runs for it at creation.
    t->m_gameObject = this;
    t->m_awoken = true;
    t->m_activeCached = true;
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    if (m_ui)
        NoteUIChange();  // caches may hold pointers into this object
    // Children first, then components in reverse order of addition; hooks already ran in the flush.
    m_children.clear();
    while (!m_components.empty())
        m_components.pop_back();
}

GameObject* GameObject::CreateImpl(const std::string& name, Transform* parent, bool ui) {
    std::unique_ptr<GameObject> obj(new GameObject(name, ui));
    GameObject* raw = obj.get();
    if (ui)
        NoteUIChange();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->transform()->m_parent = parent;
        p->m_children.push_back(std::move(obj));
        // The object starts out flagged active; under an inactive parent this clears the flag, so
        // components added later wait for their Awake.
        raw->RefreshActiveInHierarchy(p->activeInHierarchy());
    } else {
        Scene* scene = Runtime::Instance().scenes().activeScene();
        if (!scene)
            scene = Runtime::Instance().scenes().persistentScene();
        scene->AddRoot(std::move(obj));
    }
    return raw;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateImpl(name, parent, false);
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
    return CreateImpl(name, parent, true);
}

// Owner and list entry are in place before the refresh, because Awake and OnEnable may run inside
// it and look up components on this object. On an inactive object Awake waits until activation.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_gameObject = this;
    m_components.push_back(std::move(component));
    c->RefreshActive();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    Transform* parent = m_transform->parent();
    RefreshActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

// An object is active when its own flag and its parent's state both are. For example, when a
// parent is switched on, a child with m_activeSelf false gets true && false, stays inactive, and
// its subtree is not visited.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && m_activeSelf;
    const bool changed = now != m_activeInHierarchy;
    // Written before the components refresh, as they read it back to decide which hooks to run.
    m_activeInHierarchy = now;
    if (!changed) {
        // Components added while inactive may still wait for their first Awake.
        if (!now)
            return;
    }
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->RefreshActive();
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshActiveInHierarchy(now);
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->m_transform->parent())
        g = g->m_transform->parent()->gameObject();
    return g->m_rootScene;
}

// Visits the object, then its children, and ignores the type argument: the templates filter with
// dynamic_cast in their sink. The sink must not add or remove components or children, as the loops
// hold iterators into those lists.
void GameObject::CollectInChildren(const std::type_info&, bool includeInactive,
                                   const std::function<void(Component*)>& sink) const {
    if (!includeInactive && !m_activeInHierarchy)
        return;
    for (auto& c : m_components)
        if (!c->destroyRequested())
            sink(c.get());
    for (auto& child : m_children)
        child->CollectInChildren(typeid(void), includeInactive, sink);
}

// Handlers added during delivery are first called by the next message.
bool GameObject::SendMessage(const std::string& method, const std::string& text) {
    auto it = m_messageHandlers.find(method);
    if (it == m_messageHandlers.end() || it->second.empty())
        return false;
    auto handlers = it->second;  // a handler may register or destroy
    for (auto& h : handlers)
        h(text);
    return true;
}

void GameObject::RegisterMessageHandler(const std::string& method,
                                        std::function<void(const std::string&)> handler) {
    m_messageHandlers[method].push_back(std::move(handler));
}

// Checks an object before its descendants; an inactive one hides its whole subtree from the
// search.
static GameObject* FindIn(GameObject* g, const std::string& name) {
    if (!g->activeInHierarchy() || g->destroyRequested())
        return nullptr;
    if (g->name() == name)
        return g;
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* f = FindIn(t->GetChild(i)->gameObject(), name))
            return f;
    return nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
    for (Scene* scene : Runtime::Instance().scenes().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (GameObject* f = FindIn(root, name))
                return f;
    return nullptr;
}

}  // namespace Engine
