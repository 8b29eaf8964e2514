#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TempoDrive {

// Title, artist and embedded cover of an audio file (ID3v2, Vorbis comments, FLAC pictures, RIFF INFO),
// as clean UTF-8 a song row can show: control characters removed, white space collapsed, length capped.
class TagReader {
public:
    struct Tags {
        std::string title;
        std::string artist;
        std::vector<uint8_t> cover;  // encoded picture bytes (front cover preferred); empty when none
    };

    static constexpr size_t kMaxTextChars = 80;
    // Larger pictures are ignored (a cover is shown at 256 x 256).
    static constexpr size_t kMaxCoverBytes = 16u << 20;

    static Tags Read(const std::string& path);
    // Valid UTF-8 of at most maxChars code points; invalid sequences and control characters dropped.
    static std::string CleanText(const std::string& text, size_t maxChars = kMaxTextChars);
};

}  // namespace TempoDrive
