/*
 * Packs the song covers into one PNG with a JSON map of their rectangles, and reads a PNG's size
 * from its first bytes. Write draws each cover through CoverArt, copies it row by row into a grid
 * cell and records that cell under the song id. The PNG is put in place first, so a failure there
 * leaves the JSON untouched.
 */
#include "CoverAtlas.h"

// This file compiles the stb PNG writer for the tool.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "CoverArt.h"

namespace SongSynth {

// The buffer must hold width * height * 4 bytes, with no padding between rows.
bool CoverAtlas::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    stbi_write_png_compression_level = 9;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

// A file that is too short or has another header leaves width and height unchanged. Nothing after
// the first 24 bytes is checked.
bool CoverAtlas::ReadPngSize(const std::string& path, int& width, int& height) {
    // Signature, then the IHDR chunk: length, type, width and height as big-endian 32-bit values.
    std::array<unsigned char, 24> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return false;
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature, kSignature + 8, head.begin()) || head[12] != 'I' || head[13] != 'H' ||
        head[14] != 'D' || head[15] != 'R') {
        return false;
    }
    // For example, the bytes 00 00 06 00 give 1536.
    const auto be32 = [&](size_t o) {
        return static_cast<int>((head[o] << 24) | (head[o + 1] << 16) | (head[o + 2] << 8) | head[o + 3]);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

void CoverAtlas::Write(const std::string& dir, const std::vector<SongScore>& songs) {
    const int count = static_cast<int>(songs.size());
    // At least one column, so that an empty list does not divide by zero below. Eight songs give 6
    // columns and (8 + 5) / 6 = 2 rows, a picture of 1536 by 512.
    const int columns = std::min(kColumns, std::max(1, count));
    const int rows = (count + columns - 1) / columns;
    const int width = columns * kCoverSize;
    const int height = rows * kCoverSize;
    std::vector<uint8_t> atlas(static_cast<size_t>(width) * height * 4, 0);
    nlohmann::ordered_json rects = nlohmann::ordered_json::object();
    for (int i = 0; i < count; ++i) {
        const int x = (i % columns) * kCoverSize;
        const int y = (i / columns) * kCoverSize;
        const std::vector<uint8_t> cover = CoverArt::Draw(songs[i].cover, songs[i].seed, kCoverSize);
        for (int row = 0; row < kCoverSize; ++row) {
            std::copy_n(cover.begin() + static_cast<ptrdiff_t>(row) * kCoverSize * 4, kCoverSize * 4,
                        atlas.begin() + (static_cast<ptrdiff_t>(y + row) * width + x) * 4);
        }
        // If an id came twice, only its last rectangle would remain in the map.
        rects[songs[i].id] = {{"x", x}, {"y", y}, {"w", kCoverSize}, {"h", kCoverSize}};
    }
    const std::string png = dir + "/MusicIcon.png";
    if (!WritePng(png + ".part", width, height, atlas)) {
        throw std::runtime_error(png + ": cannot write the cover atlas");
    }
    std::filesystem::rename(png + ".part", png);
    const std::string json = dir + "/MusicIcon.json";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(json + ".part");
        out << rects.dump(2) << "\n";
        if (!out) {
            throw std::runtime_error(json + ": cannot write the cover rectangles");
        }
    }
    std::filesystem::rename(json + ".part", json);
}

}  // namespace SongSynth
