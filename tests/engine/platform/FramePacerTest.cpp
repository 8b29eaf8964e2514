#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Ms = std::chrono::milliseconds;

// Frames of a 10 ms cadence that take the given work; returns when each frame begins, relative to the
// first, in milliseconds. The cadence starts when the first frame is done (at 2 ms in every case).
std::vector<long> Starts(const std::vector<int>& workMs) {
    FramePacer pacer(0.010, 4);
    const FramePacer::Clock::time_point t0{Ms(1000)};
    FramePacer::Clock::time_point start = t0;
    std::vector<long> starts;
    for (int work : workMs) {
        starts.push_back(std::chrono::duration_cast<Ms>(start - t0).count());
        start = pacer.NextFrameStart(start + Ms(work));
    }
    return starts;
}

TEST(FramePacerTest, KeepsTheCadenceAcrossLateFrames) {
    struct Case {
        const char* what;
        std::vector<int> work;
        std::vector<long> starts;
    };
    const Case cases[] = {
        {"steady frames land on the period", {2, 3, 4, 2}, {0, 12, 22, 32}},
        // One 15 ms frame: the next starts at once and the cadence is back by the frame after.
        {"one late frame costs no frame", {2, 15, 2, 2, 2}, {0, 12, 27, 32, 42}},
        // Two frames of 12 ms fall 4 ms behind; the next quick frame is back on the cadence.
        {"a run of late frames is caught up", {2, 12, 12, 1, 1, 1}, {0, 12, 24, 36, 42, 52}},
        // A frame rate the loop cannot keep: it never sleeps.
        {"a slow loop never sleeps", {2, 25, 25, 25, 25, 25, 25, 2}, {0, 12, 37, 62, 87, 112, 137, 162}},
        // A 100 ms stall: four periods are made up by quick frames, then the cadence holds again.
        {"a stall is made up by at most four periods",
         {2, 100, 2, 2, 2, 2, 2, 2},
         {0, 12, 112, 114, 116, 118, 122, 132}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Starts(c.work), c.starts) << c.what;
}

}  // namespace
}  // namespace Engine
