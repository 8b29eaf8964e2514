#pragma once

#include <string>

namespace TempoDrive {

// An advert the simulated host is showing, for the window's full-screen card with its countdown.
struct SimulatedAdvert {
    std::string kind;      // "video" or "inters"
    std::string scene;     // the scene name the game gave, may be empty
    float seconds = 0;     // length of the countdown
    bool watched = false;  // a video will be answered as watched to the end
};

}  // namespace TempoDrive
