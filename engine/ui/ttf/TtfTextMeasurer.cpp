/*
 * Splits text into lines and measures them with the opened font, in canvas units. Measure goes
 * through Lay, which returns a stored layout or cuts the text at newlines and passes each
 * paragraph to LayParagraph for wrapping. Lines are byte ranges into the text, not copies, so
 * whoever uses a Layout needs the same text to read them. Within one layout the font is requested
 * with the same style and size each time, so nested calls hit the library's entry and cannot evict
 * the font in use.
 */
#include "engine/ui/ttf/TtfTextMeasurer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"
#include "engine/ui/ttf/TtfFontLibrary.h"

namespace Engine {
namespace {

constexpr size_t kMaxCachedLayouts = 4096;

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

int PixelSize(const TextStyle& style) {
    return std::max(style.fontSize, 1);
}

// Holds every input that shapes a layout. The zero bytes keep text and font name apart, so "ab"
// with font "c" differs from "a" with font "bc".
std::string Key(std::string_view text, const TextStyle& s, float wrap) {
    std::string key;
    key.reserve(text.size() + s.font.size() + 32);
    key.append(text);
    key.push_back('\0');
    key.append(s.font);
    key.push_back('\0');
    key.append(std::to_string(s.fontSize));
    key.push_back(s.bold ? 'b' : '-');
    key.push_back(s.italic ? 'i' : '-');
    key.append(std::to_string(s.lineSpacing));
    key.push_back('/');
    key.append(std::to_string(wrap));
    return key;
}

}  // namespace

TtfTextMeasurer::TtfTextMeasurer(std::shared_ptr<TtfFontLibrary> fonts) : m_fonts(std::move(fonts)) {}

float TtfTextMeasurer::LineHeight(const TextStyle& style) const {
    TTF_Font* font = m_fonts->Get(style, PixelSize(style));
    const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * PixelSize(style);
    return skip * style.lineSpacing;
}

float TtfTextMeasurer::Width(std::string_view run, const TextStyle& style) const {
    if (run.empty())
        return 0.0f;
    TTF_Font* font = m_fonts->Get(style, PixelSize(style));
    if (!font)
        return 0.0f;
    std::string s(run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0)
        return 0.0f;
    return static_cast<float>(w);
}

glm::vec2 TtfTextMeasurer::Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const {
    if (utf8.empty())
        return {0.0f, 0.0f};
    return Lay(utf8, style, wrapWidth).size;
}

const TtfTextMeasurer::Layout& TtfTextMeasurer::Lay(std::string_view utf8, const TextStyle& style,
                                                    float wrapWidth) const {
    // Negative widths mean no wrapping, just as 0 does; folding them together gives them one cache
    // entry.
    if (wrapWidth < 0.0f)
        wrapWidth = 0.0f;
    std::string key = Key(utf8, style, wrapWidth);
    auto it = m_cache.find(key);
    if (it != m_cache.end())
        return it->second;
    // The whole cache is dropped when full, which ends every Layout reference returned earlier.
    // Below the limit, inserting leaves references intact, since unordered_map does not move its
    // elements.
    if (m_cache.size() >= kMaxCachedLayouts)
        m_cache.clear();

    Layout layout;
    layout.lineHeight = LineHeight(style);
    if (!utf8.empty()) {
        size_t i = 0;
        // The end test comes after the paragraph is laid, so a final newline yields an empty last
        // line: "a\n" gives the ranges 0-1 and 2-2.
        while (true) {
            size_t end = utf8.find('\n', i);
            if (end == std::string_view::npos)
                end = utf8.size();
            LayParagraph(utf8.substr(i, end - i), i, style, wrapWidth, layout);
            if (end == utf8.size())
                break;
            i = end + 1;
        }
    }
    float widest = 0.0f;
    for (const auto& l : layout.lines)
        widest = std::max(widest, l.width);
    layout.size = {widest, static_cast<float>(layout.lines.size()) * layout.lineHeight};
    return m_cache.emplace(std::move(key), std::move(layout)).first->second;
}

void TtfTextMeasurer::LayParagraph(std::string_view text, size_t offset, const TextStyle& style,
                                   float wrapWidth, Layout& out) const {
    TTF_Font* font = m_fonts->Get(style, PixelSize(style));
    const float whole = Width(text, style);
    // A paragraph that fits stays one line and keeps its trailing spaces, unlike the wrapped lines
    // below. Without a font nothing can be measured, so it is left whole as well.
    if (wrapWidth <= 0.0f || whole <= wrapWidth || !font) {
        out.lines.push_back(Line{offset, offset + text.size(), whole});
        return;
    }
    // Code points and their byte offsets; starts[n] == text.size().
    std::vector<char32_t> cps;
    std::vector<size_t> starts;
    for (size_t k = 0; k < text.size();) {
        starts.push_back(k);
        cps.push_back(Utf8::Decode(text, k));
    }
    starts.push_back(text.size());
    const size_t n = cps.size();
    // The small addition absorbs float error: a width of 99.995 allows 100 pixels instead of 99.
    // The limit is at least 1.
    const int limit = std::max(1, static_cast<int>(std::floor(wrapWidth + 0.01f)));

    auto breakBefore = [&](size_t k) {
        // A line may end between code points k-1 and k.
        return IsSpace(cps[k]) || IsSpace(cps[k - 1]) || Utf8::IsWide(cps[k]) || Utf8::IsWide(cps[k - 1]);
    };
    size_t s = 0;
    while (s < n) {
        std::string rest(text.substr(starts[s]));
        int extent = 0, count = 0;
        // Asks how many code points from s fit in the limit. If measuring fails, all the rest goes
        // on one line, so the loop still ends.
        if (TTF_MeasureUTF8(font, rest.c_str(), limit, &extent, &count) != 0)
            count = static_cast<int>(n - s);
        size_t e = s + static_cast<size_t>(std::max(count, 0));
        size_t next;
        if (e >= n) {
            e = n;
            next = n;
        } else {
            // Walks back from the first code point that does not fit to the nearest allowed break.
            // With "ab cd" and four fitting, k goes from 4 to 3, just after the space; trimming
            // then leaves "ab" and the next line starts at "c".
            size_t k = e;
            while (k > s && !breakBefore(k))
                --k;
            // The minimum of s + 1 guarantees progress even when not one glyph fits.
            if (k == s)
                k = std::max(e, s + 1);  // no break opportunity: split the word
            e = k;
            next = k;
        }
        size_t trimmed = e;
        while (trimmed > s && IsSpace(cps[trimmed - 1]))
            --trimmed;
        std::string_view line = text.substr(starts[s], starts[trimmed] - starts[s]);
        out.lines.push_back(Line{offset + starts[s], offset + starts[trimmed], Width(line, style)});
        // Spaces after the break belong to neither line, so the next one starts at a visible
        // glyph.
        while (next < n && IsSpace(cps[next]))
            ++next;
        s = next;
    }
}

float TtfTextMeasurer::PrefixWidth(std::string_view utf8, const Line& line, size_t codePoints,
                                   const TextStyle& style) const {
    std::string_view run = utf8.substr(line.begin, line.end - line.begin);
    // The prefix is measured as one run from the line's start; a count past the line's end gives
    // the full line width.
    size_t bytes = Utf8::Offset(run, codePoints);
    return Width(run.substr(0, bytes), style);
}

}  // namespace Engine
