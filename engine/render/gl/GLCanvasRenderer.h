#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/CanvasDrawList.h"

namespace Engine {

class GLShaderProgram;
class GLTextureCache;
class Graphic;
class Image;
class RawImage;
class Text;
class TtfTextRenderer;

// Draws the canvases over the frame: each canvas that sorts on its own, in Canvas::DrawOrder, its
// graphics in hierarchy order with their draw colour (state tint, fade and group alpha included), clipped
// by the masks above them. Images draw their sprite as their type says (Sliced nine-slices by the
// sprite's border, whole without one); texts come from the text renderer at the screen's pixel size, with a
// blinking caret in the focused input field. Quads with the same texture and clip go in one draw call.
class GLCanvasRenderer {
public:
    struct Stats {
        uint32_t graphics = 0;
        uint32_t batches = 0;
        uint32_t texts = 0;
    };

    GLCanvasRenderer(GLShaderProgram* program, GLTextureCache* textures);
    ~GLCanvasRenderer();
    GLCanvasRenderer(const GLCanvasRenderer&) = delete;
    GLCanvasRenderer& operator=(const GLCanvasRenderer&) = delete;

    // Without a text renderer texts are skipped.
    void SetTextRenderer(std::shared_ptr<TtfTextRenderer> renderer) { m_text = std::move(renderer); }
    TtfTextRenderer* textRenderer() const { return m_text.get(); }

    // Draws into the framebuffer area at origin with the given size (the game's screen).
    void Draw(const glm::ivec2& origin, const glm::ivec2& size);
    const Stats& lastFrame() const { return m_stats; }

    // Seconds of one caret blink phase (on, then off).
    static constexpr double kCaretBlink = 0.53;

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    // Screen mapping of a rect's local space: screen = origin + x * ex + y * ey.
    struct Frame {
        glm::vec2 origin, ex, ey;
        glm::vec2 At(const glm::vec2& local) const { return origin + local.x * ex + local.y * ey; }
    };

    void DrawImage(Image& image, const glm::vec4& color, const Frame& frame);
    void DrawRawImage(RawImage& image, const glm::vec4& color, const Frame& frame);
    void DrawText(Text& text, const glm::vec4& color, const Frame& frame);
    void Emit(unsigned texture, const glm::ivec4& scissor);
    void Flush();
    glm::ivec4 ScissorFor(int clip) const;

    GLShaderProgram* m_program;
    GLTextureCache* m_textures;
    std::shared_ptr<TtfTextRenderer> m_text;
    CanvasDrawList m_list;
    std::vector<Vertex> m_batch;
    std::vector<Vertex> m_pending;  // the graphic being built
    unsigned m_batchTexture = 0;
    glm::ivec4 m_batchScissor{0, 0, -1, -1};
    glm::ivec4 m_currentScissor{0, 0, -1, -1};
    glm::ivec2 m_origin{0}, m_size{0};
    unsigned m_vao = 0, m_vbo = 0;
    Stats m_stats;
};

}  // namespace Engine
