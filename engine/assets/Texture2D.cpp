/*
 * Holds an image as RGBA8 bytes that can be loaded from PNG or JPEG, edited by pixel or replaced
 * whole. LoadImage either decodes at once or, when deferral is on, stores the encoded bytes until
 * a pixel access calls DecodeNow. A non-empty m_encoded is what marks a decode as pending, so code
 * that sets new pixels must clear it. The deferral flag and the decode mutex are shared by all
 * textures.
 */
#include "engine/assets/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/core/Log.h"

// Decoder functions stay private to this file so no other copy of the decoder can clash with it.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// Images come from downloads too: refuse sizes that would take more than 256 MB to decode.
#define STBI_MAX_DIMENSIONS 8192
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine {
namespace {

std::atomic<bool> g_deferDecoding{false};
// A deferred decode may come first from any thread that reads the pixels (an import's worker, say).
std::mutex g_decodeMutex;

// Decodes to RGBA8 rows; empty on failure, with the reason in *error.
std::vector<uint8_t> Decode(std::span<const uint8_t> encoded, int& w, int& h, std::string* error) {
    int channels = 0;
    // The final 4 asks for four channels whatever the file has, so the row arithmetic holds for
    // grey and RGB images too; channels receives the file's own count and is not used.
    stbi_uc* data =
        stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!data) {
        if (error)
            *error = std::string("cannot decode image: ") + stbi_failure_reason();
        return {};
    }
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return pixels;
}

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : Asset(std::move(name)) {
    Resize(width, height);
}

void Texture2D::DeferDecoding(bool defer) {
    g_deferDecoding = defer;
}

bool Texture2D::decodingDeferred() {
    return g_deferDecoding;
}

bool Texture2D::LoadImage(std::span<const uint8_t> encoded, std::string* error) {
    // The decoder takes its length as an int, so a larger size would not survive the cast.
    if (encoded.empty() || encoded.size() > static_cast<size_t>(INT32_MAX)) {
        if (error)
            *error = encoded.empty() ? "empty image data" : "image data too large";
        return false;
    }
    int w = 0, h = 0;
    if (g_deferDecoding) {
        int channels = 0;
        if (!stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels) ||
            w <= 0 || h <= 0 || w > STBI_MAX_DIMENSIONS || h > STBI_MAX_DIMENSIONS) {
            if (error)
                *error = std::string("cannot decode image: ") + stbi_failure_reason();
            return false;
        }
        std::lock_guard lock(g_decodeMutex);
        m_encoded.assign(encoded.begin(), encoded.end());
        // Old pixels must not remain beside the new size, which is set below before anything is
        // decoded.
        m_pixels.clear();
    } else {
        // Decoded into a local vector, so a failure returns before any member has changed.
        std::vector<uint8_t> pixels = Decode(encoded, w, h, error);
        if (pixels.empty())
            return false;
        std::lock_guard lock(g_decodeMutex);
        m_encoded.clear();
        m_pixels = std::move(pixels);
    }
    m_width = w;
    m_height = h;
    ++m_version;
    return true;
}

void Texture2D::DecodeNow() const {
    std::lock_guard lock(g_decodeMutex);
    // Two threads may both have seen a pending decode; the one that gets the lock second finds
    // nothing left to do.
    if (m_encoded.empty())
        return;
    int w = 0, h = 0;
    std::string error;
    m_pixels = Decode(m_encoded, w, h, &error);
    // Dropped even when decoding failed, so later reads do not try again or repeat the error.
    m_encoded = {};
    // Pixel access computes offsets from m_width and m_height, so a buffer of another size cannot
    // be kept.
    if (m_pixels.empty() || w != m_width || h != m_height) {
        m_pixels.clear();
        Log::Error("Texture '" + name() + "' could not be decoded: " +
                   (error.empty() ? std::string("its size differs from its header") : error));
    }
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    DecodePending();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty())
        return glm::vec4(0.0f);
    // In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Leaves the version alone, so after a batch of edits the caller has to call Apply once for the
// backend to upload them.
void Texture2D::SetPixel(int x, int y, const glm::vec4& color) {
    DecodePending();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty())
        return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

bool Texture2D::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != static_cast<size_t>(m_width) * m_height * 4)
        return false;
    // A decode still pending would otherwise overwrite these pixels at the next read.
    m_encoded = {};
    m_pixels = std::move(rgba);
    ++m_version;
    return true;
}

// The old image is discarded, not scaled: every pixel becomes transparent black.
void Texture2D::Resize(int width, int height) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_encoded = {};
    m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
    ++m_version;
}

}  // namespace Engine
