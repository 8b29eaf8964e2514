#pragma once

#include <cstdint>

namespace Engine {

// Frame time as the game sees it. Values are updated by the Runtime at the start of each frame and,
// inside fixed steps, deltaTime() reads the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();          // scaled seconds since start
    static double unscaledTime();  // unscaled seconds since start
    static double fixedTime();
    static float fixedDeltaTime();  // 0.02 s
    static float timeScale();
    static void setTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedStep();
    // Longest frame time accounted for in one frame; a longer stall is cut to this.
    static float maximumDeltaTime();
    static int maxFixedStepsPerFrame();
    // Wall clock (Unix milliseconds, UTC) from the Runtime's clock.
    static int64_t unixMillis();
    static double realtimeSinceStartup();

private:
    friend class Runtime;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        int64_t frameCount = 0;
        bool inFixedStep = false;
        float maximumDeltaTime = 1.0f / 3.0f;
        int maxFixedSteps = 8;
    };
    static State& S();
};

}  // namespace Engine
