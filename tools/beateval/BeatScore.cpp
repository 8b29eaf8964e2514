/*
 * Pairs estimated beats with reference beats in one forward pass and turns the number of pairs
 * into precision, recall and F-measure. Each estimate, in order, takes the nearest unused
 * reference within the window; what stays unpaired on either side is listed in time order. Both
 * inputs must ascend, because the search start only moves forward.
 */
#include "BeatScore.h"

#include <cmath>

namespace BeatEval {

BeatScore::Result BeatScore::Score(const std::vector<double>& estimated, const std::vector<double>& reference,
                                   double window) {
    Result r;
    r.estimated = static_cast<int>(estimated.size());
    r.reference = static_cast<int>(reference.size());
    std::vector<bool> used(reference.size(), false);
    double offsetSum = 0.0;
    size_t first = 0;
    for (double e : estimated) {
        // A reference too early for this estimate is too early for the later ones as well, so the
        // start never has to move back.
        while (first < reference.size() && reference[first] < e - window)
            ++first;
        // The nearest free reference inside the window.
        size_t best = reference.size();
        double bestDistance = window;
        for (size_t k = first; k < reference.size() && reference[k] <= e + window; ++k) {
            const double d = std::fabs(reference[k] - e);
            // With <= a reference exactly at the window's edge still counts, and of two equally
            // near ones the later wins.
            if (!used[k] && d <= bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        if (best == reference.size()) {
            r.falseBeats.push_back(e);
            continue;
        }
        used[best] = true;
        ++r.matched;
        offsetSum += e - reference[best];
    }
    for (size_t k = 0; k < reference.size(); ++k)
        if (!used[k])
            r.missedBeats.push_back(reference[k]);
    if (r.estimated > 0)
        r.precision = static_cast<double>(r.matched) / r.estimated;
    if (r.reference > 0)
        r.recall = static_cast<double>(r.matched) / r.reference;
    if (r.precision + r.recall > 0.0)
        r.fMeasure = 2.0 * r.precision * r.recall / (r.precision + r.recall);
    if (r.matched > 0)
        r.meanOffsetMs = offsetSum / r.matched * 1000.0;
    return r;
}

}  // namespace BeatEval
