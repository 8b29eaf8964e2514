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
};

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

void LayoutRebuilder::RebuildAll() {
    auto& list = S().registered;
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
}

}  // namespace Engine
