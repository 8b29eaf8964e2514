#include "PngFile.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

// stb frames the PNG; zlib compresses it (several times faster than stb's own deflate at a
// similar size). The buffer is released by stb with STBIW_FREE, i.e. free().
static unsigned char* IconGenDeflate(unsigned char* data, int length, int* outLength, int quality) {
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out) {
        return nullptr;
    }
    if (compress2(out, &size, data, static_cast<uLong>(length), quality) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}

// This file compiles the stb PNG reader and writer for the tool.
#define STBIW_ZLIB_COMPRESS IconGenDeflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <filesystem>
#include <system_error>

namespace IconGen {

namespace {
// stb's compression level is a global: set once before main, never from the drawing threads (they
// write PNGs in parallel).
[[maybe_unused]] const bool kCompressionLevelSet = (stbi_write_png_compression_level = 6, true);
}  // namespace

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        return false;
    }
    const std::string part = path + ".part";
    if (stbi_write_png(part.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        std::error_code ec;
        std::filesystem::remove(part, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    return !ec;
}

bool PngFile::Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
                   std::string& error) {
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        const char* why = stbi_failure_reason();
        error = why ? why : "unreadable";
        return false;
    }
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace IconGen
