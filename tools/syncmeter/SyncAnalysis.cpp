#include "SyncAnalysis.h"

#include <algorithm>
#include <cmath>

namespace SyncMeter {

namespace {

// Envelope frames of this many samples for the coarse search (about 5 ms at 44.1 kHz).
constexpr int kHop = 220;
// The song's opening found in the capture: long enough to be unmistakable, short enough to end before a
// pause in a race's first minute.
constexpr double kOpeningSeconds = 10.0;
// Around each beat: the song stretch that re-aligns, and how far it may have moved.
constexpr double kAlignHalfSeconds = 0.5;
constexpr double kAlignReachSeconds = 0.012;
// How far a pause may have moved it, and the correlation that counts as found.
constexpr double kMoveReachSeconds = 5.0;
constexpr double kAlignScore = 0.6;
constexpr double kQuietAlignScore = 0.4;
// Where the pickup sound is looked for around its beat, and how much of its attack is matched.
constexpr double kEarliestSeconds = 0.080;
constexpr double kLatestSeconds = 0.120;
constexpr double kAttackSeconds = 0.080;
// The stretch before the attack that the match also covers, where the sound must be silent. The pickup
// sound is tonal (its correlation peaks once a period, a few ms apart, almost as high): over other sounds
// of the game (a streak, a boost) the wrong period can win on the attack alone, but not once a start
// that is late by a period shows the attack's first cycles in the silent stretch.
constexpr double kSilentSeconds = 0.010;

}  // namespace

SyncAnalysis::SyncAnalysis(MonoSignal capture, MonoSignal song, MonoSignal sound, double speed)
    : m_capture(std::move(capture)), m_song(std::move(song)), m_sound(std::move(sound)), m_speed(speed) {}

std::vector<float> SyncAnalysis::Envelope(const std::vector<float>& x, int hop) const {
    std::vector<float> env(x.size() / static_cast<size_t>(hop));
    for (size_t f = 0; f < env.size(); ++f) {
        double e = 0.0;
        for (int i = 0; i < hop; ++i)
            e += std::fabs(x[f * hop + static_cast<size_t>(i)]);
        env[f] = static_cast<float>(e / hop);
    }
    return env;
}

long SyncAnalysis::BestLag(long start, long songBegin, long songEnd, long from, long to, long stride,
                           double* score) const {
    const auto& c = m_capture.samples;
    const auto& s = m_song.samples;
    songBegin = std::max(songBegin, 0L);
    songEnd = std::min(songEnd, static_cast<long>(s.size()));
    double songEnergy = 0.0;
    for (long i = songBegin; i < songEnd; ++i)
        songEnergy += static_cast<double>(s[i]) * s[i];
    long best = from;
    double bestScore = -2.0;
    for (long lag = from; lag <= to; lag += stride) {
        const long base = start + lag;
        if (base + songBegin < 0 || base + songEnd > static_cast<long>(c.size()))
            continue;
        double dot = 0.0, capEnergy = 0.0;
        for (long i = songBegin; i < songEnd; ++i) {
            const double x = c[static_cast<size_t>(base + i)];
            dot += x * s[static_cast<size_t>(i)];
            capEnergy += x * x;
        }
        const double norm = std::sqrt(songEnergy * capEnergy);
        const double r = norm > 0.0 ? dot / norm : 0.0;
        if (r > bestScore) {
            bestScore = r;
            best = lag;
        }
    }
    if (score)
        *score = bestScore;
    return best;
}

bool SyncAnalysis::FindSong(std::string* error) {
    const int rate = m_capture.sampleRate;
    // Coarse: envelopes of the song's opening stretch against the whole capture.
    const std::vector<float> cap = Envelope(m_capture.samples, kHop);
    const std::vector<float> song = Envelope(m_song.samples, kHop);
    const size_t len = std::min(song.size(), static_cast<size_t>(kOpeningSeconds * rate / kHop));
    if (len < 50 || cap.size() < len) {
        if (error)
            *error = "the capture is shorter than the song's opening";
        return false;
    }
    double songMean = 0.0;
    for (size_t i = 0; i < len; ++i)
        songMean += song[i];
    songMean /= static_cast<double>(len);
    double bestScore = -2.0;
    long bestFrame = 0;
    for (size_t lag = 0; lag + len <= cap.size(); ++lag) {
        double capMean = 0.0;
        for (size_t i = 0; i < len; ++i)
            capMean += cap[lag + i];
        capMean /= static_cast<double>(len);
        double dot = 0.0, a = 0.0, b = 0.0;
        for (size_t i = 0; i < len; ++i) {
            const double x = cap[lag + i] - capMean, y = song[i] - songMean;
            dot += x * y, a += x * x, b += y * y;
        }
        const double r = a > 0.0 && b > 0.0 ? dot / std::sqrt(a * b) : 0.0;
        if (r > bestScore)
            bestScore = r, bestFrame = static_cast<long>(lag);
    }
    if (bestScore < 0.5) {
        if (error)
            *error = "the song was not found in the capture (best envelope correlation " +
                     std::to_string(bestScore) + ")";
        return false;
    }
    // Fine: the samples of a stretch from the opening, around the coarse lag.
    const long coarse = bestFrame * kHop;
    const long songBegin = static_cast<long>(2.0 * rate), songEnd = static_cast<long>(4.0 * rate);
    double score = 0.0;
    m_start = BestLag(coarse, songBegin, songEnd, -2 * kHop, 2 * kHop, 1, &score) + coarse;
    return true;
}

std::vector<SyncAnalysis::Pickup> SyncAnalysis::Measure(const std::vector<int>& beatsMs) {
    const int rate = m_capture.sampleRate;
    const auto& c = m_capture.samples;
    const auto& s = m_song.samples;
    const auto& snd = m_sound.samples;
    const long attack = std::min(static_cast<long>(kAttackSeconds * rate), static_cast<long>(snd.size()));
    double soundEnergy = 0.0;
    for (long k = 0; k < attack; ++k)
        soundEnergy += static_cast<double>(snd[k]) * snd[k];
    long start = m_start;
    std::vector<Pickup> out;
    for (int beatMs : beatsMs) {
        Pickup p;
        p.beatMs = beatMs;
        // The beat in samples of the song as played at the race's speed.
        const long beat = std::lround(beatMs / 1000.0 / m_speed * rate);
        const long half = static_cast<long>(kAlignHalfSeconds * rate);
        const long reach = static_cast<long>(kAlignReachSeconds * rate);
        double score = 0.0;
        long lag = BestLag(start, beat - half, beat + half, -reach, reach, 1, &score);
        bool aligned = score >= kAlignScore;
        if (!aligned) {
            // The song moved along the capture (a pause): look further, coarsely, then closely, over the
            // stretch around the beat and, for a beat just after a resume, over the song after it alone.
            const long far = static_cast<long>(kMoveReachSeconds * rate);
            for (const long begin : {beat - half, beat - reach}) {
                double moved = 0.0;
                const long coarse = BestLag(start, begin, beat + half, -far / 5, far, 8, &moved);
                const long fine = BestLag(start, begin, beat + half, coarse - 8, coarse + 8, 1, &moved);
                if (moved >= kAlignScore) {
                    lag = fine, aligned = true;
                    break;
                }
            }
        }
        // Where the song is quiet next to the pickup sounds (an intro) it correlates less, but where it
        // has not moved the close match still holds.
        if (!aligned && score >= kQuietAlignScore)
            aligned = true;
        if (!aligned) {
            out.push_back(p);
            continue;
        }
        start += lag;
        // The residue around the beat: the capture less the song at its best gain.
        const long silent = static_cast<long>(kSilentSeconds * rate);
        const long from = beat - static_cast<long>((kEarliestSeconds + kSilentSeconds + 0.02) * rate);
        const long to = beat + static_cast<long>((kLatestSeconds + kAttackSeconds + 0.02) * rate);
        if (start + from < 0 || start + to > static_cast<long>(c.size()) || from < 0 ||
            to > static_cast<long>(s.size())) {
            out.push_back(p);
            continue;
        }
        double dot = 0.0, energy = 0.0;
        for (long i = beat - half; i < beat + half; ++i) {
            if (i < 0 || i >= static_cast<long>(s.size()) || start + i >= static_cast<long>(c.size()))
                continue;
            dot += static_cast<double>(c[static_cast<size_t>(start + i)]) * s[static_cast<size_t>(i)];
            energy += static_cast<double>(s[static_cast<size_t>(i)]) * s[static_cast<size_t>(i)];
        }
        const double gain = energy > 0.0 ? dot / energy : 0.0;
        std::vector<double> residue(static_cast<size_t>(to - from));
        for (long i = from; i < to; ++i)
            residue[static_cast<size_t>(i - from)] =
                c[static_cast<size_t>(start + i)] - gain * s[static_cast<size_t>(i)];
        // The pickup sound's attack, after its silent stretch, against the residue.
        double best = -2.0;
        long onset = 0;
        for (long o = -static_cast<long>(kEarliestSeconds * rate);
             o <= static_cast<long>(kLatestSeconds * rate); ++o) {
            const long base = beat + o - from;
            double d = 0.0, e = 0.0;
            for (long k = -silent; k < 0; ++k) {
                const double x = residue[static_cast<size_t>(base + k)];
                e += x * x;
            }
            for (long k = 0; k < attack; ++k) {
                const double x = residue[static_cast<size_t>(base + k)];
                d += x * snd[static_cast<size_t>(k)];
                e += x * x;
            }
            const double r = e > 0.0 && soundEnergy > 0.0 ? d / std::sqrt(e * soundEnergy) : 0.0;
            if (r > best)
                best = r, onset = o;
        }
        p.found = best >= 0.5;
        p.offsetMs = static_cast<double>(onset) * 1000.0 / rate;
        out.push_back(p);
    }
    return out;
}

}  // namespace SyncMeter
