/*
 * Turns a block of samples into a magnitude spectrum with the real FFT of kiss_fft. Prepare sets
 * up the plan, buffers and window weights in the shared state and hands out the block; the caller
 * fills it, then Compute weights, transforms and scales it. Prepare has to come before the first
 * Compute, as the plan is null until then.
 */
#include "engine/audio/SpectrumAnalyzer.h"

#include <kiss_fftr.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

float WindowWeight(FFTWindow window, int n, int count) {
    const double x = 2.0 * std::numbers::pi * n / (count - 1);
    switch (window) {
        case FFTWindow::Rectangular:
            return 1.0f;
        case FFTWindow::Triangle:
            // Dividing by count / 2 rather than (count - 1) / 2 keeps the ends above zero: for 128
            // samples the first weight is 1/128.
            return static_cast<float>(1.0 - std::abs((n - (count - 1) / 2.0) / (count / 2.0)));
        case FFTWindow::Hamming:
            return static_cast<float>(0.54 - 0.46 * std::cos(x));
        case FFTWindow::Hanning:
            return static_cast<float>(0.5 - 0.5 * std::cos(x));
        case FFTWindow::Blackman:
            return static_cast<float>(0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                                      0.01168 * std::cos(3 * x));
    }
    return 1.0f;
}

}  // namespace

struct SpectrumAnalyzer::State {
    int size = 0;
    FFTWindow window = FFTWindow::Rectangular;
    bool weightsReady = false;
    kiss_fftr_cfg plan = nullptr;
    std::vector<float> block;
    std::vector<float> weights;
    std::vector<kiss_fft_cpx> bins;  // size + 1 of them, 0 Hz to half the sample rate
    float weightSum = 1.0f;

    ~State() { kiss_fftr_free(plan); }
};

SpectrumAnalyzer::SpectrumAnalyzer() : m_state(std::make_unique<State>()) {}

SpectrumAnalyzer::~SpectrumAnalyzer() = default;

bool SpectrumAnalyzer::IsValidSize(int size) {
    return size >= 64 && size <= 8192 && (size & (size - 1)) == 0;
}

float* SpectrumAnalyzer::Prepare(int size, FFTWindow window) {
    State& s = *m_state;
    const int count = 2 * size;
    if (size != s.size) {
        kiss_fftr_free(s.plan);
        s.plan = kiss_fftr_alloc(count, 0, nullptr, nullptr);
        s.block.assign(static_cast<size_t>(count), 0.0f);
        s.weights.assign(static_cast<size_t>(count), 0.0f);
        s.bins.assign(static_cast<size_t>(size + 1), kiss_fft_cpx{0.0f, 0.0f});
        s.size = size;
        s.weightsReady = false;
    }
    // A new size zeroes the weights, so the flag forces them to be computed even when the window
    // is unchanged, as with Rectangular on the first call.
    if (!s.weightsReady || window != s.window) {
        double sum = 0.0;
        for (int n = 0; n < count; ++n) {
            s.weights[n] = WindowWeight(window, n, count);
            sum += s.weights[n];
        }
        s.weightSum = static_cast<float>(sum);
        s.window = window;
        s.weightsReady = true;
    }
    return s.block.data();
}

void SpectrumAnalyzer::Compute(float* out) {
    State& s = *m_state;
    // The weights are multiplied into the block itself, so it has to be filled again before the
    // next call.
    for (size_t n = 0; n < s.block.size(); ++n)
        s.block[n] *= s.weights[n];
    kiss_fftr(s.plan, s.block.data(), s.bins.data());
    const float scale = 1.0f / s.weightSum;
    // The transform gives size + 1 bins; the last one, at half the sample rate, is left out.
    for (int k = 0; k < s.size; ++k)
        out[k] = std::hypot(s.bins[k].r, s.bins[k].i) * scale;
}

}  // namespace Engine
