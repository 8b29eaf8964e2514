#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace Engine {

// A CPU-simulated emitter, drawn as camera-facing quads with its material. Simulation runs in Update with
// the frame time whatever the backend, so particle counts rise and fall the same in headless runs.
//
// Particles leave the transform's forward (+Z) axis: within `shapeAngle` degrees of it for a cone (from a
// disc of `shapeRadius`), in any direction for a sphere. Gravity pulls towards world -Y at 9.81 *
// gravityModifier. Play, Stop and Clear act on the child systems too unless told otherwise.
//
// A billboard particle is a camera-facing square of its size; a stretched one is a strip along its
// velocity, as wide as its size and `lengthScale` sizes plus `velocityScale` seconds of travel long,
// with its head at the particle (sparks and streaks).
class ParticleSystem : public Renderer {
public:
    struct Range {
        float min = 0.0f, max = 0.0f;
        Range(float v) : min(v), max(v) {}
        Range(float lo, float hi) : min(lo), max(hi) {}
    };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 0;
    };
    struct Particle {
        glm::vec3 position{0.0f};  // world or local, as simulationSpace says
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 1.0f;
        float startSize = 1.0f;
        float lifetime = 1.0f;
        float age = 0.0f;
    };
    enum class Shape { Cone, Sphere, Point };
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    enum class RenderMode { Billboard, Stretched };
    // The four corners of a particle's quad (u, v: 0,0  1,0  1,1  0,1; v runs from tail to head for a
    // stretched one). centre and velocity in world space; right and up span the camera's view plane.
    struct Corners {
        glm::vec3 p[4];
    };
    Corners QuadCorners(const glm::vec3& centre, const glm::vec3& velocity, float size,
                        const glm::vec3& right, const glm::vec3& up) const;

    // Main module.
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;  // also restarts whenever the object is enabled again
    float startDelay = 0.0f;
    Range startLifetime{5.0f};
    Range startSpeed{5.0f};
    Range startSize{1.0f};
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    // Emission.
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<Burst> bursts;
    // Shape.
    Shape shape = Shape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 1.0f;
    // Over lifetime: size multiplier reached at death (linear from 1), and alpha fade to 0.
    float sizeAtEnd = 1.0f;
    bool fadeOut = false;
    // Colour over lifetime: from startColor's rgb to endColor's (linear) when colorOverLifetime is set.
    bool colorOverLifetime = false;
    glm::vec3 endColor{1.0f};
    // Velocity lost per second as a share of itself (air drag: v' = -drag * v), 0 for none.
    float drag = 0.0f;
    // Renderer.
    RenderMode renderMode = RenderMode::Billboard;
    float lengthScale = 1.0f;    // stretched: length in sizes at rest
    float velocityScale = 0.0f;  // stretched: seconds of travel added to the length

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Spawns count particles now, playing or not.
    void Emit(int count);
    // Advances the simulation by seconds (Update does this each frame).
    void Simulate(float seconds);

    // Started and not stopped (also while paused).
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool isEmitting() const { return m_playing && !m_paused; }
    // Not playing and no particle left.
    bool isStopped() const { return !m_playing && m_particles.empty(); }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    size_t particleCount() const { return m_particles.size(); }
    const std::vector<Particle>& particles() const { return m_particles; }
    // Seconds into the current cycle.
    float time() const { return m_time; }

    MeshBounds worldBounds() const override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Spawn();
    void EmitOver(float from, float to);

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.0f;
    float m_delayLeft = 0.0f;
    float m_emitCarry = 0.0f;
};

}  // namespace Engine
