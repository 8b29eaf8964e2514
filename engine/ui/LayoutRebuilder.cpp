#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
struct State {
    std::vector<Ref<Component>> registered;
    bool hooked = false;
    bool built = false;
    // The versions the last rebuild saw; equal versions mean nothing a layout reads changed since.
    uint64_t uiVersion = 0;
    uint64_t layoutVersion = 0;
};

// Global like GameObject::uiVersion: a bump only makes a runtime rebuild once more than it needed.
uint64_t g_layoutVersion = 0;

// The current runtime's layout roots (EngineContext::Part::Layout).
State& S() {
    return Runtime::Instance().context().Get<State>(EngineContext::Part::Layout);
}

bool HasLayout(GameObject* g) {
    for (auto& c : g->components())
        if ((dynamic_cast<LayoutGroup*>(c.get()) || dynamic_cast<ContentSizeFitter*>(c.get())) &&
            c->isActiveAndEnabled() && !c->destroyRequested())
            return true;
    return false;
}
}  // namespace

void* ContextParts::NewLayout(Runtime&) {
    return new State();
}

void ContextParts::DeleteLayout(void* part) {
    delete static_cast<State*>(part);
}

void LayoutRebuilder::EnsureHooked() {
    auto& s = S();
    if (s.hooked)
        return;
    s.hooked = true;
    Runtime::Instance().AddHook(
        Phase::LateUpdate, [] { LayoutRebuilder::RebuildAll(); }, 100);
}

void LayoutRebuilder::Register(Component* component) {
    EnsureHooked();
    auto& list = S().registered;
    Ref<Component> ref(component);
    if (std::find(list.begin(), list.end(), ref) == list.end())
        list.push_back(ref);
}

void LayoutRebuilder::Unregister(Component* component) {
    auto& list = S().registered;
    Ref<Component> ref(component);
    list.erase(std::remove(list.begin(), list.end(), ref), list.end());
}

void LayoutRebuilder::Visit(RectTransform* rect, int axis) {
    GameObject* g = rect->gameObject();
    if (!g->activeInHierarchy() || g->destroyRequested())
        return;
    // Fitters size the rect before groups place the children in it.
    for (auto& c : g->components())
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->isActiveAndEnabled())
            f->Apply(axis);
    for (auto& c : g->components())
        if (auto* l = dynamic_cast<LayoutGroup*>(c.get()); l && l->isActiveAndEnabled())
            l->SetLayout(axis);
    for (int i = 0; i < rect->childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(rect->GetChild(i)))
            Visit(c, axis);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root)
        return;
    Visit(root, 0);
    Visit(root, 1);
}

void LayoutRebuilder::MarkDirty() {
    ++g_layoutVersion;
}

void LayoutRebuilder::RebuildAll() {
    auto& s = S();
    const uint64_t uiVersion = GameObject::uiVersion();
    const uint64_t layoutVersion = g_layoutVersion;
    if (s.built && s.uiVersion == uiVersion && s.layoutVersion == layoutVersion)
        return;
    auto& list = s.registered;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Component>& c) { return !c.valid(); }),
               list.end());
    // The top-most layout objects: their rebuild covers the layout objects below them.
    std::vector<RectTransform*> roots;
    for (auto& c : list) {
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        if (!rt || !c->isActiveAndEnabled())
            continue;
        bool covered = false;
        for (Transform* t = rt->parent(); t && !covered; t = t->parent())
            covered = HasLayout(t->gameObject());
        if (!covered && std::find(roots.begin(), roots.end(), rt) == roots.end())
            roots.push_back(rt);
    }
    for (RectTransform* rt : roots)
        ForceRebuildLayoutImmediate(rt);
    // Rebuilds that moved or resized something are checked by one more rebuild; one that changed nothing
    // leaves the versions as they were, so the next frame skips.
    s.built = true;
    s.uiVersion = uiVersion;
    s.layoutVersion = layoutVersion;
}

}  // namespace Engine
