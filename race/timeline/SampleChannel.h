#pragma once

namespace TempoDrive {

// Number of spectrum samples the bars read.
enum class SampleChannel {
    N64 = 64,
    N128 = 128,
    N256 = 256,
    N512 = 512,
};

}  // namespace TempoDrive
