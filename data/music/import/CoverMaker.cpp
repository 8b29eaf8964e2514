/*
 * Builds square RGBA cover pixels from an encoded picture or from a song id, and saves such a
 * buffer as PNG. Both sources fill the same layout, kSize by kSize with four bytes a pixel and the
 * top row first, so WritePng can take the result of either. Nothing is kept between calls.
 * FromPicture returns false when it has no usable picture, which lets a caller fall back to
 * Generate.
 */
#include "data/music/import/CoverMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/platform/Screenshot.h"

namespace TempoDrive {

namespace {

struct Rgb {
    float r, g, b;
};

// Neon colours the generated covers pick from (the game's palette).
constexpr Rgb kPalette[] = {{1.00f, 0.24f, 0.56f}, {0.00f, 0.90f, 1.00f}, {1.00f, 0.81f, 0.36f},
                            {0.62f, 0.36f, 1.00f}, {0.00f, 1.00f, 0.78f}, {1.00f, 0.54f, 0.24f}};

// FNV-1a over the bytes. Generate takes its colours and geometry from this value, so a change here
// changes the cover an id gets.
uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

bool CoverMaker::FromPicture(const std::vector<uint8_t>& encoded, std::vector<uint8_t>& rgba) {
    Engine::Texture2D image;
    if (encoded.empty() || !image.LoadImage(encoded) || image.width() < 1 || image.height() < 1)
        return false;
    const int w = image.width();
    const int h = image.height();
    // A 640 x 480 picture gives side 480, x0 80 and y0 0, so 80 columns are cut on the left and on
    // the right.
    const int side = std::min(w, h);
    const int x0 = (w - side) / 2;
    const int y0 = (h - side) / 2;
    const std::vector<uint8_t>& src = image.pixels();
    rgba.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
    // Box filter over the source pixels each cover pixel spans.
    for (int y = 0; y < kSize; ++y) {
        const int sy0 = y0 + y * side / kSize;
        // For a picture smaller than the cover the integer span can be empty: with side 100, row 1
        // would run from 0 to 0. The max widens it to one pixel, which keeps count above zero for
        // the division below.
        const int sy1 = std::max(sy0 + 1, y0 + (y + 1) * side / kSize);
        for (int x = 0; x < kSize; ++x) {
            const int sx0 = x0 + x * side / kSize;
            const int sx1 = std::max(sx0 + 1, x0 + (x + 1) * side / kSize);
            uint64_t sum[4] = {0, 0, 0, 0};
            uint64_t count = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = &src[(static_cast<size_t>(sy) * w + sx) * 4];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
                    ++count;
                }
            uint8_t* d = &rgba[(static_cast<size_t>(y) * kSize + x) * 4];
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>(sum[c] / count);
            d[3] = 255;
        }
    }
    return true;
}

std::vector<uint8_t> CoverMaker::Generate(const std::string& songId) {
    const uint32_t h = Hash(songId);
    const Rgb a = kPalette[h % 6];
    const Rgb b = kPalette[(h / 6 + 1 + h % 5) % 6];
    // Two bytes of the hash place the centre between 0.3 and 0.7 on both axes; the top byte gives
    // 5 to 10 rings.
    const float cx = 0.3f + 0.4f * static_cast<float>((h >> 8) & 0xFF) / 255.0f;
    const float cy = 0.3f + 0.4f * static_cast<float>((h >> 16) & 0xFF) / 255.0f;
    const float rings = 5.0f + static_cast<float>((h >> 24) % 6);
    std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize;
            const float v = (y + 0.5f) / kSize;
            // Night-blue ground, a glowing sun in the first colour, rings of the second colour.
            const float d = std::hypot(u - cx, v - cy);
            const float glow = std::exp(-d * d * 18.0f);
            // Peaks lie where d * rings is a whole number, so 5 rings peak at 0.2, 0.4 and so on.
            // Without the max, the even power would turn the negative half-waves into extra rings.
            const float ring = std::pow(std::max(0.0f, std::cos(d * rings * 6.2832f)), 24.0f) * (1.0f - d);
            const float shade = 0.35f + 0.65f * v;
            Rgb c{0.04f + 0.05f * shade, 0.03f + 0.02f * shade, 0.12f + 0.10f * shade};
            c.r += a.r * glow + b.r * ring;
            c.g += a.g * glow + b.g * ring;
            c.b += a.b * glow + b.b * ring;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = 255;
        }
    }
    return rgba;
}

bool CoverMaker::WritePng(const std::string& path, const std::vector<uint8_t>& rgba, std::string& error) {
    // The writer takes rows from the bottom up.
    std::vector<uint8_t> flipped(rgba.size());
    // The buffer must hold kSize * kSize * 4 bytes, as FromPicture and Generate produce. Row 0
    // lands in row 255.
    const size_t row = static_cast<size_t>(kSize) * 4;
    for (int y = 0; y < kSize; ++y)
        std::copy_n(&rgba[static_cast<size_t>(y) * row], row,
                    &flipped[static_cast<size_t>(kSize - 1 - y) * row]);
    return Engine::Screenshot::WritePng(path, kSize, kSize, flipped, &error);
}

}  // namespace TempoDrive
