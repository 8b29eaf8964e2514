#pragma once

#include <vector>

namespace BeatEval {

// Beat-tracking accuracy against exact beat times: an estimate counts when it lies within the window
// of a reference beat not matched yet (each reference matches at most one estimate).
class BeatScore {
public:
    struct Result {
        int matched = 0;
        int estimated = 0;
        int reference = 0;
        double precision = 0.0;
        double recall = 0.0;
        double fMeasure = 0.0;
        double meanOffsetMs = 0.0;        // mean signed error of the matched estimates (positive: late)
        std::vector<double> falseBeats;   // estimates with no reference in their window
        std::vector<double> missedBeats;  // references no estimate matched
    };
    // Times in seconds, ascending; window in seconds (0.07 for +-70 ms).
    static Result Score(const std::vector<double>& estimated, const std::vector<double>& reference,
                        double window);
};

}  // namespace BeatEval
