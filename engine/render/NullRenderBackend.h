#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace Engine {

// Draws nothing: for headless runs. Counts frames and camera passes; with recordDraws on it also gathers and
// keeps the last frame's passes (camera name and renderer count), so tests can check what would be drawn.
class NullRenderBackend : public RenderBackend {
public:
    struct Pass {
        std::string camera;
        size_t renderers = 0;
        std::string target;  // the render texture's name; empty for the screen
    };

    explicit NullRenderBackend(glm::ivec2 screen = {1125, 2436}) : m_screen(screen) {}

    glm::ivec2 screenSize() const override { return m_screen; }
    void setScreenSize(glm::ivec2 size) { m_screen = size; }
    void BeginFrame() override;
    void Draw(const Camera& camera, std::span<Renderer* const> renderers) override;
    void EndFrame() override {}
    void SetTarget(RenderTexture* target) override;
    bool wantsRenderers() const override { return recordDraws; }

    void setBloomAllowed(bool allowed) override { m_bloomAllowed = allowed; }
    bool bloomAllowed() const override { return m_bloomAllowed; }
    // Frames in which a base camera asked for the glow while it was allowed (a window would have drawn it).
    uint64_t bloomFrames() const { return m_bloomFrames; }

    bool recordDraws = false;
    uint64_t frames() const { return m_frames; }
    uint64_t passes() const { return m_passes; }
    const std::vector<Pass>& lastFrame() const { return m_lastFrame; }

private:
    glm::ivec2 m_screen;
    uint64_t m_frames = 0;
    uint64_t m_passes = 0;
    uint64_t m_bloomFrames = 0;
    uint64_t m_lastBloomFrame = 0;
    bool m_bloomAllowed = true;
    std::vector<Pass> m_lastFrame;
    std::string m_target;
};

}  // namespace Engine
