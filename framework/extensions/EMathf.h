#pragma once

namespace NimbusFramework {

// Small number helpers. Random draws come from the process's one generator (Engine::Random), so a seed
// fixes them like every other draw of a run.
class EMathf {
public:
    // min <= r < max; min when max <= min.
    static int GetRandom(int min, int max);
    // A value of min..max-1 other than except, uniform among the rest; 0 when none is left.
    static int GetRandomExcept(int min, int max, int except);
    // min + (max - min) * value, with value clamped to 0..1.
    static float ReMap(float value, float min, float max);
};

}  // namespace NimbusFramework
