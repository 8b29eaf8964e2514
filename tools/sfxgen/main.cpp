// sfxgen: the game's sound effects, synthesised from effects.json.
//
//   sfxgen --list FILE --out DIR       writes every effect at DIR/ADDRESS
//   sfxgen --check DIR [LIST]          every listed effect exists, decodes and stays below full scale
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "EffectList.h"
#include "EffectSynth.h"
#include "SfxCheck.h"
#include "SoundFile.h"

namespace {

// Exit status 2 marks a bad command line, distinct from the 1 that Generate returns when loading,
// rendering or writing throws.
int Usage() {
    std::fprintf(stderr,
                 "usage: sfxgen --list FILE --out DIR\n"
                 "       sfxgen --check DIR [LIST]\n");
    return 2;
}

// Effects are rendered and written one at a time, so a failure part-way leaves the files already
// written in place. The reported time covers loading as well as synthesis.
int Generate(const std::string& listPath, const std::string& outDir) {
    const auto started = std::chrono::steady_clock::now();
    try {
        const std::vector<SfxGen::Effect> effects = SfxGen::EffectList::Load(listPath);
        for (const SfxGen::Effect& effect : effects) {
            const SfxGen::StereoBuffer audio = SfxGen::EffectSynth::Render(effect);
            SfxGen::SoundFile::Write((std::filesystem::path(outDir) / effect.address).string(), audio,
                                     SfxGen::EffectList::kSampleRate);
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::printf("sfxgen: %zu effects written in %.0f ms\n", effects.size(), ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sfxgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Check mode is recognised only as the first argument and takes one or two operands; without
    // LIST it uses the compiled-in list path.
    if (!args.empty() && args[0] == "--check") {
        if (args.size() == 2) {
            return SfxGen::SfxCheck::Run(args[1], SFXGEN_DEFAULT_LIST);
        }
        if (args.size() == 3) {
            return SfxGen::SfxCheck::Run(args[1], args[2]);
        }
        return Usage();
    }
    std::string list = SFXGEN_DEFAULT_LIST;
    std::string out;
    // An option at the very end has no value, fails the i + 1 test and ends in the usage text, as
    // does an unknown word. The ++i steps over the value, and a repeated option keeps its last
    // one.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--list" && i + 1 < args.size()) {
            list = args[++i];
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else {
            return Usage();
        }
    }
    if (out.empty()) {
        return Usage();
    }
    return Generate(list, out);
}
