/*
 * Simulates particles on the CPU. Update feeds the frame time to Simulate, which ages and moves
 * live particles, then works through any start delay and calls EmitOver for the stretch of the
 * cycle just played; that leads to Emit and Spawn. Play, Stop and Pause only switch the flags and
 * timers Simulate reads, apart from the bursts at time 0 that Play fires itself when there is no
 * delay. QuadCorners and worldBounds read the result for drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

float Draw(const ParticleSystem::Range& r) {
    // A fixed value takes no random number, so it doesn't advance the random sequence.
    return r.min == r.max ? r.min : Random::Range(r.min, r.max);
}

glm::vec3 RandomUnitVector() {
    // An even z together with an even angle spreads points evenly over the sphere. The max below
    // keeps rounding from passing a negative number to sqrt.
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, glm::two_pi<float>());
    float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject())
        return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // Resuming keeps the cycle time, remaining delay and emission carry; only a fresh start
        // resets them.
        if (ps->m_paused) {
            ps->m_paused = false;
            continue;
        }
        if (ps->m_playing)
            continue;
        ps->m_playing = true;
        ps->m_time = 0.0f;
        ps->m_delayLeft = ps->startDelay;
        ps->m_emitCarry = 0.0f;
        if (ps->m_delayLeft <= 0.0f)
            ps->EmitOver(-1.0f, 0.0f);  // bursts at time 0
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // With StopEmitting, live particles stay and Simulate ages them to their end; clearing the
        // pause lets frozen ones move again.
        ps->m_playing = false;
        ps->m_paused = false;
        if (behavior == StopBehavior::StopEmittingAndClear)
            ps->m_particles.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren))
        if (ps->m_playing || !ps->m_particles.empty())
            ps->m_paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren))
        ps->m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap new particles are dropped, not queued.
    if (static_cast<int>(m_particles.size()) >= maxParticles)
        return;
    glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
    switch (shape) {
        case Shape::Cone: {
            float a = Random::Range(0.0f, glm::two_pi<float>());
            // The square root spreads points evenly over the disc: a quarter of them must fall
            // within half the radius, and sqrt(0.25) is 0.5.
            float r = shapeRadius * std::sqrt(Random::value());
            pos = {r * std::cos(a), r * std::sin(a), 0.0f};
            // Uniform over the cone's cap.
            float cosMax = std::cos(glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f)));
            // Equal steps in z cover equal areas of a sphere. With shapeAngle 60, cz runs from 0.5
            // to 1.
            float cz = Random::Range(cosMax, 1.0f);
            float b = Random::Range(0.0f, glm::two_pi<float>());
            float s = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
            dir = {s * std::cos(b), s * std::sin(b), cz};
            break;
        }
        case Shape::Sphere:
            dir = RandomUnitVector();
            pos = dir * shapeRadius * Random::value();
            break;
        case Shape::Point:
            break;
    }
    Particle p;
    float speed = Draw(startSpeed);
    if (simulationSpace == SimulationSpace::World && transform()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.color = startColor;
    p.startSize = p.size = Draw(startSize);
    // The floor keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(1e-4f, Draw(startLifetime));
    m_particles.push_back(p);
}

// Emission for playback times in (from, to].
void ParticleSystem::EmitOver(float from, float to) {
    // Leaving out from and including to means a burst on the border of two steps fires once.
    // Callers pass -1 to 0 to catch bursts at time 0, and the negative start skips the rate part
    // below.
    for (const Burst& b : bursts)
        if (b.time > from && b.time <= to)
            Emit(b.count);
    if (to > from && from >= 0.0f) {
        // Fractions carry over between steps: at 10 per second and steps of 0.016 s each adds
        // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        m_emitCarry += rateOverTime * (to - from);
        int n = static_cast<int>(std::floor(m_emitCarry));
        m_emitCarry -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f || m_paused)
        return;
    // Existing particles age first, so ones born this step start fresh.
    const glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    glm::vec3 g = gravity;
    // Local particles turn with the transform, so world gravity is rotated into their space to
    // keep pulling down.
    if (simulationSpace == SimulationSpace::Local && transform())
        g = glm::inverse(transform()->rotation()) * gravity;
    // Exponential decay makes the drag factor independent of step size: two steps of dt / 2
    // multiply to the same factor as one of dt.
    const float keep = drag > 0.0f ? std::exp(-drag * dt) : 1.0f;
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but order isn't kept. i stays
            // put because the particle moved here hasn't been processed yet.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.velocity = p.velocity * keep + g * dt;
        p.position += p.velocity * dt;
        float t = p.age / p.lifetime;
        // With startSize 2 and sizeAtEnd 0, a quarter of the way through life gives 2 * (1 - 0.25)
        // = 1.5.
        p.size = p.startSize * (1.0f + (sizeAtEnd - 1.0f) * t);
        if (colorOverLifetime)
            p.color = glm::vec4(glm::mix(glm::vec3(startColor), endColor, t), p.color.a);
        if (fadeOut)
            p.color.a = startColor.a * (1.0f - t);
        ++i;
    }
    if (!m_playing)
        return;
    if (m_delayLeft > 0.0f) {
        // Time left after the delay goes to emission: with 0.1 s of delay and a step of 0.25 s,
        // 0.15 s is emitted.
        float used = std::min(m_delayLeft, dt);
        m_delayLeft -= used;
        dt -= used;
        if (m_delayLeft > 0.0f)
            return;
        EmitOver(-1.0f, 0.0f);  // the delay is over: bursts at time 0
        if (dt <= 0.0f)
            return;
    }
    float from = m_time, to = m_time + dt;
    // Splits a step that crosses the cycle's end. With duration 5, time 4.9 and a step of 0.3, it
    // emits for 4.9 to 5, fires the time 0 bursts, then emits for 0 to 0.2. A duration of 0 never
    // wraps.
    while (to >= duration && duration > 0.0f) {
        EmitOver(from, duration);
        if (!loop) {
            // A single cycle ends here; particles already alive keep ageing in later calls.
            m_playing = false;
            m_time = duration;
            return;
        }
        to -= duration;
        from = 0.0f;
        EmitOver(-1.0f, 0.0f);  // next cycle's bursts at time 0
    }
    EmitOver(from, to);
    m_time = to;
}

ParticleSystem::Corners ParticleSystem::QuadCorners(const glm::vec3& centre, const glm::vec3& velocity,
                                                    float size, const glm::vec3& right,
                                                    const glm::vec3& up) const {
    const float half = size * 0.5f;
    // Velocity in the view plane: a spark flying at the camera stays a dot rather than a sliver.
    const glm::vec2 flat(glm::dot(velocity, right), glm::dot(velocity, up));
    const float flatLength = glm::length(flat);
    if (renderMode == RenderMode::Billboard || flatLength < 1e-5f) {
        const glm::vec3 r = right * half, u = up * half;
        return {{centre - r - u, centre + r - u, centre + r + u, centre - r + u}};
    }
    const glm::vec2 d = flat / flatLength;
    const glm::vec3 along = right * d.x + up * d.y;
    // Along turned a quarter in the view plane. For motion along up it is -right, so tail + w is
    // the lower left corner, matching the billboard's corner order.
    const glm::vec3 across = right * -d.y + up * d.x;
    // Never shorter than wide. Size 0.2, lengthScale 1, view-plane speed 4 and velocityScale 0.05
    // give 0.2 + 0.2 = 0.4.
    const float length = std::max(size * lengthScale + flatLength * velocityScale, size);
    const glm::vec3 head = centre + along * half, tail = head - along * length;
    const glm::vec3 w = across * half;
    return {{tail + w, tail - w, head - w, head + w}};
}

MeshBounds ParticleSystem::worldBounds() const {
    if (m_particles.empty())
        return Renderer::worldBounds();
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    const bool world = simulationSpace == SimulationSpace::World;
    for (const Particle& p : m_particles) {
        const glm::vec3 w = world ? p.position : transform()->TransformPoint(p.position);
        // A stretched particle's tail reaches back along its velocity.
        float reach = p.size * 0.5f;
        if (renderMode == RenderMode::Stretched) {
            const glm::vec3 v = world ? p.velocity : transform()->TransformDirection(p.velocity);
            // Uses the full speed, as the view-plane part depends on a camera. Size 0.2,
            // lengthScale 1, speed 4 and velocityScale 0.05 give 0.1 + 0 + 0.2 = 0.3.
            reach += p.size * std::max(lengthScale - 1.0f, 0.0f) + glm::length(v) * velocityScale;
        }
        lo = glm::min(lo, w - glm::vec3(reach));
        hi = glm::max(hi, w + glm::vec3(reach));
    }
    return MeshBounds{lo, hi};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        m_particles.clear();
        // Both flags must be off before Play, which skips a playing system and merely resumes a
        // paused one.
        m_playing = false;
        m_paused = false;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_playing = false;
    m_paused = false;
    m_particles.clear();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace Engine
