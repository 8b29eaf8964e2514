/*
 * Converts colours between packed hex, text, hue-saturation-value and straight float RGB. Hsv and
 * Hue share one scale in turns, with red at 0, green at 1/3 and blue at 2/3. Apart from the
 * wrapped hue nothing is clamped, so out-of-range factors carry through to the channels.
 */
#include "Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace IconGen {

Color Color::Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// out is written only on success, so a default put there beforehand survives bad text.
bool Color::Parse(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
        // first.
        const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        int digit;
        if (ch >= '0' && ch <= '9') {
            digit = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
            digit = ch - 'a' + 10;
        } else {
            return false;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    if (text.size() == 7) {
        out = Hex(value);
    } else {
        // Eight digits fill the 32 bits: "#11223380" splits into colour 0x112233 and alpha 0x80,
        // about 0.5.
        out = Hex(value >> 8, (value & 0xFF) / 255.0f);
    }
    return true;
}

Color Color::Hsv(float hue, float saturation, float value, float alpha) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    // The remainder catches a tiny negative hue, which rounding can lift to exactly 6.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p, alpha};
        case 1:
            return {q, value, p, alpha};
        case 2:
            return {p, value, t, alpha};
        case 3:
            return {p, q, value, alpha};
        case 4:
            return {t, p, value, alpha};
        default:
            return {value, p, q, alpha};
    }
}

Color Color::Lerp(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

float Color::Hue() const {
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const float d = mx - mn;
    // Greys have no hue; returning 0 also avoids dividing by zero.
    if (d <= 1e-6f) {
        return 0.0f;
    }
    float h;
    if (mx == r) {
        h = (g - b) / d;
    } else if (mx == g) {
        h = 2.0f + (b - r) / d;
    } else {
        h = 4.0f + (r - g) / d;
    }
    h /= 6.0f;
    // A red leaning towards blue comes out negative: (1, 0, 0.5) gives -0.083, which wraps to
    // 0.917.
    return h < 0.0f ? h + 1.0f : h;
}

float Color::Saturation() const {
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    return mx <= 1e-6f ? 0.0f : (mx - mn) / mx;
}

}  // namespace IconGen
