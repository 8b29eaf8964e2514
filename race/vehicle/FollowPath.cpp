/*
 * Shows a streak of light by clipping a spline mesh to a window a tenth of the road long. Play
 * sets a start and a target ratio and Update eases the window towards the target, then deactivates
 * the object. SetRatio places the window directly and leaves the object shown.
 */
#include "race/vehicle/FollowPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineMesh.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

void FollowPath::Awake() {
    gameObject()->SetActive(false);
}

Engine::SplineMesh* FollowPath::SplineMesh() {
    if (!m_SplineMesh.get())
        m_SplineMesh = gameObject()->GetComponentInChildren<Engine::SplineMesh>(true);
    return m_SplineMesh.get();
}

void FollowPath::AttachToMainPath() {
    Engine::SplineMesh* mesh = SplineMesh();
    MapManager* map = MapManager::Instance();
    if (mesh && map && map->mainPath())
        mesh->setSpline(map->mainPath());
}

void FollowPath::Clip(float from) {
    if (Engine::SplineMesh* mesh = SplineMesh())
        mesh->SetClipRange(from, std::clamp(from + kWindow, 0.0f, 1.0f));
}

void FollowPath::Play(float startRatio) {
    gameObject()->SetActive(true);
    m_sweeping = false;
    AttachToMainPath();
    m_StartRatio = startRatio;
    m_start = std::clamp(startRatio - kStartBack, 0.0f, 1.0f);
    m_target = std::clamp(startRatio + kSweepAhead, 0.0f, 1.0f);
    Clip(m_start);
    m_sweeping = true;
}

void FollowPath::SetRatio(float ratio) {
    if (!gameObject()->activeSelf())
        gameObject()->SetActive(true);
    Engine::SplineMesh* mesh = SplineMesh();
    if (mesh && !mesh->spline())
        AttachToMainPath();
    Clip(ratio);
}

void FollowPath::Update() {
    if (!m_sweeping)
        return;
    // Each update covers fixedDeltaTime * 0.5 of the gap left, so the target is approached but not
    // reached, and the sweep ends once the gap is within kWindow. Play(0.5) starts at 0.4, aims
    // for 0.8 and ends near 0.7.
    if (std::fabs(m_target - m_start) > kWindow) {
        m_start += (m_target - m_start) * (Engine::Time::fixedDeltaTime() * 0.5f);
        Clip(m_start);
        return;
    }
    m_sweeping = false;
    gameObject()->SetActive(false);
}

}  // namespace TempoDrive
