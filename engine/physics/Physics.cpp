#include "engine/physics/Physics.h"

#include <algorithm>
#include <memory>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

namespace Engine {
namespace {

uint64_t KeyOf(const Collider* c) {
    return (static_cast<uint64_t>(c->slot()) << 32) | c->generation();
}

struct Pair {
    uint64_t lo, hi;  // keys of the two colliders, lo < hi
    Ref<Collider> a, b;
    bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    bool operator==(const Pair& o) const { return lo == o.lo && hi == o.hi; }
};

Pair MakePair(Collider* x, Collider* y) {
    uint64_t kx = KeyOf(x), ky = KeyOf(y);
    if (kx > ky) {
        std::swap(kx, ky);
        std::swap(x, y);
    }
    return Pair{kx, ky, Ref<Collider>(x), Ref<Collider>(y)};
}

struct Entry {
    Collider* c;
    float minX, maxX;
};

struct State {
    std::vector<Collider*> colliders;  // every collider of the runtime, in the order of the last sweep
    std::vector<Pair> pairs;           // overlapping now, sorted
    // Scratch kept between steps so a step allocates nothing once warmed up.
    std::vector<Entry> live;
    std::vector<Collider*> idle;
    std::vector<Pair> current;
    std::vector<Pair> entered;
    std::vector<Pair> exited;
    bool hooked = false;
};

// The current runtime's physics (EngineContext::Part::Physics).
State& S() {
    return Runtime::Instance().context().Get<State>(EngineContext::Part::Physics);
}

bool Live(const Collider* c) {
    return c && !c->destroyRequested() && c->isActiveAndEnabled();
}

bool Live(const Ref<Collider>& r) {
    return Live(r.get());
}

// Sends to every enabled component of self's object. The event stands once the step has found it: a
// handler that takes the other collider out of play (destroy is deferred, so it is still there) does
// not cancel it, but one that takes self out stops delivery to self's remaining components.
template <class Fn>
void Dispatch(const Ref<Collider>& self, const Ref<Collider>& other, Fn fn) {
    for (size_t i = 0;; ++i) {
        if (!Live(self) || !other)
            return;
        GameObject* g = self->gameObject();
        if (i >= g->components().size())
            return;
        Component* c = g->components()[i].get();
        if (c->destroyRequested() || !c->enabled())
            continue;
        fn(c, other.get());
    }
}

}  // namespace

void* ContextParts::NewPhysics(Runtime&) {
    return new State();
}

void ContextParts::DeletePhysics(void* part) {
    delete static_cast<State*>(part);
}

void Physics::EnsureHooked() {
    State& s = S();
    if (s.hooked)
        return;
    // Added on first use, so its place among the phase's hooks follows the order of first use.
    s.hooked = true;
    Runtime::Instance().AddHook(Phase::Physics, [] { Physics::Step(); });
}

void Physics::Register(Collider* c) {
    S().colliders.push_back(c);
    EnsureHooked();
}

void Physics::Unregister(Collider* c) {
    auto& v = S().colliders;
    auto it = std::find(v.begin(), v.end(), c);
    if (it != v.end())
        v.erase(it);
}

void Physics::Step() {
    State& s = S();

    s.live.clear();
    for (Collider* c : s.colliders) {
        if (!Live(c))
            continue;
        const Bounds b = c->bounds();
        s.live.push_back(Entry{c, b.min().x, b.max().x});
    }
    // The collider list keeps the order of the previous sort, so this is mostly sorted and insertion sort
    // runs in about linear time.
    for (size_t i = 1; i < s.live.size(); ++i) {
        Entry e = s.live[i];
        size_t j = i;
        for (; j > 0 && s.live[j - 1].minX > e.minX; --j)
            s.live[j] = s.live[j - 1];
        s.live[j] = e;
    }
    s.idle.clear();
    for (Collider* c : s.colliders)
        if (!Live(c))
            s.idle.push_back(c);
    s.colliders.clear();
    for (const Entry& e : s.live)
        s.colliders.push_back(e.c);
    s.colliders.insert(s.colliders.end(), s.idle.begin(), s.idle.end());

    s.current.clear();
    for (size_t i = 0; i < s.live.size(); ++i) {
        const Entry& a = s.live[i];
        for (size_t j = i + 1; j < s.live.size() && s.live[j].minX <= a.maxX; ++j) {
            Collider* ca = a.c;
            Collider* cb = s.live[j].c;
            if (ca->gameObject() == cb->gameObject())
                continue;
            if (!ca->isTrigger() && !cb->isTrigger())
                continue;
            if (ca->Intersects(*cb))
                s.current.push_back(MakePair(ca, cb));
        }
    }
    std::sort(s.current.begin(), s.current.end());

    s.entered.clear();
    s.exited.clear();
    std::set_difference(s.current.begin(), s.current.end(), s.pairs.begin(), s.pairs.end(),
                        std::back_inserter(s.entered));
    std::set_difference(s.pairs.begin(), s.pairs.end(), s.current.begin(), s.current.end(),
                        std::back_inserter(s.exited));
    s.pairs.swap(s.current);

    // Handlers may move, disable or destroy anything; Dispatch keeps events off objects that left play
    // meanwhile. Their pairs are settled on the next step.
    for (const Pair& p : s.exited) {
        if (!Live(p.a) || !Live(p.b))
            continue;  // left play: drop without events
        Dispatch(p.a, p.b, [](Component* c, Collider* other) { c->OnTriggerExit(other); });
        Dispatch(p.b, p.a, [](Component* c, Collider* other) { c->OnTriggerExit(other); });
    }
    for (const Pair& p : s.entered) {
        Dispatch(p.a, p.b, [](Component* c, Collider* other) { c->OnTriggerEnter(other); });
        Dispatch(p.b, p.a, [](Component* c, Collider* other) { c->OnTriggerEnter(other); });
    }
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius) {
    std::vector<Collider*> out;
    const Bounds query(center, glm::vec3(2.0f * radius));
    for (Collider* c : S().colliders)
        if (Live(c) && c->bounds().Intersects(query) && c->IntersectsSphere(center, radius))
            out.push_back(c);
    return out;
}

size_t Physics::colliderCount() {
    return S().colliders.size();
}

size_t Physics::overlapCount() {
    return S().pairs.size();
}

bool Physics::AreOverlapping(const Collider* a, const Collider* b) {
    if (!a || !b)
        return false;
    uint64_t ka = KeyOf(a), kb = KeyOf(b);
    if (ka > kb)
        std::swap(ka, kb);
    const auto& v = S().pairs;
    auto it = std::lower_bound(v.begin(), v.end(), Pair{ka, kb, {}, {}});
    return it != v.end() && it->lo == ka && it->hi == kb;
}

}  // namespace Engine
