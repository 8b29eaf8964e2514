/*
 * Turns laid-out text into one texture per distinct request. Render takes its line breaks from the
 * measurer in canvas units but draws the glyphs at the screen's pixel size, so a change of scale
 * does not move the breaks. Each line becomes an SDL surface, and their alpha is merged into one
 * white pixel block. CaretX combines the line starts stored by Render with a prefix measured at
 * the same pixel size. EndFrame advances the counter that stamps cache entries and erases stale
 * ones, so a Rendered reference should not be kept across frames.
 */
#include "engine/ui/ttf/TtfTextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"
#include "engine/ui/ttf/TtfFontLibrary.h"
#include "engine/ui/ttf/TtfTextMeasurer.h"

namespace Engine {
namespace {

// Only the horizontal part of the anchor matters: 0 is left, 1 centre, 2 right. Anchors that
// differ only vertically therefore share a cached image.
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

}  // namespace

TtfTextRenderer::TtfTextRenderer(std::shared_ptr<TtfFontLibrary> fonts,
                                 std::shared_ptr<const TtfTextMeasurer> measurer)
    : m_fonts(std::move(fonts)), m_measurer(std::move(measurer)) {}

TtfTextRenderer::~TtfTextRenderer() = default;

// Rounds to whole pixels, as fonts are opened at integer sizes: fontSize 40 at 1.5 pixels per unit
// gives 60. The result stays within the range the font library accepts.
int TtfTextRenderer::PixelFontSize(const TextStyle& style, float pixelsPerUnit) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(style.fontSize) * pixelsPerUnit)), 1,
                      TtfFontLibrary::kMaxPixelSize);
}

