/*
 * Keeps counters and pass records in place of drawing. The target set last applies to later Draw
 * calls until it is changed; BeginFrame doesn't reset it.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

void NullRenderBackend::BeginFrame() {
    ++m_frames;
    m_lastFrame.clear();
}

void NullRenderBackend::Draw(const Camera& camera, std::span<Renderer* const> renderers) {
    ++m_passes;
    // Comparing frame numbers counts a frame once, however many base cameras have bloom on.
    if (m_bloomAllowed && camera.bloom.enabled && camera.renderType == Camera::RenderType::Base &&
        m_lastBloomFrame != m_frames) {
        m_lastBloomFrame = m_frames;
        ++m_bloomFrames;
    }
    if (recordDraws)
        m_lastFrame.push_back(
            Pass{camera.gameObject() ? camera.gameObject()->name() : std::string(), renderers.size(), m_target});
}

void NullRenderBackend::SetTarget(RenderTexture* target) {
    m_target = target ? target->name() : std::string();
}

}  // namespace Engine
