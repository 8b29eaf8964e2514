#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// Reads a player's audio file (MP3, Ogg Vorbis, Opus, FLAC, WAV; the format is recognised from the
// content) into float PCM for analysis and re-encoding. Files outside the playable range are refused
// with a reason a player can act on; a file that claims a false length is read only up to the limit.
class AudioDecoder {
public:
    // Interleaved float frames (mono or stereo), full scale +-1.
    struct Audio {
        std::vector<float> interleaved;
        int channels = 0;
        int sampleRate = 0;
        size_t frames() const {
            return channels > 0 ? interleaved.size() / static_cast<size_t>(channels) : 0;
        }
        double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
        // The channels averaged.
        std::vector<float> Mono() const;
    };

    static constexpr double kMinSeconds = 20.0;       // a race needs a song of some length
    static constexpr double kMaxSeconds = 10.0 * 60;  // longer files are mixes or recordings, not songs
    static constexpr int kMinSampleRate = 16000;      // below this the beat analysis has no top end to use

    // The checks that need no decoding: a readable, non-empty audio file of a usable rate whose header
    // does not claim far more than kMaxSeconds. False with the reason.
    static bool Probe(const std::string& path, std::string& error);
    // False with the reason in *error (Chinese, for the player; the caller names the file).
    static bool Decode(const std::string& path, Audio& out, std::string& error);
};

}  // namespace TempoDrive
