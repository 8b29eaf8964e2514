#include "app/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace TempoDrive {

namespace {

constexpr double kLowestMs = 1e-4;  // below it (and zero) counts in bin 0
constexpr double kHighestMs = 1e5;  // above it counts in the last bin
constexpr double kBinRatio = 1.001;
const double kLogRatio = std::log(kBinRatio);
const int kBins = static_cast<int>(std::ceil(std::log(kHighestMs / kLowestMs) / kLogRatio)) + 2;

}  // namespace

FrameTimeHistogram::FrameTimeHistogram() : m_bins(static_cast<size_t>(kBins), 0) {}

int FrameTimeHistogram::BinOf(double ms) {
    if (!(ms >= kLowestMs))
        return 0;
    const double bin = std::floor(std::log(ms / kLowestMs) / kLogRatio) + 1.0;
    return static_cast<int>(std::min(bin, static_cast<double>(kBins - 1)));
}

void FrameTimeHistogram::Add(double ms) {
    if (std::isnan(ms))
        return;
    m_min = m_count == 0 ? ms : std::min(m_min, ms);
    m_max = m_count == 0 ? ms : std::max(m_max, ms);
    // A bin of 2^32 values would take two years of frames at 60 a second; it stays full rather than wrap.
    uint32_t& bin = m_bins[static_cast<size_t>(BinOf(ms))];
    bin += bin != UINT32_MAX;
    ++m_count;
}

double FrameTimeHistogram::Percentile(double q) const {
    if (m_count == 0)
        return 0.0;
    const int64_t rank = std::min(m_count - 1, static_cast<int64_t>(q * static_cast<double>(m_count)));
    if (rank <= 0)
        return m_min;
    if (rank >= m_count - 1)
        return m_max;
    int64_t seen = 0;
    for (int b = 0; b < kBins; ++b) {
        seen += m_bins[static_cast<size_t>(b)];
        if (seen <= rank)
            continue;
        const double centre = b == 0 ? m_min : kLowestMs * std::exp((b - 0.5) * kLogRatio);
        return std::clamp(centre, m_min, m_max);
    }
    return m_max;
}

}  // namespace TempoDrive
