// songsynth: the game's music, beat maps and song covers, made from scores.json.
//
//   songsynth --scores FILE --out DIR [--jobs N] [--only ID,ID] [--quality Q]
//   songsynth --check GENERATED_DIR CATALOGUE_JSON [ASSETS_ROOT]
//   songsynth --check-beatmap FILE AUDIO_MS
//   songsynth --stems --scores FILE --only ID   (level of each part, for balancing a mix)
//   songsynth --notes --scores FILE --only ID   (the notes and beats as text)
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ContentCheck.h"
#include "ContentGenerator.h"

namespace {

// Every command line that main refuses ends here: the text goes to stderr and main returns 2 as
// the exit status.
int Usage() {
    std::fprintf(stderr,
                 "usage: songsynth --scores FILE --out DIR [--jobs N] [--only ID,ID] [--quality 0..1]\n"
                 "       songsynth --check GENERATED_DIR CATALOGUE_JSON [ASSETS_ROOT]\n"
                 "       songsynth --check-beatmap FILE AUDIO_MS\n"
                 "       songsynth --stems|--notes --scores FILE --only ID\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Usage();
    }
    // The two check modes count only as the first argument and take positional operands. Further
    // down, the option loop knows neither name and answers it with the usage text.
    if (args[0] == "--check") {
        if (args.size() != 3 && args.size() != 4) {
            return Usage();
        }
        // Without the optional assets root, Run gets an empty string in its place.
        return SongSynth::ContentCheck::Run(args[1], args[2], args.size() == 4 ? args[3] : std::string());
    }
    if (args[0] == "--check-beatmap") {
        if (args.size() != 3) {
            return Usage();
        }
        char* end = nullptr;
        const long long ms = std::strtoll(args[2].c_str(), &end, 10);
        // The whole argument must be a number: "1500x" leaves end on the x and is refused. An
        // empty argument parses to 0, which the ms <= 0 test catches.
        if (!end || *end != '\0' || ms <= 0) {
            return Usage();
        }
        return SongSynth::ContentCheck::CheckBeatMapFile(args[1], ms);
    }

    SongSynth::ContentGenerator::Options options;
    bool stems = false;
    bool notes = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but comes last matches no branch below and falls through to
        // the usage text. Otherwise ++i consumes the value, so it is not read as an option itself,
        // even if it starts with dashes.
        const bool hasValue = i + 1 < args.size();
        if (a == "--stems") {
            stems = true;
        } else if (a == "--notes") {
            notes = true;
        } else if (a == "--scores" && hasValue) {
            options.scoresPath = args[++i];
        } else if (a == "--out" && hasValue) {
            options.outDir = args[++i];
        } else if (a == "--jobs" && hasValue) {
            options.jobs = std::atoi(args[++i].c_str());
        } else if (a == "--quality" && hasValue) {
            options.mp3Quality = std::atof(args[++i].c_str());
        } else if (a == "--only" && hasValue) {
            std::stringstream list(args[++i]);
            std::string id;
            while (std::getline(list, id, ',')) {
                // Empty pieces are dropped, so "A,,B" gives A and B. A repeated --only adds to the
                // list instead of replacing it.
                if (!id.empty()) {
                    options.only.push_back(id);
                }
            }
        } else {
            return Usage();
        }
    }
    // These modes print one song, so exactly one ID is required; --out is not needed, which is why
    // this comes before the check for it. If both flags are given, --stems wins.
    if (stems || notes) {
        if (options.scoresPath.empty() || options.only.size() != 1) {
            return Usage();
        }
        return stems ? SongSynth::ContentGenerator::PrintStems(options.scoresPath, options.only[0])
                     : SongSynth::ContentGenerator::PrintNotes(options.scoresPath, options.only[0]);
    }
    // A full run needs both paths and a quality within 0 to 1, ends included. An empty --only list
    // passes.
    if (options.scoresPath.empty() || options.outDir.empty() || options.mp3Quality < 0.0 ||
        options.mp3Quality > 1.0) {
        return Usage();
    }
    return SongSynth::ContentGenerator::Run(options);
}
