#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TempoDrive {

// The square cover of an imported song: the file's own picture cropped to its centre and scaled, or a
// neon cover drawn from the song's id (the same id always gives the same cover).
class CoverMaker {
public:
    static constexpr int kSize = 256;

    // RGBA kSize x kSize, rows from the top. False when the bytes are not a PNG or JPEG that decodes.
    static bool FromPicture(const std::vector<uint8_t>& encoded, std::vector<uint8_t>& rgba);
    static std::vector<uint8_t> Generate(const std::string& songId);
    // Written next to the target and renamed into place.
    static bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace TempoDrive
