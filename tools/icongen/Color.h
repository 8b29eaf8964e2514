#pragma once

#include <cstdint>
#include <string>

namespace IconGen {

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    static Color Hex(uint32_t rgb, float alpha = 1.0f);
    // "#RRGGBB" or "#RRGGBBAA" (either case); false for anything else.
    static bool Parse(const std::string& text, Color& out);
    // Hue in turns (0..1), saturation and value 0..1.
    static Color Hsv(float hue, float saturation, float value, float alpha = 1.0f);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color Lerp(const Color& o, float t) const;
    Color Lighter(float t) const { return Lerp(Color{1, 1, 1, a}, t); }
    Color Darker(float t) const { return Lerp(Color{0, 0, 0, a}, t); }
    // Relative luminance of the sRGB values taken as they are (good enough to choose contrast).
    float Luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
    float Hue() const;
    float Saturation() const;
};

}  // namespace IconGen
