/*
 * Answers time queries from one static State that the Runtime writes, except the two real-clock
 * readings, which go straight to the Runtime's clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

Time::State& Time::S() {
    static State s;
    return s;
}

float Time::deltaTime() {
    // Lets the same component code run in Update and FixedUpdate; time() switches likewise, but
    // the unscaled values do not.
    return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
double Time::time() {
    return S().inFixedStep ? S().fixedTime : S().time;
}
double Time::unscaledTime() {
    return S().unscaledTime;
}
double Time::fixedTime() {
    return S().fixedTime;
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative scales become 0, so scaled time can stop but not run backwards.
    S().timeScale = scale < 0.0f ? 0.0f : scale;
}
int64_t Time::frameCount() {
    return S().frameCount;
}
bool Time::inFixedStep() {
    return S().inFixedStep;
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
int Time::maxFixedStepsPerFrame() {
    return S().maxFixedSteps;
}
int64_t Time::unixMillis() {
    return Runtime::Instance().clock().UnixMillis();
}
double Time::realtimeSinceStartup() {
    return Runtime::Instance().clock().MonotonicSeconds();
}

}  // namespace Engine
