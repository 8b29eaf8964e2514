#pragma once

namespace NimbusFramework {

// A count-down advanced by hand: StartCountTime sets a period, CountTime(dt) reports when one completes.
class TimeScript {
public:
    // Starts over with a period of time units; loopTime periods when looping (negative: forever).
    void StartCountTime(float time, bool isLooping, int loopTime);
    // Adds time; true when this call completed a period.
    bool CountTime(float time);

    bool IsPause() const { return isPause; }
    void IsPause(bool pause) { isPause = pause; }

    float currTime = 0.0f;   // elapsed in the current period
    float totalTime = 0.0f;  // period length
    bool isRuning = false;
    bool isLooping = false;
    int loopTime = 0;
    int currLoopTime = 0;  // periods completed since StartCountTime

private:
    bool isPause = false;
};

}  // namespace NimbusFramework
