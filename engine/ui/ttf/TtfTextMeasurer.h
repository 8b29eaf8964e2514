#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextMeasurer.h"

namespace Engine {

class TtfFontLibrary;

// Measures with the real font, so preferred sizes and line breaks are the ones drawn. Canvas units are
// font pixels: a style of fontSize 40 is measured with the font opened at 40 pixels per em.
//
// Lines break at "\n"; with a wrap width, also at spaces (which are dropped at the break) and on either
// side of a full-width glyph; a word wider than the line is split where it stops fitting. A line is one
// font line skip times the line spacing high.
class TtfTextMeasurer : public TextMeasurer {
public:
    struct Line {
        size_t begin = 0;  // byte offsets into the text
        size_t end = 0;
        float width = 0.0f;
    };
    struct Layout {
        std::vector<Line> lines;
        float lineHeight = 0.0f;
        glm::vec2 size{0.0f};  // widest line, lines x line height
    };

    explicit TtfTextMeasurer(std::shared_ptr<TtfFontLibrary> fonts);

    glm::vec2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const override;
    float LineHeight(const TextStyle& style) const override;

    // The lines of a text in canvas units (cached).
    const Layout& Lay(std::string_view utf8, const TextStyle& style, float wrapWidth) const;
    // Width of the first `codePoints` code points of text[begin, end).
    float PrefixWidth(std::string_view utf8, const Line& line, size_t codePoints,
                      const TextStyle& style) const;
    // Width of a run of text on one line.
    float Width(std::string_view run, const TextStyle& style) const;

    TtfFontLibrary& fonts() const { return *m_fonts; }
    size_t cachedLayouts() const { return m_cache.size(); }

private:
    void LayParagraph(std::string_view text, size_t offset, const TextStyle& style, float wrapWidth,
                      Layout& out) const;

    std::shared_ptr<TtfFontLibrary> m_fonts;
    mutable std::unordered_map<std::string, Layout> m_cache;
};

}  // namespace Engine
