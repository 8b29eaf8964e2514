/*
 * Blends masked paint into a float buffer of premultiplied RGBA and converts it to straight colour
 * when pixels are read. Paths, strokes, glows and shadows are first turned into a coverage mask
 * and then pass through the mask version of Fill, where the blending happens. Additive light may
 * leave a colour channel above its alpha in the buffer; ToRgba8, Downscaled and PixelAt clip that
 * excess when they read.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace IconGen {

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_px(static_cast<size_t>(width) * height * 4, 0.0f) {}

// Visits just the mask's own box, whose x1 and y1 are exclusive. That box has to lie within the
// canvas, because pixels are indexed without a bounds check.
void Canvas::Fill(const Mask& mask, const Paint& paint, Blend blend, float opacity) {
    for (int y = mask.y0(); y < mask.y1(); ++y) {
        for (int x = mask.x0(); x < mask.x1(); ++x) {
            const float cov = mask.At(x, y) * opacity;
            if (cov <= 0.0f) {
                continue;
            }
            float* d = &m_px[(static_cast<size_t>(y) * m_width + x) * 4];
            if (blend == Blend::Erase) {
                // Scaling the four channels alike keeps the pixel premultiplied: coverage 0.25
                // leaves three quarters of colour and alpha. The cap stops an opacity above 1 from
                // turning the factor negative.
                const float keep = 1.0f - std::min(cov, 1.0f);
                for (int k = 0; k < 4; ++k) {
                    d[k] *= keep;
                }
                continue;
            }
            // The paint is sampled at the pixel's centre.
            const Color c = paint.At(x + 0.5f, y + 0.5f);
            const float a = std::clamp(c.a, 0.0f, 1.0f) * cov;
            if (blend == Blend::Add) {
                d[0] += c.r * a;
                d[1] += c.g * a;
                d[2] += c.b * a;
                d[3] = std::min(1.0f, d[3] + a);
            } else {
                const float keep = 1.0f - a;
                // The stored colour already contains its alpha, so it is scaled by keep alone.
                // Half-covering white over opaque black gives 0.5 in each colour channel and alpha
                // 1.
                d[0] = c.r * a + d[0] * keep;
                d[1] = c.g * a + d[1] * keep;
                d[2] = c.b * a + d[2] * keep;
                d[3] = a + d[3] * keep;
            }
        }
    }
}

void Canvas::Fill(const Path& path, const Paint& paint, Blend blend, float opacity) {
    Fill(MaskOf(path), paint, blend, opacity);
}

void Canvas::Stroke(const std::vector<Vec2>& pixels, float width, const Paint& paint, bool closed,
                    Blend blend, float opacity) {
    Fill(Mask::Stroke(pixels, width, closed, m_width, m_height), paint, blend, opacity);
}

void Canvas::Glow(const Mask& mask, const Color& color, float radius, float strength) {
    Fill(mask.Blurred(radius), color, Blend::Add, strength);
}

// Painted over what is already there, so it has to come before the shape that casts it.
void Canvas::Shadow(const Mask& mask, float radius, int dx, int dy, float opacity) {
    Fill(mask.Shifted(dx, dy).Blurred(radius), Color{0.0f, 0.0f, 0.02f, 1.0f}, Blend::Normal, opacity);
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out(static_cast<size_t>(m_width) * m_height * 4);
    for (size_t i = 0; i < static_cast<size_t>(m_width) * m_height; ++i) {
        const float a = std::clamp(m_px[i * 4 + 3], 0.0f, 1.0f);
        for (int k = 0; k < 3; ++k) {
            // Added light can push a channel past its alpha: that is full brightness.
            const float v = a > 1e-6f ? std::clamp(m_px[i * 4 + k] / a, 0.0f, 1.0f) : 0.0f;
            out[i * 4 + k] = static_cast<uint8_t>(std::lround(v * 255.0f));
        }
        out[i * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255.0f));
    }
    return out;
}

// Rows and columns left over by the integer division are dropped: a width of 101 at factor 2 gives
// 50. A factor of 1 or less returns a plain copy.
Canvas Canvas::Downscaled(int factor) const {
    if (factor <= 1) {
        return *this;
    }
    Canvas out(m_width / factor, m_height / factor);
    const float inv = 1.0f / static_cast<float>(factor * factor);
    for (int y = 0; y < out.m_height; ++y) {
        for (int x = 0; x < out.m_width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    const float* s =
                        &m_px[((static_cast<size_t>(y) * factor + sy) * m_width + x * factor + sx) * 4];
                    // Averaging premultiplied values keeps edges free of dark fringes: one opaque
                    // red pixel and three transparent ones give red 0.25 at alpha 0.25, which is
                    // still pure red.
                    for (int k = 0; k < 4; ++k) {
                        // Light added past full brightness is clipped before averaging, as it is shown.
                        sum[k] += k < 3 ? std::min(s[k], std::max(s[3], 0.0f)) : s[k];
                    }
                }
            }
            float* d = &out.m_px[(static_cast<size_t>(y) * out.m_width + x) * 4];
            for (int k = 0; k < 4; ++k) {
                d[k] = sum[k] * inv;
            }
        }
    }
    return out;
}

// The same conversion as ToRgba8, but left in floats. The coordinates must lie inside the canvas.
Color Canvas::PixelAt(int x, int y) const {
    const float* p = &m_px[(static_cast<size_t>(y) * m_width + x) * 4];
    const float a = std::clamp(p[3], 0.0f, 1.0f);
    if (a <= 1e-6f) {
        return {0, 0, 0, 0};
    }
    return {std::clamp(p[0] / a, 0.0f, 1.0f), std::clamp(p[1] / a, 0.0f, 1.0f),
            std::clamp(p[2] / a, 0.0f, 1.0f), a};
}

}  // namespace IconGen
