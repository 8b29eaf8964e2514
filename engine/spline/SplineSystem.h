#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/EngineContext.h"

namespace Engine {

class SplineComputer;
class SplineFollower;
class SplineMesh;

// Drives the spline components from the main loop. Inside each fixed step (Phase::FixedUpdate) it
// advances every active follower once, then rebuilds computers whose points changed or whose transform
// moved (Local space), so positioners on a moving spline keep up in the same step. In Phase::LateUpdate it
// rebuilds pending computers again and regenerates changed meshes, before the frame is drawn.
//
// Components register themselves while active and enabled. Each runtime has its own (EngineContext::
// Part::Splines); its hooks are added at the first registration.
class SplineSystem {
public:
    static SplineSystem& Instance();

    void Add(SplineFollower* follower);
    void Remove(SplineFollower* follower);
    void Add(SplineComputer* computer);
    void Remove(SplineComputer* computer);
    void Add(SplineMesh* mesh);
    void Remove(SplineMesh* mesh);

    size_t followerCount() const;
    size_t computerCount() const;
    size_t meshCount() const;

    // What the hooks run; public for tools that step the package by hand.
    void FixedStep(float deltaSeconds);
    void LateUpdate();

private:
    friend void* ContextParts::NewSplines(Runtime& runtime);
    SplineSystem() = default;
    void EnsureHooks();
    void RebuildComputers();
    void Compact();

    std::vector<SplineFollower*> m_followers;  // registration order; removed entries become null
    std::vector<SplineComputer*> m_computers;
    std::vector<SplineMesh*> m_meshes;
    bool m_hooked = false;
    int m_depth = 0;  // > 0 while iterating: removals leave holes
    bool m_holes = false;
};

}  // namespace Engine
