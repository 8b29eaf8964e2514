/*
 * Runs the banner's flip-book in Update and waits for the ShowFirework event to set off the
 * fireworks. The listener is added in Awake and removed in OnDestroy, so that the event center
 * keeps no callback to a destroyed gate.
 */
#include "race/objects/RoadEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/bootstrap/AssetName.h"

namespace TempoDrive {

using NimbusFramework::CallBack;
using NimbusFramework::EventCenter;

void RoadEnd::Awake() {
    m_Block.Clear();
    EventCenter::AddListener(EventName::ShowFirework, CallBack<>(this, &RoadEnd::ShowFirework));
    m_subscribed = true;
}

void RoadEnd::OnDestroy() {
    if (m_subscribed)
        EventCenter::RemoveListener(EventName::ShowFirework, CallBack<>(this, &RoadEnd::ShowFirework));
    m_subscribed = false;
}

void RoadEnd::Update() {
    m_Timer += Engine::Time::deltaTime();
    if (m_Timer <= kFrameTime)
        return;
    // Keeping the remainder holds the average rate: at 0.26 s the timer restarts from 0.01. One
    // Update flips at most once, so a long frame is caught up over the next ones.
    m_Timer -= kFrameTime;
    m_CurrentIndex = m_CurrentIndex == 0 ? 1 : 0;
    if (!m_MaterialAnimMeshRenderer)
        return;
    m_Block.SetTexture("_BaseMap", m_MaterialTexture[static_cast<size_t>(m_CurrentIndex)]);
    m_MaterialAnimMeshRenderer->SetPropertyBlock(m_Block);
}

void RoadEnd::ShowFirework() {
    if (auto* audio = NimbusFramework::AudioSystem::Instance())
        audio->PlayAudio(AssetName::sfx_firework);
    if (!m_Firework)
        return;
    // The object is switched on before its systems are played. Without it the sound has still been
    // played.
    m_Firework->SetActive(true);
    for (Engine::ParticleSystem* ps : m_Firework->GetComponentsInChildren<Engine::ParticleSystem>(true))
        ps->Play(false);
}

}  // namespace TempoDrive
