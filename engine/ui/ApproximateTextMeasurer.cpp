/*
 * Estimates the size of a text block without a font, by adding up a fixed em width per code point
 * and filling lines greedily up to a wrap width. Measure splits the text at newlines, decodes each
 * paragraph and simulates the line breaks; Advance supplies the glyph widths and LineHeight turns
 * the line count into a height.
 */
#include "engine/ui/ApproximateTextMeasurer.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Utf8.h"

namespace Engine {

float ApproximateTextMeasurer::Advance(char32_t cp, const TextStyle& style) {
    float em;
    if (cp == U' ' || cp == U'\t')
        em = 0.3f;
    else if (cp == 0x3000)
        em = 1.0f;  // ideographic space
    else if (Utf8::IsWide(cp))
        em = 1.0f;
    else
        em = 0.55f;
    // At font size 20 a Latin letter is 0.55 * 20 = 11 wide, or 11.55 in bold.
    float w = em * static_cast<float>(style.fontSize);
    return style.bold ? w * 1.05f : w;
}

float ApproximateTextMeasurer::LineHeight(const TextStyle& style) const {
    return static_cast<float>(style.fontSize) * 1.2f * style.lineSpacing;
}

glm::vec2 ApproximateTextMeasurer::Measure(std::string_view utf8, const TextStyle& style,
                                           float wrapWidth) const {
    if (utf8.empty())
        return {0.0f, 0.0f};
    float widest = 0.0f;
    int lines = 0;
    size_t i = 0;
    // The test is <= so that a trailing newline still counts its empty last line: "a\n" measures
    // two lines.
    while (i <= utf8.size()) {
        // One paragraph up to the next "\n".
        size_t end = utf8.find('\n', i);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view para = utf8.substr(i, end - i);
        std::vector<char32_t> cps;
        for (size_t k = 0; k < para.size();)
            cps.push_back(Utf8::Decode(para, k));

        float width = 0.0f;       // of the line being filled
        float sinceBreak = 0.0f;  // width after the last break opportunity
        float atBreak = 0.0f;     // line width up to that opportunity (trailing space dropped)
        bool haveBreak = false;
        int paraLines = 1;
        for (size_t k = 0; k < cps.size(); ++k) {
            char32_t cp = cps[k];
            float adv = Advance(cp, style);
            bool wide = Utf8::IsWide(cp);
            // A wrapWidth of 0 or less turns wrapping off. Requiring width > 0 keeps a glyph wider
            // than the limit on the current empty line instead of adding a blank one, and a space
            // may overhang the edge.
            if (wrapWidth > 0.0f && width + adv > wrapWidth && width > 0.0f && cp != U' ') {
                ++paraLines;
                widest = std::max(widest, (haveBreak && !wide) ? atBreak : width);
                if (haveBreak && !wide) {
                    // At size 20 with wrapWidth 60, "aaa aaa" reaches 50 after the fifth glyph's
                    // letter; the next 11 would overflow, so the first line counts 33 and the
                    // second starts with the 11 already placed.
                    width = sinceBreak;  // carry the unfinished word to the new line
                } else {
                    width = 0.0f;
                }
                haveBreak = false;
                sinceBreak = width;
            }
            if (cp == U' ') {
                atBreak = width;
                width += adv;
                sinceBreak = 0.0f;
                haveBreak = true;
                continue;
            }
            if (wide) {
                // A full-width glyph may end a line on either side.
                atBreak = width;
                width += adv;
                atBreak = width;
                sinceBreak = 0.0f;
                haveBreak = true;
                continue;
            }
            width += adv;
            sinceBreak += adv;
        }
        widest = std::max(widest, width);
        lines += paraLines;
        if (end == utf8.size())
            break;
        i = end + 1;
    }
    return {widest, static_cast<float>(lines) * LineHeight(style)};
}

}  // namespace Engine
