#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace IconGen {

// 8-bit RGBA PNG files.
class PngFile {
public:
    // Written beside the target first and moved into place, so a failed run leaves no half file.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
    // Decodes the whole image; false with the reason in `error`.
    static bool Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
                     std::string& error);
};

}  // namespace IconGen
