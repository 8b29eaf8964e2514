#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TempoDrive {

// Percentiles of a stream of frame times (milliseconds) in fixed memory, however long the run: counts
// in logarithmic bins 0.1 % wide from 0.1 us to 100 s, plus the exact smallest and largest value.
// Percentile(q) is the value of rank min(n - 1, floor(q * n)) of the sorted stream, as a sort would pick
// it, read from the centre of its bin (within 0.05 % of the value, and never outside [min, max]).
class FrameTimeHistogram {
public:
    FrameTimeHistogram();

    void Add(double ms);
    int64_t count() const { return m_count; }
    double Percentile(double q) const;
    // Bytes held; the same from the first value to the last.
    size_t bytes() const { return m_bins.capacity() * sizeof(uint32_t); }

private:
    static int BinOf(double ms);

    std::vector<uint32_t> m_bins;
    int64_t m_count = 0;
    double m_min = 0.0;
    double m_max = 0.0;
};

}  // namespace TempoDrive
