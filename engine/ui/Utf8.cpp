/*
 * Converts between UTF-8 bytes and code points, with Decode as the one reader that the length,
 * offset, validity and clean-up functions step through. It needs i below s.size() and moves i past
 * a whole sequence or, on bad input, past a single byte. An encoded U+FFFD takes three bytes, so
 * the distance moved tells a real replacement character from an error, and IsValid and Sanitize
 * depend on that.
 */
#include "engine/ui/Utf8.h"

namespace Engine {

char32_t Utf8::Decode(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte gives the number of continuation bytes, the top bits of the value and the
    // smallest value that needs this length. E2 82 AC starts as 2, then becomes 0x82 and 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= s.size()) {  // truncated sequence
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not text.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        // C0 80, for example, decodes to 0, below the minimum of 0x80, and ends here.
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

// cp must be a valid code point, as its range is not checked here. U+00E9 is written as C3 A9.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n)
        Decode(s, i);
    return n;
}

// An index past the end gives s.size(). In "a" followed by C3 A9, index 1 gives byte 1 and index 2
// gives byte 3.
size_t Utf8::Offset(std::string_view s, size_t index) {
    size_t i = 0;
    for (size_t n = 0; n < index && i < s.size(); ++n)
        Decode(s, i);
    return i;
}

bool Utf8::IsValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        if (Decode(s, i) == kReplacement && !(i - start == 3 && s.substr(start, 3) == "\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        char32_t cp = Decode(s, i);
        if (cp == kReplacement && i - start == 1)
            continue;  // an invalid byte, dropped
        // The original bytes are copied, so a genuine U+FFFD stays.
        out.append(s.substr(start, i - start));
    }
    return out;
}

// Both ends of each range belong to it: U+FF60 is wide, U+FF61 is not.
bool Utf8::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||    // hangul jamo
           (cp >= 0x2E80 && cp <= 0x303E) ||    // CJK radicals, punctuation
           (cp >= 0x3041 && cp <= 0x33FF) ||    // kana, CJK symbols
           (cp >= 0x3400 && cp <= 0x4DBF) ||    // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||    // CJK unified ideographs
           (cp >= 0xA000 && cp <= 0xA4CF) ||    // yi
           (cp >= 0xAC00 && cp <= 0xD7A3) ||    // hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||    // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFF60) ||    // full-width forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) ||    // full-width signs
           (cp >= 0x1F300 && cp <= 0x1FAFF) ||  // pictographs and emoji
           (cp >= 0x20000 && cp <= 0x3FFFD);    // CJK extensions B and beyond
}

}  // namespace Engine
