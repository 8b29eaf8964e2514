#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class Collider;

// The trigger system. After each fixed step (Phase::Physics) it finds the overlapping pairs of enabled
// colliders on active objects: a sort-and-sweep on the x extent of the world boxes, then the exact
// shape test. Pairs that start overlapping send OnTriggerEnter(other collider) to every enabled
// component of both objects; pairs that stop overlapping send OnTriggerExit. A pair whose collider is
// disabled, deactivated or destroyed leaves the set silently, so no event ever reaches an object on its
// way out; re-enabled while still overlapping, it enters again. Two colliders on the same object never
// pair. The system hooks itself into the Runtime when the first collider appears (and again after a
// Runtime::Reset).
class Physics {
public:
    // Enabled colliders on active objects whose volume touches the sphere (world space). The pointers
    // are good for the current frame.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius);

    // Colliders alive in this runtime (any state), and pairs currently overlapping.
    static size_t colliderCount();
    static size_t overlapCount();
    static bool AreOverlapping(const Collider* a, const Collider* b);

private:
    friend class Collider;
    static void Register(Collider* c);
    static void Unregister(Collider* c);
    static void EnsureHooked();
    static void Step();
};

}  // namespace Engine
