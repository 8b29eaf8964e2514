/*
 * Turns a distance into a fog factor from the static fog values, and restores those values, with
 * sky and ambient light, to their defaults.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float RenderSettings::FogFactor(float distance) {
    if (!fog)
        return 1.0f;
    float f = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // With the default range of 0 to 300, distance 75 gives 225 / 300 = 0.75. An empty or
            // reversed range becomes a step at the end distance, which avoids dividing by zero.
            f = span > 0.0f ? (fogEndDistance - distance) / span : (distance < fogEndDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            f = std::exp(-fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            float x = fogDensity * distance;
            f = std::exp(-x * x);
            break;
        }
    }
    return std::clamp(f, 0.0f, 1.0f);
}

// The values repeat the header's initialisers, so change both together.
void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    ambientIntensity = 1.0f;
    s_skybox = nullptr;
}

}  // namespace Engine
