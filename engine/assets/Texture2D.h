#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"

namespace Engine {

// An RGBA8 image in memory. Rows run from the top of the image down (row 0 is the top), four bytes a
// pixel, no padding. The render backend uploads it again whenever `version` changes.
// With DeferDecoding on (a run without a renderer, where no pixel is ever read), LoadImage reads only the
// header for the size and keeps the encoded bytes; the pixels are decoded at their first use, and a
// body that then fails to decode leaves them empty after one error line.
class Texture2D : public Asset {
public:
    enum class FilterMode { Point, Bilinear };
    enum class WrapMode { Clamp, Repeat };

    Texture2D() = default;
    // A transparent black image; negative sizes count as 0.
    Texture2D(int width, int height, std::string name = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<uint8_t>& pixels() const {
        DecodePending();
        return m_pixels;
    }

    // Decodes PNG or JPEG bytes, replacing size and pixels. On failure returns false, fills *error when given
    // and leaves the texture unchanged.
    bool LoadImage(std::span<const uint8_t> encoded, std::string* error = nullptr);

    // For images loaded from now on; off by default.
    static void DeferDecoding(bool defer);
    static bool decodingDeferred();

    // Colour channels 0..1. Coordinates outside the image read transparent black and write nothing.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Replaces every pixel; the size must match width*height*4, else false.
    bool SetPixels(std::vector<uint8_t> rgba);
    void Resize(int width, int height);
    // Marks the pixels changed for the backend.
    void Apply() { ++m_version; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    uint64_t version() const { return m_version; }

private:
    void DecodePending() const {
        if (!m_encoded.empty())
            DecodeNow();
    }
    void DecodeNow() const;

    int m_width = 0;
    int m_height = 0;
    // Decoded on first use from m_encoded (held only while decoding is pending).
    mutable std::vector<uint8_t> m_pixels;
    mutable std::vector<uint8_t> m_encoded;
    uint64_t m_version = 0;
};

}  // namespace Engine
