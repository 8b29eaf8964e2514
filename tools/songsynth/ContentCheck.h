#pragma once

#include <string>

namespace SongSynth {

// Checks shipped content against what the game needs: every catalogue row well formed, and for
// every catalogued and guide song an audio file that decodes without clipping, a playable beat
// map inside the audio's length and a cover in the atlas; with the assets root, that the
// regions whose tag files exist have local songs. Prints each problem with the file it is in.
class ContentCheck {
public:
    static int Run(const std::string& generatedDir, const std::string& cataloguePath,
                   const std::string& assetsRoot);
    // One beat-map file against an audio length in milliseconds.
    static int CheckBeatMapFile(const std::string& path, long long audioMs);
};

}  // namespace SongSynth
