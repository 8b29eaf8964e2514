/*
 * Checks a folder of generated sound files against the effect list. Run loads the list, then for
 * each effect finds its file, has SoundFile::Probe decode it, and compares sample rate, length and
 * peak with the limits below. Faults are printed and counted rather than ending the run, so one
 * pass reports problems across the whole list.
 */
#include "SfxCheck.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "EffectList.h"
#include "SoundFile.h"

namespace SfxGen {

namespace {

// A 16-bit file that clipped holds full-scale samples (-0.0003 dBFS), so "below 0 dBFS" is read as
// at least a tenth of a decibel under it.
constexpr double kPeakLimitDb = -0.1;
// Quieter than this the effect is inaudible over the music: a broken recipe, not a quiet one.
constexpr double kSilentDb = -40.0;
constexpr double kLongestSeconds = 6.0;

}  // namespace

int SfxCheck::Run(const std::string& generatedDir, const std::string& listPath) {
    std::vector<Effect> effects;
    try {
        // Without a valid list there is nothing to compare, so its error is printed and the run
        // ends with 1.
        effects = EffectList::Load(listPath);
    } catch (const std::exception& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
    int faults = 0;
    const auto fault = [&faults](const std::string& address, const std::string& why) {
        std::printf("%s: %s\n", address.c_str(), why.c_str());
        ++faults;
    };
    for (const Effect& effect : effects) {
        const std::filesystem::path file = std::filesystem::path(generatedDir) / effect.address;
        if (!std::filesystem::is_regular_file(file)) {
            fault(effect.address, "missing");
            // Nothing further can be measured on a missing or undecodable file. The later checks
            // don't skip, so one file can report several faults.
            continue;
        }
        const SoundProbe probe = SoundFile::Probe(file.string());
        if (!probe.ok) {
            fault(effect.address, "does not decode (" + probe.error + ")");
            continue;
        }
        if (probe.sampleRate != EffectList::kSampleRate) {
            fault(effect.address, "sample rate " + std::to_string(probe.sampleRate) + " Hz, expected " +
                                      std::to_string(EffectList::kSampleRate));
        }
        const double seconds =
            probe.sampleRate > 0 ? static_cast<double>(probe.frames) / probe.sampleRate : 0;
        if (probe.frames == 0 || seconds > kLongestSeconds) {
            fault(effect.address, "lasts " + std::to_string(seconds) + " s");
        }
        // The logarithm of 0 is minus infinity, so pure silence gets -200 instead and falls into
        // the "silent" branch. A peak of 0.5 gives about -6.02 dB.
        const double peakDb = probe.peak > 0 ? 20.0 * std::log10(probe.peak) : -200.0;
        char db[32];
        std::snprintf(db, sizeof db, "%.2f", peakDb);
        // Exactly -0.1 dB already counts as clipping, while exactly -40 dB still passes as
        // audible.
        if (peakDb >= kPeakLimitDb) {
            fault(effect.address, std::string("clips: peak ") + db + " dBFS");
        } else if (peakDb < kSilentDb) {
            fault(effect.address, std::string("silent: peak ") + db + " dBFS");
        }
    }
    if (faults == 0) {
        std::printf("%zu effects present, decodable and below full scale\n", effects.size());
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace SfxGen