const TtfTextRenderer::Rendered& TtfTextRenderer::Render(std::string_view utf8, const TextStyle& style,
                                                         float wrapWidth, TextAnchor alignment,
                                                         float pixelsPerUnit, size_t maxLines) {
    const int column = Column(alignment);
    const int px = PixelFontSize(style, pixelsPerUnit);
    std::string key;
    key.reserve(utf8.size() + 64);
    key.append(utf8);
    key.push_back('\0');
    key.append(style.font);
    // Both sizes are needed: fontSize decides the line breaks, px the glyphs drawn. Scales that
    // round to the same px reuse one image.
    key += '|' + std::to_string(style.fontSize) + (style.bold ? "b" : "-") + (style.italic ? "i" : "-") +
           '|' + std::to_string(style.lineSpacing) + '|' + std::to_string(wrapWidth) + '|' +
           std::to_string(px) + '|' + std::to_string(column) + '|' + std::to_string(maxLines);
    auto it = m_cache.find(key);
    if (it != m_cache.end()) {
        it->second.lastUsed = m_frame;
        return it->second;
    }

    Rendered r;
    r.lastUsed = m_frame;
    r.pixelFontSize = px;
    const auto& layout = m_measurer->Lay(utf8, style, wrapWidth);
    // Fetched after Lay on purpose: Lay may request the font at canvas size, and that request
    // could evict and close a font fetched earlier.
    TTF_Font* font = m_fonts->Get(style, px);
    r.lineCount = std::min(layout.lines.size(), maxLines);
    if (font && r.lineCount > 0) {
        // A whole number of pixels keeps the lines evenly spaced and the block height exact, for
        // example 57.6 becomes 58.
        r.lineHeight =
            std::max(1.0f, std::round(static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing));
        const int fontHeight = TTF_FontHeight(font);
        std::vector<SDL_Surface*> surfaces(r.lineCount, nullptr);
        int widest = 0;
        for (size_t i = 0; i < r.lineCount; ++i) {
            const auto& line = layout.lines[i];
            // An empty line gets no surface but still takes up its row in the block.
            if (line.end <= line.begin)
                continue;
            std::string text(utf8.substr(line.begin, line.end - line.begin));
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            // The copy loop reads each pixel as a 32-bit value, so other formats are converted
            // first. If that fails the surface is null and the line stays blank.
            if (s && s->format->BytesPerPixel != 4) {
                SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
                s = converted;
            }
            surfaces[i] = s;
            if (s)
                widest = std::max(widest, s->w);
        }
        const int height = static_cast<int>(r.lineHeight * static_cast<float>(r.lineCount));
        r.pixelSize = {widest, height};
        r.lineX.assign(r.lineCount, 0.0f);
        if (widest > 0 && height > 0) {
            // White everywhere so filtering at glyph edges never darkens them; coverage goes in alpha.
            std::vector<uint8_t> pixels(static_cast<size_t>(widest) * height * 4, 255);
            for (size_t p = 3; p < pixels.size(); p += 4)
                pixels[p] = 0;
            for (size_t i = 0; i < r.lineCount; ++i) {
                SDL_Surface* s = surfaces[i];
                if (!s) {
                    // A line without a surface still gets a start position, so a caret on an empty
                    // centred line stands in the middle of the block.
                    r.lineX[i] = column == 0   ? 0.0f
                                 : column == 1 ? widest * 0.5f
                                               : static_cast<float>(widest);
                    continue;
                }
                int x0 = column == 0 ? 0 : column == 1 ? (widest - s->w) / 2 : widest - s->w;
                r.lineX[i] = static_cast<float>(x0);
                int y0 = static_cast<int>(static_cast<float>(i) * r.lineHeight) +
                         (static_cast<int>(r.lineHeight) - fontHeight) / 2;
                SDL_LockSurface(s);
                for (int y = 0; y < s->h; ++y) {
                    int ty = y0 + y;
                    if (ty < 0 || ty >= height)
                        continue;
                    const auto* row = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
                    for (int x = 0; x < s->w; ++x) {
                        Uint8 cr, cg, cb, ca;
                        SDL_GetRGBA(row[x], s->format, &cr, &cg, &cb, &ca);
                        // Addresses the alpha byte of the target pixel: in a block 100 wide, row 2
                        // and column 5 give (200 + 5) * 4 + 3 = 823.
                        size_t o = (static_cast<size_t>(ty) * widest + static_cast<size_t>(x0 + x)) * 4 + 3;
                        // Lines can overlap when the spacing is tight; taking the maximum stops a
                        // later line's empty pixels from erasing glyphs already there.
                        pixels[o] = std::max(pixels[o], ca);
                    }
                }
                SDL_UnlockSurface(s);
            }
            r.texture = std::make_unique<Texture2D>(widest, height, "Text");
            r.texture->SetPixels(std::move(pixels));
            r.texture->Apply();
        }
        // The surfaces are freed here whether or not a texture was built.
        for (SDL_Surface* s : surfaces)
            if (s)
                SDL_FreeSurface(s);
    }
    return m_cache.emplace(std::move(key), std::move(r)).first->second;
}

// Measures at the pixel size the image was drawn with, not by scaling canvas widths, so the caret
// lines up with the drawn glyphs. The text, style and wrap width must be those passed to Render.
// An unknown line or a missing font gives 0.
float TtfTextRenderer::CaretX(const Rendered& rendered, std::string_view utf8, const TextStyle& style,
                              float wrapWidth, size_t line, size_t codePoints) {
    const auto& layout = m_measurer->Lay(utf8, style, wrapWidth);
    if (line >= layout.lines.size())
        return 0.0f;
    TTF_Font* font = m_fonts->Get(style, rendered.pixelFontSize);
    if (!font)
        return 0.0f;
    const auto& l = layout.lines[line];
    std::string_view run = utf8.substr(l.begin, l.end - l.begin);
    std::string prefix(run.substr(0, Utf8::Offset(run, codePoints)));
    int w = 0, h = 0;
    if (!prefix.empty())
        TTF_SizeUTF8(font, prefix.c_str(), &w, &h);
    const float x0 = line < rendered.lineX.size() ? rendered.lineX[line] : 0.0f;
    return x0 + static_cast<float>(w);
}

void TtfTextRenderer::EndFrame() {
    ++m_frame;
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        // An image last used at frame 10 survives while the counter is at most 100 and goes when
        // it reaches 101.
        if (m_frame - it->second.lastUsed > kKeepFrames)
            it = m_cache.erase(it);
        else
            ++it;
    }
}

}  // namespace Engine
