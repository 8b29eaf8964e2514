#pragma once

#include <string>

namespace TempoDrive {

// One audio to get ready before it is played: its URL and the volume and loop it starts with.
struct H5AudioOption {
    std::string url;
    float volume = 1.0f;
    bool loop = false;
};

}  // namespace TempoDrive
