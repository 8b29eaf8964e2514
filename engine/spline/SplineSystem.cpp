/*
 * Keeps lists of followers, computers and meshes and drives them from two phase hooks: the fixed
 * step moves followers and then rebuilds computers, the late update rebuilds computers and then
 * meshes. Removal nulls an entry instead of erasing it, because a loop may be walking that list. A
 * depth counter marks running loops, and the holes are erased once it is back at zero.
 */
#include "engine/spline/SplineSystem.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"

namespace Engine {
namespace {

template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Returns false when the item is not listed, so a repeated Remove changes nothing.
template <class T>
bool Clear(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    *it = nullptr;
    return true;
}

template <class T>
size_t CountLive(const std::vector<T*>& list) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](T* p) { return p != nullptr; }));
}

}  // namespace

SplineSystem& SplineSystem::Instance() {
    return Runtime::Instance().context().Get<SplineSystem>(EngineContext::Part::Splines);
}

void* ContextParts::NewSplines(Runtime&) {
    return new SplineSystem();
}

// The cast must name the type NewSplines created, or the wrong destructor would run.
void ContextParts::DeleteSplines(void* part) {
    delete static_cast<SplineSystem*>(part);
}

void SplineSystem::EnsureHooks() {
    if (m_hooked)
        return;
    // Added on first use, so their places among the phases' hooks follow the order of first use.
    m_hooked = true;
    // The lambdas hold a plain this, so they must not run after the system is deleted.
    Runtime& runtime = Runtime::Instance();
    runtime.AddHook(Phase::FixedUpdate, [this] { FixedStep(Time::fixedDeltaTime()); });
    runtime.AddHook(Phase::LateUpdate, [this] { LateUpdate(); });
}

void SplineSystem::Add(SplineFollower* follower) {
    EnsureHooks();
    AddUnique(m_followers, follower);
}

void SplineSystem::Remove(SplineFollower* follower) {
    if (Clear(m_followers, follower)) {
        m_holes = true;
        Compact();
    }
}

void SplineSystem::Add(SplineComputer* computer) {
    EnsureHooks();
    AddUnique(m_computers, computer);
}

void SplineSystem::Remove(SplineComputer* computer) {
    if (Clear(m_computers, computer)) {
        m_holes = true;
        Compact();
    }
}

void SplineSystem::Add(SplineMesh* mesh) {
    EnsureHooks();
    AddUnique(m_meshes, mesh);
}

void SplineSystem::Remove(SplineMesh* mesh) {
    if (Clear(m_meshes, mesh)) {
        m_holes = true;
        Compact();
    }
}

size_t SplineSystem::followerCount() const {
    return CountLive(m_followers);
}

size_t SplineSystem::computerCount() const {
    return CountLive(m_computers);
}

size_t SplineSystem::meshCount() const {
    return CountLive(m_meshes);
}

// A removal made inside a follower's step finds m_depth at 1 and returns here; FixedStep calls
// this again after dropping the depth to 0.
void SplineSystem::Compact() {
    if (m_depth > 0 || !m_holes)
        return;
    std::erase(m_followers, nullptr);
    std::erase(m_computers, nullptr);
    std::erase(m_meshes, nullptr);
    m_holes = false;
}

void SplineSystem::RebuildComputers() {
    // The size is read on each pass, so a computer added during the loop is still visited.
    // Indexing also survives a reallocation, which would invalidate iterators.
    for (size_t i = 0; i < m_computers.size(); ++i)
        if (SplineComputer* c = m_computers[i]; c && !c->destroyRequested())
            c->RebuildIfNeeded();
}

void SplineSystem::FixedStep(float deltaSeconds) {
    ++m_depth;
    // Followers added by an event during this step start moving in the next one.
    const size_t n = m_followers.size();
    // Nothing shrinks the list while m_depth is above 0, so n stays a valid bound.
    for (size_t i = 0; i < n; ++i)
        if (SplineFollower* f = m_followers[i]; f && f->isActiveAndEnabled() && !f->destroyRequested())
            f->Step(deltaSeconds);
    RebuildComputers();
    --m_depth;
    Compact();
}

void SplineSystem::LateUpdate() {
    ++m_depth;
    RebuildComputers();
    // Meshes come last so that they are generated from the curves just rebuilt.
    for (size_t i = 0; i < m_meshes.size(); ++i)
        if (SplineMesh* m = m_meshes[i]; m && !m->destroyRequested())
            m->RebuildIfNeeded();
    --m_depth;
    Compact();
}

}  // namespace Engine
