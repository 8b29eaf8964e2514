#pragma once

#include <string>
#include <vector>

namespace SongSynth {

// Renders every song of the score file in parallel: audio "{region}/{id}.mp3", beat map
// "MusicJson/{id}.json", and the cover atlas; removes what an earlier run wrote for songs that
// are gone. Fails (non-zero) on any song whose levels or beat map are out of bounds.
class ContentGenerator {
public:
    struct Options {
        std::string scoresPath;
        std::string outDir;
        int jobs = 0;  // 0: one per core, at most eight
        std::vector<std::string> only;
        double mp3Quality = 0.55;
    };

    static int Run(const Options& options);
    // Prints the level of each part of one song before mastering, to balance a mix by numbers.
    static int PrintStems(const std::string& scoresPath, const std::string& id);
    // Prints one song's notes and beats as text, to read a melody or a beat map against the music.
    static int PrintNotes(const std::string& scoresPath, const std::string& id);
};

}  // namespace SongSynth
