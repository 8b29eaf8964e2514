/*
 * Turns the canvases' graphics into textured, tinted triangles in screen pixels and draws them in
 * list order. Draw sets the GL state, then for each visible graphic works out a local-to-screen
 * Frame and a clip rectangle and hands both to the method for its kind. These methods fill
 * m_pending, and Emit moves it into m_batch, flushing first when the texture or clip changes.
 * Flush uploads the batch and relies on the program, vertex array and buffer that Draw bound, so
 * it must run before Draw unbinds them.
 */
#include "engine/render/gl/GLCanvasRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GLShaderProgram.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/render/gl/UIQuadBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/ttf/TtfTextMeasurer.h"
#include "engine/ui/ttf/TtfTextRenderer.h"

namespace Engine {
namespace {

// Rows count from the top: 0 upper, 1 middle, 2 lower. The upper anchors fall to the default, as
// the left ones do in Column.
int Row(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 1;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 0;
    }
}

int Column(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 1;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 0;
    }
}

// Looks only at components on the graphic's own object, so a Mask further up the hierarchy does
// not hide it. A disabled Mask leaves the graphic visible.
bool HiddenByMask(const Graphic& g) {
    for (auto& c : g.gameObject()->components())
        if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->isActiveAndEnabled() && !m->showMaskGraphic())
            return true;
    return false;
}

}  // namespace

// Needs a current GL context. The program and texture cache stay owned by the caller and must
// outlive this object, which keeps bare pointers to them.
GLCanvasRenderer::GLCanvasRenderer(GLShaderProgram* program, GLTextureCache* textures)
    : m_program(program), m_textures(textures) {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // The attribute layout must follow Vertex field by field: position at byte 0, texture
    // coordinates at 8, colour at 16, 32 bytes in all. A change to Vertex has to be repeated here
    // and in the shader's locations 0 to 2.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
}

GLCanvasRenderer::~GLCanvasRenderer() {
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
}

