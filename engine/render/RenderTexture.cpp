/*
 * Keeps the size at 1 x 1 or more and bumps the version only when the clamped size differs from
 * the current one.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Object(std::move(name)), m_size(std::max(width, 1), std::max(height, 1)), m_depth(std::max(depth, 0)) {}

void RenderTexture::Resize(int width, int height) {
    const glm::ivec2 size(std::max(width, 1), std::max(height, 1));
    if (size == m_size)
        return;
    m_size = size;
    ++m_version;
}

}  // namespace Engine
