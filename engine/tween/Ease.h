#pragma once

namespace Engine {

// Easing curves: f(0) = 0 and f(1) = 1 for every type; the Back and Elastic types overshoot in between.
class Ease {
public:
    enum Type {
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InBack,
        OutBack,
        InOutBack,
        InBounce,
        OutBounce,
        InOutBounce,
        InElastic,
        OutElastic,
        InExpo,
        OutExpo,
    };

    // t is clamped to 0..1.
    static float Evaluate(Type type, float t);
    // Lower-case name of the type ("outBack"), for logs; "unknown" outside the enumeration.
    static const char* Name(Type type);
};

}  // namespace Engine