// Leaves blending on, and depth testing, depth writes and face culling off; a later pass that
// needs depth, even just to clear it, must enable the depth mask again. With an empty size only
// the statistics are reset and no GL state is touched.
void GLCanvasRenderer::Draw(const glm::ivec2& origin, const glm::ivec2& size) {
    m_stats = Stats{};
    m_origin = origin;
    m_size = size;
    if (size.x <= 0 || size.y <= 0)
        return;
    glViewport(origin.x, origin.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so coverage accumulates properly: a source alpha of 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1. With the colour factors it would give 0.25 + 0.5 =
    // 0.75 and leave the target partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    m_program->Use();
    // One unit is one pixel, with y up from the area's lower-left corner. The viewport adds the
    // origin, so vertices never contain it.
    m_program->Set("u_proj", glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)));
    m_program->Set("u_tex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    m_batchTexture = 0;
    // A negative width marks "no clip" throughout this class, while a width of 0 means everything
    // is clipped away.
    m_batchScissor = {0, 0, -1, -1};
    m_currentScissor = {0, 0, -2, -2};

    for (Canvas* canvas : Canvas::DrawOrder()) {
        m_list.Build(canvas);
        for (const auto& item : m_list.items()) {
            Graphic* g = item.graphic;
            if (!g || g->destroyRequested() || HiddenByMask(*g))
                continue;
            const glm::vec4 color = g->drawColor();
            if (color.a <= 0.001f)
                continue;
            RectTransform* rt = g->rectTransform();
            if (!rt)
                continue;
            auto screen = [&](float x, float y) {
                return canvas->WorldToScreenPoint(rt->TransformPoint(glm::vec3(x, y, 0.0f)));
            };
            // Three sample points capture the whole mapping, as it is treated as affine. At a
            // scale of 2, ex is (2, 0) and ey is (0, 2), so local (10, 5) lands 20 pixels right of
            // and 10 above the frame's origin.
            Frame frame;
            frame.origin = screen(0, 0);
            frame.ex = screen(1, 0) - frame.origin;
            frame.ey = screen(0, 1) - frame.origin;
            m_currentScissor = ScissorFor(item.clip);
            // Masks that do not overlap leave no area, so the graphic is dropped before any
            // geometry is built.
            if (m_currentScissor.z == 0 || m_currentScissor.w == 0)
                continue;
            if (auto* image = dynamic_cast<Image*>(g))
                DrawImage(*image, color, frame);
            else if (auto* raw = dynamic_cast<RawImage*>(g))
                DrawRawImage(*raw, color, frame);
            else if (auto* text = dynamic_cast<Text*>(g))
                DrawText(*text, color, frame);
            else
                continue;
            // Counts graphics handed to a draw method, including those where the method returned
            // without emitting anything.
            ++m_stats.graphics;
        }
    }
    // Emit draws only when the texture or clip changes, so the last batch is still waiting here.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Intersects the screen bounds of the clip and its ancestors, relative to the area's origin. A
// rotated mask clips to its axis-aligned bounding box. Spans of 10.4 to 50.2 and 20 to 90 leave 20
// to 50.2, which gives x = 20 and width 31.
glm::ivec4 GLCanvasRenderer::ScissorFor(int clip) const {
    if (clip < 0)
        return {0, 0, -1, -1};
    glm::vec2 lo(-1e9f), hi(1e9f);
    Canvas* canvas = m_list.canvas();
    for (int c = clip; c >= 0; c = m_list.clips()[static_cast<size_t>(c)].parent) {
        RectTransform* rt = m_list.clips()[static_cast<size_t>(c)].rect;
        glm::vec3 corners[4];
        rt->GetWorldCorners(corners);
        glm::vec2 cmin(1e9f), cmax(-1e9f);
        for (const auto& k : corners) {
            glm::vec2 p = canvas->WorldToScreenPoint(k);
            cmin = glm::min(cmin, p);
            cmax = glm::max(cmax, p);
        }
        lo = glm::max(lo, cmin);
        hi = glm::min(hi, cmax);
    }
    // Rounding outwards keeps pixels the mask covers only partly.
    const int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
    const int x1 = static_cast<int>(std::ceil(hi.x)), y1 = static_cast<int>(std::ceil(hi.y));
    // Clamping to 0 matters twice: glScissor rejects negative sizes, and a negative width would be
    // read as "no clip", showing a graphic that its masks hide completely.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Merges only neighbours, because the draw order decides what covers what: textures A, A, B, A
// under one clip make three draws, not two. An empty m_pending leaves the open batch untouched.
void GLCanvasRenderer::Emit(unsigned texture, const glm::ivec4& scissor) {
    if (m_pending.empty())
        return;
    if (!m_batch.empty() && (texture != m_batchTexture || scissor != m_batchScissor))
        Flush();
    m_batchTexture = texture;
    m_batchScissor = scissor;
    m_batch.insert(m_batch.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

void GLCanvasRenderer::Flush() {
    if (m_batch.empty())
        return;
    if (m_batchScissor.z < 0) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // The scissor box is in window coordinates and ignores the viewport, so the origin is
        // added here.
        glScissor(m_origin.x + m_batchScissor.x, m_origin.y + m_batchScissor.y, m_batchScissor.z,
                  m_batchScissor.w);
    }
    glBindTexture(GL_TEXTURE_2D, m_batchTexture);
    // Respecifying the whole buffer lets the driver supply new storage instead of waiting for an
    // earlier draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batch.size() * sizeof(Vertex)), m_batch.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_batch.size()));
    ++m_stats.batches;
    m_batch.clear();
}

// Builds the shape in fractions of the rect, then maps it to the screen. An image without a sprite
// uses the white texture and so shows its plain colour.
void GLCanvasRenderer::DrawImage(Image& image, const glm::vec4& color, const Frame& frame) {
    Sprite* sprite = image.sprite();
    Texture2D* tex = sprite ? sprite->texture() : nullptr;
    if (sprite && !tex)
        return;  // the atlas holding the sprite is gone
    const unsigned id = tex ? m_textures->Get(tex, false) : m_textures->white();
    glm::vec2 uv0(0.0f), uv1(1.0f);
    // The flip also swaps the ends: a sprite with v from 0.25 to 0.5 counted from the top becomes
    // 0.5 to 0.75 counted from the bottom.
    if (sprite) {
        // Sprite rects count rows from the top; GL textures here start at the bottom row.
        uv0 = {sprite->uvMin().x, 1.0f - sprite->uvMax().y};
        uv1 = {sprite->uvMax().x, 1.0f - sprite->uvMin().y};
    }
    const RectTransform::Rect r = image.rectTransform()->rect();
    const glm::vec2 rectSize(r.width, r.height);
    UIQuadBuilder::Area area{0, 0, 1, 1};
    // The fitted area reaches only the Simple and Filled shapes, and a Sliced image that has no
    // border; the other shapes use the full rect.
    if (image.preserveAspect() && sprite)
        area = UIQuadBuilder::PreserveAspect(rectSize, sprite->size());
    // Kept between calls to reuse its memory, hence the clear before each use.
    static thread_local std::vector<UIQuadBuilder::Vertex> tris;
    tris.clear();
    switch (image.type()) {
        case Image::Type::Simple:
            UIQuadBuilder::Simple(tris, area);
            break;
        case Image::Type::Sliced:
            if (sprite && !sprite->border().IsZero()) {
                const Sprite::Border& b = sprite->border();
                // The floor of 1 prevents a division by zero for an empty sprite. The border is
                // passed as fractions of the sprite, in the order left, bottom, right, top: 8
                // pixels of 64 become 0.125.
                const glm::vec2 px = glm::max(sprite->size(), glm::vec2(1.0f));
                UIQuadBuilder::Sliced(tris, rectSize, image.borderSize(),
                                      {b.left / px.x, b.bottom / px.y, b.right / px.x, b.top / px.y},
                                      image.fillCenter());
            } else {
                UIQuadBuilder::Simple(tris, area);
            }
            break;
        case Image::Type::Filled:
            UIQuadBuilder::Filled(tris, image.fillMethod(), image.fillOrigin(), image.fillAmount(),
                                  image.fillClockwise(), area);
            break;
        case Image::Type::Tiled:
            UIQuadBuilder::Tiled(tris, rectSize, sprite ? sprite->size() : rectSize);
            break;
    }
    for (const auto& v : tris) {
        glm::vec2 p = frame.At({r.x + v.position.x * r.width, r.y + v.position.y * r.height});
        // Squeezes the shape's 0 to 1 coordinates into the sprite's part of the atlas: 0.5 between
        // 0.5 and 0.75 gives 0.625.
        glm::vec2 uv = uv0 + v.uv * (uv1 - uv0);
        m_pending.push_back(Vertex{p.x, p.y, uv.x, uv.y, color.r, color.g, color.b, color.a});
    }
    Emit(id, m_currentScissor);
}

// A missing texture draws as plain colour, but a render texture without a target in the cache
// draws nothing.
void GLCanvasRenderer::DrawRawImage(RawImage& image, const glm::vec4& color, const Frame& frame) {
    Object* object = image.texture();
    auto* tex = dynamic_cast<Texture2D*>(object);
    unsigned id = 0;
    if (auto* target = dynamic_cast<RenderTexture*>(object)) {
        const GLTextureCache::Target* drawn = m_textures->GetTarget(target);
        if (!drawn)
            return;
        id = drawn->color;
    } else if (object && !tex) {
        return;  // a texture kind this renderer does not know
    } else {
        id = tex ? m_textures->Get(tex, false) : m_textures->white();
    }
    const auto& uv = image.uvRect();
    const RectTransform::Rect r = image.rectTransform()->rect();
    static thread_local std::vector<UIQuadBuilder::Vertex> tris;
    tris.clear();
    UIQuadBuilder::Simple(tris);
    for (const auto& v : tris) {
        glm::vec2 p = frame.At({r.x + v.position.x * r.width, r.y + v.position.y * r.height});
        m_pending.push_back(Vertex{p.x, p.y, uv.x + v.uv.x * uv.width, uv.y + v.uv.y * uv.height, color.r,
                                   color.g, color.b, color.a});
    }
    Emit(id, m_currentScissor);
}

void GLCanvasRenderer::DrawText(Text& text, const glm::vec4& color, const Frame& frame) {
    if (!m_text)
        return;
    ++m_stats.texts;
    const RectTransform::Rect r = text.rectTransform()->rect();
    // Screen pixels per local unit, taken from the length of the x axis so that rotation does not
    // affect it. Later steps divide by it, hence the early return for a collapsed rect.
    const float ppu = glm::length(frame.ex);
    if (ppu <= 1e-4f)
        return;
    const TextStyle& style = text.style();
    // A wrap of 0 stands for no wrapping, so a rect of zero width must pass at least 1.
    const float wrap =
        text.horizontalOverflow() == Text::HorizontalWrapMode::Wrap ? std::max(r.width, 1.0f) : 0.0f;
    const float lineHeight = m_text->measurer().LineHeight(style);
    size_t maxLines = static_cast<size_t>(-1);
    if (text.verticalOverflow() == Text::VerticalWrapMode::Truncate && lineHeight > 0.0f)
        maxLines = static_cast<size_t>(std::max(1.0f, std::floor(r.height / lineHeight + 0.25f)));

    // A caret when this label belongs to the focused input field.
    InputField* field = nullptr;
    if (GameObject* selected = EventSystem::Instance().currentSelectedGameObject())
        if (auto* f = selected->GetComponent<InputField>();
            f && f->isFocused() && f->textComponent() == &text)
            field = f;

    const std::string& label = text.text();
    // An empty label still goes on when its field has focus, because the caret has to be drawn.
    if (label.empty() && !field)
        return;
    const auto& rendered = m_text->Render(label, style, wrap, text.alignment(), ppu, maxLines);
    const int column = Column(text.alignment()), row = Row(text.alignment());
    // With no lines rendered, the measured height stands in, so the caret in an empty field has a
    // height and a position.
    const float pxLine = rendered.lineCount ? rendered.lineHeight : std::round(lineHeight * ppu);
    const glm::vec2 blockPx(static_cast<float>(rendered.pixelSize.x),
                            rendered.lineCount ? static_cast<float>(rendered.pixelSize.y) : pxLine);
    const glm::vec2 block = blockPx / ppu;  // canvas units
    const float x = column == 0   ? r.x
                    : column == 1 ? r.x + (r.width - block.x) * 0.5f
                                  : r.x + r.width - block.x;
    // The upper edge of the block, with y up. For r.y = -50, height 100 and a block of 20, the
    // middle row gives -50 + 60 = 10, so the block spans 10 down to -10.
    const float top = row == 0   ? r.y + r.height
                      : row == 1 ? r.y + (r.height + block.y) * 0.5f
                                 : r.y + block.y;

    // Screen axes of the block; an unrotated, unscaled label is snapped to whole pixels so glyphs stay sharp.
    glm::vec2 tl = frame.At({x, top});
    glm::vec2 ax = frame.ex / ppu, ay = frame.ey / ppu;
    // Rules out rotation, skew and mirroring but not positive scaling: the text is already
    // rendered at ppu, so one texture pixel can map to one screen pixel.
    if (std::abs(frame.ex.y) < 1e-3f && std::abs(frame.ey.x) < 1e-3f && frame.ex.x > 0 && frame.ey.y > 0) {
        tl = glm::round(tl);
        ax = {1.0f, 0.0f};
        ay = {0.0f, 1.0f};
    }
    auto corner = [&](float px, float py) { return tl + ax * px - ay * py; };  // py grows downwards

    if (rendered.texture && rendered.lineCount > 0) {
        const unsigned id = m_textures->Get(rendered.texture.get(), false);
        // Corners run a lower left, b lower right, c upper right, d upper left. The triangles are
        // clockwise, which is harmless as Draw turns culling off.
        const glm::vec2 a = corner(0, blockPx.y), b = corner(blockPx.x, blockPx.y), c = corner(blockPx.x, 0),
                        d = corner(0, 0);
        m_pending.insert(m_pending.end(), {Vertex{a.x, a.y, 0, 0, color.r, color.g, color.b, color.a},
                                           Vertex{d.x, d.y, 0, 1, color.r, color.g, color.b, color.a},
                                           Vertex{c.x, c.y, 1, 1, color.r, color.g, color.b, color.a},
                                           Vertex{a.x, a.y, 0, 0, color.r, color.g, color.b, color.a},
                                           Vertex{c.x, c.y, 1, 1, color.r, color.g, color.b, color.a},
                                           Vertex{b.x, b.y, 1, 0, color.r, color.g, color.b, color.a}});
        Emit(id, m_currentScissor);
    }

    // One cycle lasts 1.06 seconds: at 1.2 the remainder is 0.14 and the caret shows, at 0.8 it is
    // hidden.
    if (!field || std::fmod(Time::unscaledTime(), 2.0 * kCaretBlink) >= kCaretBlink)
        return;
    // Uses the same wrap as the rendering so that line indices agree, but no line limit, so it can
    // hold more lines than were drawn.
    const auto& layout = m_text->measurer().Lay(label, style, wrap);
    // The field's position is clamped to the label's length in characters, then turned into a byte
    // offset, the unit of the line bounds.
    const size_t caret =
        std::min<size_t>(static_cast<size_t>(std::max(field->caretPosition(), 0)), Utf8::Length(label));
    const size_t byte = Utf8::Offset(label, caret);
    size_t line = 0, inLine = 0;
    float cx = column == 0 ? 0.0f : column == 1 ? blockPx.x * 0.5f : blockPx.x;
    if (!layout.lines.empty()) {
        // Picks the last drawn line that begins at or before the caret, so a caret exactly at a
        // line's start belongs to that line. In truncated text it stays on the last visible line.
        for (size_t i = 0; i < layout.lines.size() && i < rendered.lineCount; ++i)
            if (layout.lines[i].begin <= byte)
                line = i;
        const auto& l = layout.lines[line];
        // Stopping at the line's end puts a caret that lies beyond it, as in truncated text, right
        // after the last character.
        inLine = Utf8::Length(std::string_view(label).substr(l.begin, std::min(byte, l.end) - l.begin));
        cx = m_text->CaretX(rendered, label, style, wrap, line, inLine);
    }
    // Two local units wide, but never under 2 pixels: a ppu of 1.5 gives 3, and 0.5 gives 2.
    const float w = std::max(2.0f, std::round(2.0f * ppu));
    const float y0 = static_cast<float>(line) * pxLine;
    const glm::vec2 a = corner(cx, y0 + pxLine), b = corner(cx + w, y0 + pxLine), c = corner(cx + w, y0),
                    d = corner(cx, y0);
    m_pending.insert(m_pending.end(), {Vertex{a.x, a.y, 0, 0, color.r, color.g, color.b, color.a},
                                       Vertex{d.x, d.y, 0, 1, color.r, color.g, color.b, color.a},
                                       Vertex{c.x, c.y, 1, 1, color.r, color.g, color.b, color.a},
                                       Vertex{a.x, a.y, 0, 0, color.r, color.g, color.b, color.a},
                                       Vertex{c.x, c.y, 1, 1, color.r, color.g, color.b, color.a},
                                       Vertex{b.x, b.y, 1, 0, color.r, color.g, color.b, color.a}});
    // Emitted after the label's quad, so the caret lies over the text, in the label's colour and
    // under the same clip.
    Emit(m_textures->white(), m_currentScissor);
}

}  // namespace Engine
