#pragma once

#include <memory>

#include "engine/audio/FFTWindow.h"

namespace Engine {

// Magnitude spectrum of a block of samples. For `size` bins the block holds 2 * size samples and bin k
// is k * sampleRate / (2 * size) Hz. Magnitudes are divided by the sum of the window, so a sine of
// amplitude A reads about A / 2 at its bin whatever the size and window.
// Buffers and the FFT plan are kept between calls and remade only when the size or window changes.
class SpectrumAnalyzer {
public:
    SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;
    ~SpectrumAnalyzer();

    // A power of two from 64 to 8192.
    static bool IsValidSize(int size);

    // Makes ready for `size` bins (a valid size) and returns the block to fill with 2 * size samples.
    float* Prepare(int size, FFTWindow window);
    // Transforms the filled block into `size` magnitudes.
    void Compute(float* out);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace Engine
