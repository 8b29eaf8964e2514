/*
 * Adds up the time it is handed and reports each completed period, stopping itself after the last
 * one.
 */
#include "framework/timer/TimeScript.h"

namespace NimbusFramework {

void TimeScript::StartCountTime(float time, bool looping, int loops) {
    totalTime = time;
    currTime = 0.0f;
    isPause = false;
    isRuning = true;
    isLooping = looping;
    loopTime = loops;
    // A restarted count-down counts its periods afresh.
    currLoopTime = 0;
}

bool TimeScript::CountTime(float time) {
    if (isPause || !isRuning)
        return false;
    currTime += time;
    if (currTime < totalTime)
        return false;
    // Overshoot is dropped, not carried over: with a period of 1, a step of 2.5 counts as one
    // period and the next starts from 0.
    currTime = 0.0f;
    if (isLooping) {
        if (loopTime < 0)
            return true;
        // With loopTime 3, two periods return here still running and the third falls through to
        // stop; 0 and 1 both end after one period.
        ++currLoopTime;
        if (currLoopTime < loopTime)
            return true;
    }
    isRuning = false;
    return true;
}

}  // namespace NimbusFramework
