#pragma once

namespace Engine {

// Window applied to the samples before a spectrum read. Blackman and Blackman-Harris leak least into
// neighbouring bins; Rectangular is the raw transform.
enum class FFTWindow {
    Rectangular,
    Triangle,
    Hamming,
    Hanning,
    Blackman,
    BlackmanHarris,
};

}  // namespace Engine
