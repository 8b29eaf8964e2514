#pragma once

#include <cstdint>
#include <vector>

#include "Mask.h"
#include "Paint.h"
#include "Path.h"

namespace IconGen {

enum class Blend {
    Normal,  // source over
    Add,     // light added (glows, sparks)
    Erase,   // coverage removes what is there
};

// RGBA picture, premultiplied floats, transparent at first.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void Fill(const Mask& mask, const Paint& paint, Blend blend = Blend::Normal, float opacity = 1.0f);
    void Fill(const Path& path, const Paint& paint, Blend blend = Blend::Normal, float opacity = 1.0f);
    // A line along a polyline in pixels.
    void Stroke(const std::vector<Vec2>& pixels, float width, const Paint& paint, bool closed = false,
                Blend blend = Blend::Normal, float opacity = 1.0f);
    // Soft light spread around the mask (radius in pixels), added to what is there.
    void Glow(const Mask& mask, const Color& color, float radius, float strength = 1.0f);
    // Soft darkening under the mask, moved by (dx, dy) pixels.
    void Shadow(const Mask& mask, float radius, int dx, int dy, float opacity);

    Mask NewMask() const { return Mask(m_width, m_height); }
    Mask MaskOf(const Path& path) const { return Mask::Fill(path, m_width, m_height); }

    // Straight-alpha 8-bit RGBA, rows top to bottom.
    std::vector<uint8_t> ToRgba8() const;
    // Each factor x factor block averaged into one pixel.
    Canvas Downscaled(int factor) const;
    // Straight colour of one pixel.
    Color PixelAt(int x, int y) const;

private:
    int m_width, m_height;
    std::vector<float> m_px;
};

}  // namespace IconGen
