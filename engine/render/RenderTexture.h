#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace Engine {

// An off-screen colour target with an optional depth buffer that a camera draws into instead of the
// screen (Camera::targetTexture); a RawImage shows it in the UI. Sizes are pixels; depth is the depth
// buffer's bits (0 for none, 16 or 24). The back end makes its GPU side on first use and remakes it after
// a resize; the null back end only counts the passes.
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, int depth, std::string name = "RenderTexture");

    int width() const { return m_size.x; }
    int height() const { return m_size.y; }
    glm::ivec2 size() const { return m_size; }
    int depth() const { return m_depth; }
    // Sizes below 1 are raised to 1; every change bumps version().
    void Resize(int width, int height);
    uint64_t version() const { return m_version; }

private:
    glm::ivec2 m_size;
    int m_depth;
    uint64_t m_version = 1;
};

}  // namespace Engine
