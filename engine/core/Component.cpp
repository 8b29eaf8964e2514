/*
 * Keeps a component's hooks in step with its own enabled flag and its object's active state.
 * setEnabled and the owning GameObject both lead to RefreshActive, which compares the current
 * state with the last one reported and calls OnEnable or OnDisable only on a change. Routines are
 * handed to the Runtime's scheduler with the component as their host.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {

Component::Component() {
    Runtime::Instance().Register(this);
}

Component::~Component() {
    Runtime::Instance().Unregister(this);
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
    static const std::string none;
    return m_gameObject ? m_gameObject->tag() : none;
}

bool Component::CompareTag(const std::string& tag) const {
    return m_gameObject && m_gameObject->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy() && !m_destroyed;
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    RefreshActive();
}

void Component::RefreshActive() {
    if (m_destroyed || !m_gameObject)
        return;
    const bool objectActive = m_gameObject->activeInHierarchy();
    if (objectActive && !m_awoken) {
        // Set before the call, so a refresh caused by Awake itself, say through setEnabled, does
        // not run Awake again.
        m_awoken = true;
        Awake();
        if (m_destroyed || !m_gameObject)
            return;
    }
    // Read afresh because Awake may have disabled the component, in which case OnEnable is
    // skipped.
    const bool now = isActiveAndEnabled();
    if (now == m_activeCached)
        return;
    m_activeCached = now;
    if (m_gameObject->isUI())
        GameObject::NoteUIChange();
    if (now) {
        OnEnable();
    } else {
        OnDisable();
        // Turning off only the component does not stop its routines here; the object has to be
        // inactive.
        if (!objectActive)
            StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_gameObject || !m_gameObject->activeInHierarchy() || destroyRequested()) {
        Log::Warning("Routine couldn't be started because the host \"" +
                     (m_gameObject ? m_gameObject->name() : "") + "\" is inactive or destroyed");
        return {};
    }
    return Runtime::Instance().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Runtime::Instance().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Runtime::Instance().routines().StopAll(this);
}

}  // namespace Engine
