#pragma once

namespace Engine {

// Travel direction along a spline: toward percent 1 or toward percent 0.
enum class SplineDirection { Forward = 1, Backward = -1 };

}  // namespace Engine
